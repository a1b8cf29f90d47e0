// Tests: drags that boxes, popups, focus steals and keys end or leave alone.
#include "access/boardaccess.h"
#include "app/gamewindow.h"
#include "tests/support/window.h"

#include "access/boardkeys.h"
#include "board/forms/dragcontroller.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>

#include <functional>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

const BoardCell Empty{};

using Answer = std::function<void(QMessageBox& box)>;

// The real modal box, answered with real mouse and key events on its window,
// one answer per box, in order. A box still open after its answer failed to
// reach it; that is a failure, and the box is closed so the test goes on.
class PlayedMessageBox : public forms::MessageBox {
public:
    std::deque<Answer> answers;

    MsgBoxResult show(QWidget* parent, const QString& prompt, MsgBoxButtons style, const QString& title,
                      const QString& heard) override
    {
        QTimer::singleShot(0, [this] { answerOpenBox(); });
        return m_real.show(parent, prompt, style, title, heard);
    }

private:
    void answerOpenBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ADD_FAILURE() << "no message box is open";
            return;
        }
        const std::string text = box->text().toStdString();
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected box: " << text;
        } else {
            const Answer answer = std::move(answers.front());
            answers.pop_front();
            answer(*box);
        }
        if (box->isVisible()) {
            ADD_FAILURE() << "the box stays open after its answer: " << text;
            box->done(QMessageBox::No);
        }
    }

    forms::QtMessageBox m_real;
};

Answer click(QMessageBox::StandardButton which)
{
    return [which](QMessageBox& box) {
        const QAbstractButton* button = box.button(which);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(box.windowHandle(), Qt::LeftButton, {}, button->mapTo(&box, button->rect().center()));
    };
}

Answer press(Qt::Key key)
{
    return [key](QMessageBox& box) { QTest::keyClick(box.windowHandle(), key); };
}

// The board window with the real message box, played with the mouse and keys.
class DragAttention : public WindowTest {
protected:
    PlayedMessageBox played;

    void SetUp() override
    {
        random.script({1, 2, 3, 4}, 6);
        window = makeGameWindow(random, played);
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    const forms::DragController& dragController() const { return *window->findChild<forms::DragController*>(); }

    // Presses at `from` and moves to the middle of hole (1, 2), keeping the
    // button down.
    void hold(QPoint from)
    {
        QTest::mousePress(handle(), Qt::LeftButton, {}, from);
        QTest::mouseMove(handle(), (from + holeCentre(1, 2)) / 2);
        QTest::mouseMove(handle(), holeCentre(1, 2));
        ASSERT_TRUE(dragController().dragging());
    }

    // With Red in hole (1, 1), what the mouse may hold: where it is taken
    // from, what hole (1, 3) holds once it is let go there, and hole (1, 1).
    struct Held {
        const char* name;
        QPoint from;
        BoardCell lands;
        BoardCell hole11;
    };
    std::vector<Held> heldPegs() const
    {
        return {
            {"a new peg", palettePoint(PegColor::Blue), {"Blue", 1}, {"Red", 1}},
            {"a peg of the current row", holeCentre(1, 1), {"Red", 1}, Empty},
        };
    }

    // The box opens while the button is held; the player lets go over the
    // window, which the box blocks, and then answers the box.
    Answer releaseThen(Answer answer)
    {
        return [this, answer = std::move(answer)](QMessageBox& box) {
            QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 1));
            answer(box);
        };
    }

    // Menus from the keyboard: Alt+F opens File, Right goes on to Level and
    // Cheat, Down to the entry, Return chooses it.
    void chooseFromMenu(int menu, int entry)
    {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(handle(), Qt::Key_F, Qt::AltModifier);
        const auto key = [](Qt::Key k) {
            QWidget* popup = QApplication::activePopupWidget();
            ASSERT_NE(popup, nullptr) << "a menu is open";
            QTest::keyClick(popup->windowHandle(), k);
        };
        for (int i = 0; i < menu; ++i) {
            key(Qt::Key_Right);
        }
        for (int i = 0; i < entry; ++i) {
            key(Qt::Key_Down);
        }
        key(Qt::Key_Return);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // No drag is left: a plain click on hole (1, 2), where the pointer was
    // left, puts nothing there, the pointer carries nothing, and the first
    // click on a button presses it.
    void expectNoDragLeft()
    {
        const BoardCell before = state().Board(1, 2);
        QTest::mouseClick(handle(), Qt::LeftButton, {}, holeCentre(1, 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(state().Board(1, 2), before) << "a plain click drops nothing";
        EXPECT_FALSE(dragController().dragging());
        EXPECT_EQ(dragController().Source(), nullptr);
        QSignalSpy pressed(&window->getScoresButton(), &QPushButton::clicked);
        clickButton(window->getScoresButton());
        EXPECT_EQ(pressed.count(), 1) << "the first click on a button presses it";
        expectBoardInvariants();
    }
};

TEST_F(DragAttention, LevelBoxEndsTheDragOfANewPegWhateverTheAnswer)
{
    struct Case {
        const char* answer;
        Answer then;
        BoardCell hole13; // a peg put in hole (1, 3) before
    };
    const std::vector<Case> cases{
        {"No, clicked", click(QMessageBox::No), {"Green", 1}},
        {"Escape", press(Qt::Key_Escape), {"Green", 1}},
        {"Yes, clicked: a new game", click(QMessageBox::Yes), Empty},
    };
    for (const auto& [answer, then, hole13] : cases) {
        SCOPED_TRACE(answer);
        random.script({1, 2, 3, 4, 1, 2, 3, 4}, 6);
        clickButton(window->startButton());
        dragFromPalette(PegColor::Green, holeCentre(1, 3));
        hold(palettePoint(PegColor::Red));
        ASSERT_NE(pegAt(PegColor::Red, 1), nullptr);

        played.answers = {releaseThen(then)};
        chooseFromMenu(1, 0); // Level > 6 Colors, No Doubles
        EXPECT_TRUE(played.answers.empty()) << "the box was shown";
        EXPECT_FALSE(dragController().dragging()) << "the box ended the drag";
        EXPECT_EQ(pegAt(PegColor::Red, 1), nullptr) << "the held peg is taken back";
        EXPECT_EQ(state().Board(1, 1), Empty);
        EXPECT_EQ(state().Board(1, 3), hole13);
        expectNoDragLeft();
    }
}

TEST_F(DragAttention, WinBoxLeavesTheHeldPegInItsHole)
{
    fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow});
    hold(holeCentre(1, 1));
    window->getScoresButton().setFocus();
    played.answers = {releaseThen(click(QMessageBox::Ok))};
    QTest::keyClick(handle(), Qt::Key_Space); // Get Scores: four black, a win
    EXPECT_TRUE(played.answers.empty()) << "the win was told";
    EXPECT_FALSE(dragController().dragging()) << "the box ended the drag";
    EXPECT_TRUE(state().GameOver);
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
    EXPECT_NE(pegAt(PegColor::Red, 2), nullptr) << "the code is shown";
    expectNoDragLeft();
}

TEST_F(DragAttention, PeekBoxesEndTheDrag)
{
    dragFromPalette(PegColor::Red, holeCentre(1, 1));
    hold(palettePoint(PegColor::Blue));
    played.answers = {releaseThen(click(QMessageBox::Yes)), click(QMessageBox::Ok)};
    chooseFromMenu(2, 0); // Cheat > Peep Code
    EXPECT_TRUE(played.answers.empty()) << "asked, then told";
    EXPECT_FALSE(dragController().dragging()) << "the box ended the drag";
    EXPECT_TRUE(state().GameOver);
    EXPECT_EQ(pegAt(PegColor::Blue, 1), nullptr) << "the held peg is taken back";
    EXPECT_EQ(state().LastPegIndex(PegColor::Blue), 2) << "and the code's Blue peg comes next";
    ASSERT_NE(pegAt(PegColor::Blue, 2), nullptr);
    EXPECT_EQ(pegAt(PegColor::Blue, 2)->Left(), 2760);
    EXPECT_NEAR(pegAt(PegColor::Blue, 2)->Top(), 120, 0.01);
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
    expectNoDragLeft();
}

// The window hidden, blocked by a box that leaves it the focus, or the
// button let go where the window never heard of it.
TEST_F(DragAttention, DragEndsWhenTheWindowLosesThePlayer)
{
    struct Way {
        const char* name;
        std::function<void()> interrupt;
    };
    const std::vector<Way> ways{
        {"the window is hidden and shown again",
         [&] {
             window->hide();
             window->show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
         }},
        {"a modal box that takes no focus blocks the window",
         [&] {
             QDialog box;
             box.setWindowModality(Qt::ApplicationModal);
             box.setAttribute(Qt::WA_ShowWithoutActivating);
             box.setWindowFlag(Qt::WindowDoesNotAcceptFocus);
             box.show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
             window->activateWindow();
             QCoreApplication::processEvents();
             ASSERT_EQ(QApplication::activeWindow(), window.get()) << "the box left the window the focus";
             EXPECT_FALSE(dragController().dragging()) << "the box ended the drag";
             QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 1));
             box.hide();
         }},
        {"the button comes up unseen and the mouse moves",
         [&] {
             QTestPrivate::qtestMouseButtons = Qt::NoButton;
             QTest::mouseMove(handle(), holeCentre(1, 2) + QPoint(4, 4));
         }},
        {"the button comes up unseen and is pressed again where it was",
         [&] { QTestPrivate::qtestMouseButtons = Qt::NoButton; }},
    };
    struct Held {
        const char* name;
        std::function<QPoint()> from;
        std::function<void()> expect;
    };
    const std::vector<Held> held{
        {"a new peg", [&] { return palettePoint(PegColor::Blue); },
         [&] {
             EXPECT_EQ(pegAt(PegColor::Blue, 1), nullptr) << "taken back";
             EXPECT_EQ(state().LastPegIndex(PegColor::Blue), 1);
         }},
        {"a peg of the current row", [&] { return holeCentre(1, 1); },
         [&] {
             EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1})) << "it keeps its hole";
         }},
    };
    for (const auto& [way, interrupt] : ways) {
        for (const auto& [what, from, expect] : held) {
            SCOPED_TRACE(std::string(what) + ", " + way);
            random.script({1, 2, 3, 4}, 6);
            clickButton(window->startButton());
            dragFromPalette(PegColor::Red, holeCentre(1, 1));
            hold(from());
            interrupt();
            expectNoDragLeft();
            expect();
        }
    }
}

// Another window taking the focus while the button is held ends nothing: the
// release still comes to the window, and the peg is dropped where it lands.
TEST_F(DragAttention, AnotherWindowTakingTheFocusKeepsTheDrag)
{
    QWidget other;
    other.resize(100, 100);
    for (const auto& [what, from, lands, hole11] : heldPegs()) {
        SCOPED_TRACE(what);
        random.script({1, 2, 3, 4}, 6);
        clickButton(window->startButton());
        dragFromPalette(PegColor::Red, holeCentre(1, 1));
        hold(from);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        EXPECT_TRUE(dragController().dragging()) << "the drag goes on";
        QTest::mouseMove(handle(), holeCentre(1, 3));
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 3));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dragController().dragging());
        EXPECT_EQ(state().Board(1, 3), lands) << "dropped where it was let go";
        EXPECT_EQ(state().Board(1, 1), hole11);
        other.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        expectBoardInvariants();
    }
}

// A drag with no mouse button held (begun by a press the window system did
// not report as a button held, as an assistive tool's click is) has no
// release to wait for: another window taking the focus ends it, and the peg
// goes back where it came from.
TEST_F(DragAttention, AnotherWindowTakingTheFocusEndsADragWithNoButtonHeld)
{
    QWidget other;
    other.resize(100, 100);
    struct Held {
        const char* name;
        std::function<forms::ImageControl*()> peg;
        std::function<void()> expect;
    };
    const std::vector<Held> held{
        {"a new peg", [&] { return pegAt(PegColor::Blue, 0); },
         [&] {
             EXPECT_EQ(pegAt(PegColor::Blue, 1), nullptr) << "taken back";
             EXPECT_EQ(state().LastPegIndex(PegColor::Blue), 1);
         }},
        {"a peg of the current row", [&] { return pegAt(PegColor::Red, 1); },
         [&] {
             EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1})) << "it keeps its hole";
         }},
    };
    for (const auto& [what, peg, expect] : held) {
        SCOPED_TRACE(what);
        random.script({1, 2, 3, 4}, 6);
        clickButton(window->startButton());
        dragFromPalette(PegColor::Red, holeCentre(1, 1));
        forms::ImageControl* from = peg();
        ASSERT_NE(from, nullptr);
        const QPointF at = QRectF(from->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, from->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(from, &press);
        ASSERT_TRUE(dragController().dragging());
        ASSERT_EQ(QGuiApplication::mouseButtons(), Qt::NoButton);
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(dragController().dragging()) << "the drag goes on";
        expect();
        other.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        expectNoDragLeft();
    }
}

// What the screen shows of the board around a point: how many pixels of the
// board's ink lie within `reach` pixels of it.
int inkShownAround(FormMain& window, QPoint at, int reach)
{
    QCoreApplication::processEvents();
    const Grab shown(window.screen()->grabWindow(window.winId()).toImage());
    const QColor ink = window.clientArea().palette().color(QPalette::WindowText);
    int inked = 0;
    for (int y = at.y() - reach; y <= at.y() + reach; ++y) {
        for (int x = at.x() - reach; x <= at.x() + reach; ++x) {
            inked += shown.at(x, y) == ink ? 1 : 0;
        }
    }
    return inked;
}

// Around the middle of hole (1, 2), where the drag outline is held: no line
// of the board, and no selection frame, lies this close.
constexpr int OutlineReach = 18;

// A key that does something while the mouse holds a peg ends the drag as a
// box does (a peg of a hole keeps it, a new peg goes back), then does it.
// Before each key: Red in hole (1, 1), hole 3 selected.
TEST_F(DragAttention, AKeyThatActsEndsTheDragFirst)
{
    enum class Focus { GetScores, Start };
    struct Case {
        const char* key;
        Qt::Key k;
        Qt::KeyboardModifiers modifiers;
        Focus focus;
        bool boardPeg; // else a new Blue peg from the palette
        const char* row;
        int selected;
        std::function<void()> expect;
    };
    const auto focused = [](QPushButton& button) {
        return [&button] { EXPECT_EQ(QApplication::focusWidget(), &button) << "the focus moved"; };
    };
    const auto newGame = [this] {
        EXPECT_EQ(state().LastPegIndex(PegColor::Red), 0) << "a new game";
        EXPECT_EQ(allImages().size(), 9U);
    };
    const auto menuOpen = [] {
        QWidget* menu = QApplication::activePopupWidget();
        ASSERT_NE(menu, nullptr) << "the menu is open";
        QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    };
    const auto nothingMore = [] {};
    QPushButton& getScores = window->getScoresButton();
    QPushButton& start = window->startButton();
    const std::vector<Case> cases{
        {"a colour number", Qt::Key_3, {}, Focus::GetScores, false, "R_B_", 4, nothingMore},
        {"a colour number on the keypad", Qt::Key_3, Qt::KeypadModifier, Focus::Start, true, "R_B_", 4, nothingMore},
        {"Right", Qt::Key_Right, {}, Focus::GetScores, false, "R___", 4, nothingMore},
        {"Left", Qt::Key_Left, {}, Focus::Start, true, "R___", 2, nothingMore},
        {"Backspace takes out the held peg", Qt::Key_Backspace, {}, Focus::GetScores, true, "____", 1, nothingMore},
        {"Delete on an empty hole", Qt::Key_Delete, {}, Focus::GetScores, false, "R___", 3, nothingMore},
        {"Return on (Re)Start", Qt::Key_Return, {}, Focus::Start, true, "____", 1, newGame},
        {"Enter on (Re)Start", Qt::Key_Enter, Qt::KeypadModifier, Focus::Start, false, "____", 1, newGame},
        {"Space on (Re)Start", Qt::Key_Space, {}, Focus::Start, true, "____", 1, newGame},
        {"Space on Get Scores", Qt::Key_Space, {}, Focus::GetScores, false, "R___", 3, nothingMore},
        {"Tab", Qt::Key_Tab, {}, Focus::GetScores, false, "R___", 3, focused(start)},
        {"Shift+Tab", Qt::Key_Backtab, Qt::ShiftModifier, Focus::Start, true, "R___", 3, focused(getScores)},
        {"Escape, a new peg", Qt::Key_Escape, {}, Focus::GetScores, false, "R___", 3, nothingMore},
        {"Escape, a peg of the row", Qt::Key_Escape, {}, Focus::Start, true, "R___", 3, nothingMore},
        {"Alt+L opens the Level menu", Qt::Key_L, Qt::AltModifier, Focus::GetScores, false, "R___", 3, menuOpen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        random.script({1, 2, 3, 4, 1, 2, 3, 4}, 6); // this game's code, and the next one's
        clickButton(start);
        dragFromPalette(PegColor::Red, holeCentre(1, 1));
        QTest::keyClick(handle(), Qt::Key_Right);
        QTest::keyClick(handle(), Qt::Key_Right);
        ASSERT_EQ(pegvault::testing::access(*window).keys().selected(), 3);
        // After the arrows, which may take the focus onto the holes.
        (c.focus == Focus::Start ? start : getScores).setFocus();
        hold(c.boardPeg ? holeCentre(1, 1) : palettePoint(PegColor::Blue));
        ASSERT_GT(inkShownAround(*window, holeCentre(1, 2), OutlineReach), 0) << "the outline is shown";

        QTest::keyClick(handle(), c.k, c.modifiers);
        EXPECT_FALSE(dragController().dragging()) << "the key ended the drag";
        EXPECT_EQ(dragController().Source(), nullptr);
        EXPECT_EQ(inkShownAround(*window, holeCentre(1, 2), OutlineReach), 0) << "no outline is left on screen";
        c.expect();
        QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 2));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        std::string row;
        for (int p = 1; p <= PositionCount; ++p) {
            const std::string& color = state().Board(1, p).Color;
            row += color.empty() ? '_' : color.front();
        }
        EXPECT_EQ(row, c.row) << "the held peg went back, then the key acted; the release dropped nothing";
        EXPECT_EQ(pegvault::testing::access(*window).keys().selected(), c.selected);
        if (!c.boardPeg) {
            EXPECT_EQ(pegAt(PegColor::Blue, 1), nullptr) << "the held new peg went back";
        }
        expectBoardInvariants();
    }
}

// A key that does nothing (a number that is no colour of the level, a
// letter) leaves the drag alone: the release drops the peg where it lands.
TEST_F(DragAttention, AKeyThatDoesNothingLeavesTheDragAlone)
{
    struct Key {
        const char* name;
        Qt::Key k;
    };
    const std::vector<Key> keys{
        {"0", Qt::Key_0}, {"7 at six colours", Qt::Key_7}, {"8", Qt::Key_8}, {"9", Qt::Key_9}, {"A", Qt::Key_A},
    };
    for (const auto& [name, k] : keys) {
        for (const auto& [what, from, lands, hole11] : heldPegs()) {
            SCOPED_TRACE(std::string(what) + ", " + name);
            random.script({1, 2, 3, 4}, 6);
            clickButton(window->startButton());
            dragFromPalette(PegColor::Red, holeCentre(1, 1));
            hold(from);
            const forms::ImageControl* source = dragController().Source();
            QTest::keyClick(handle(), k);
            EXPECT_TRUE(dragController().dragging()) << "the drag goes on";
            EXPECT_EQ(dragController().Source(), source);
            QTest::mouseMove(handle(), holeCentre(1, 3));
            QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 3));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(state().Board(1, 3), lands) << "dropped where it was let go";
            EXPECT_EQ(state().Board(1, 1), hole11);
            EXPECT_EQ(state().Board(1, 2), Empty);
            expectBoardInvariants();
        }
    }
}

} // namespace

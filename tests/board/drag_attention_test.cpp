#include "tests/support/window.h"

#include "board/forms/dragcontroller.h"

#include <QApplication>
#include <QMessageBox>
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

    MsgBoxResult show(QWidget* parent, const QString& prompt, MsgBoxButtons style, const QString& title) override
    {
        QTimer::singleShot(0, [this] { answerOpenBox(); });
        return m_real.show(parent, prompt, style, title);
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
        window = std::make_unique<FormMain>(random, played);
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

// Without a box: the window hidden or left for another, or the button let go
// where the window never heard of it.
TEST_F(DragAttention, DragEndsWhenTheWindowLosesThePlayer)
{
    struct Way {
        const char* name;
        std::function<void()> interrupt;
    };
    QWidget other;
    other.resize(100, 100);
    const std::vector<Way> ways{
        {"the window is hidden and shown again",
         [&] {
             window->hide();
             window->show();
             ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
         }},
        {"another window is activated",
         [&] {
             other.show();
             other.activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
             other.hide();
             window->activateWindow();
             ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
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

} // namespace

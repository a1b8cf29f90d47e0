// Tests: the board played by keys, and where the focus stays.
#include "access/boardaccess.h"
#include "app/gamewindow.h"
#include "tests/support/window.h"

#include "tests/support/lonepegboard.h"

#include "access/boardkeys.h"
#include "board/forms/dragcontroller.h"
#include "board/forms/focusframe.h"
#include "board/geometry.h"
#include "board/pegboard.h"

#include <QSignalSpy>

#include <functional>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

// Key strokes through the window system, to whichever widget has the focus.
class Keyboard : public WindowTest {
protected:
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { QTest::keyClick(handle(), key, modifiers); }

    void type(const std::vector<Qt::Key>& keys)
    {
        for (const Qt::Key key : keys) {
            press(key);
        }
    }

    // The current row as one letter per hole, '_' for an empty one.
    std::string row(int row) const
    {
        std::string letters;
        for (int p = 1; p <= PositionCount; ++p) {
            const std::string& color = state().Board(row, p).Color;
            letters += color.empty() ? '_' : color.front();
        }
        return letters;
    }

    int selected() const { return pegvault::testing::access(*window).keys().selected(); }

    // Whether a line of the board's ink runs along the top of a hole's band,
    // just inside it: the frame. Nothing else is drawn there.
    bool frameDrawnAround(int position, int row)
    {
        const geometry::Box band = geometry::holeBand(position, row);
        const Grab shot = Grab::of(window->clientArea());
        const QRect box =
            window->scale().pixelRect(band.Left, band.Top, band.Width, band.Height).adjusted(3, 3, -3, -3);
        const QColor ink = window->clientArea().palette().color(QPalette::WindowText);
        int inked = 0;
        for (int x = box.left(); x <= box.right(); ++x) {
            inked += shot.at(x, box.top()) == ink ? 1 : 0;
        }
        return inked >= box.width() / 3;
    }
};

struct KeyCase {
    const char* what;
    std::vector<Qt::Key> keys;
    const char* row;
    int selected;
};

TEST_F(Keyboard, KeysPlaceSelectAndTakeOutPegsOfTheCurrentRow)
{
    using enum Qt::Key;
    const std::vector<KeyCase> cases{
        {"colour numbers fill the row left to right", {Key_1, Key_2, Key_3, Key_4}, "RGBY", 4},
        {"the next empty hole on the right comes first", {Key_Right, Key_Right, Key_1}, "__R_", 4},
        {"the last empty hole is found on the left", {Key_Right, Key_Right, Key_Right, Key_5}, "___O", 1},
        {"a filled hole is passed over", {Key_Right, Key_6, Key_Left, Key_Left, Key_1}, "RB__", 3},
        {"an occupied hole refuses", {Key_2, Key_Left, Key_3}, "G___", 1},
        {"Left and Right stop at the ends",
         {Key_Left, Key_Left, Key_Right, Key_Right, Key_Right, Key_Right},
         "____",
         4},
        {"7 is no colour at six colours", {Key_7}, "____", 1},
        {"0, 8 and 9 are no colours", {Key_0, Key_8, Key_9}, "____", 1},
        {"Delete takes out the selected peg", {Key_1, Key_2, Key_Left, Key_Delete}, "R___", 2},
        {"Delete on an empty hole does nothing", {Key_1, Key_Delete}, "R___", 2},
        {"Backspace takes out the nearest peg on the left",
         {Key_1, Key_2, Key_Right, Key_Right, Key_Backspace},
         "R___",
         2},
        {"Backspace with nothing on the left does nothing", {Key_Right, Key_Backspace}, "____", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        type(c.keys);
        EXPECT_EQ(row(1), c.row);
        EXPECT_EQ(selected(), c.selected);
        EXPECT_EQ(state().CurrentRow, 1);
        EXPECT_EQ(QApplication::focusWidget(), &window->getScoresButton()) << "the focus stays on Get Scores";
        expectBoardInvariants();
    }
}

// Whatever was clicked, dropped or typed, the focus rests on one of the two
// buttons, Tab and Shift+Tab go from one to the other, and Space and Return
// press the one that has it.
TEST_F(Keyboard, TheFocusStaysOnTheButtonsWhateverWasDone)
{
    enum class Act {
        ClickStart,
        ClickGetScores,
        Drop,
        Digit,
        FillRow,
        Space,
        Return,
        Tab,
        Backtab,
        Left,
        PeepCode,
        LevelAfterEscape
    };
    enum class Focus { GetScores, Start };
    struct Case {
        const char* what;
        std::vector<Act> acts;
        Focus focus;
    };
    using enum Act;
    const std::vector<Case> cases{
        {"the window opens", {}, Focus::GetScores},
        {"a colour key", {Digit}, Focus::GetScores},
        {"a peg dropped with the mouse", {Drop}, Focus::GetScores},
        {"Left and a colour key", {Left, Digit}, Focus::GetScores},
        {"Space on Get Scores with the row not full, a colour key", {Space, Digit}, Focus::GetScores},
        {"a row scored by Return, Left", {FillRow, Return, Left}, Focus::GetScores},
        {"a click on (Re)Start", {ClickStart}, Focus::Start},
        {"a click on (Re)Start, Tab", {ClickStart, Tab}, Focus::GetScores},
        {"a click on (Re)Start, a colour key", {ClickStart, Digit}, Focus::Start},
        {"Tab, Space on (Re)Start, a colour key", {Tab, Space, Digit}, Focus::Start},
        {"Tab, Return on (Re)Start, a peg dropped", {Tab, Return, Drop}, Focus::Start},
        {"Tab twice", {Tab, Tab}, Focus::GetScores},
        {"Tab, Shift+Tab, a click on Get Scores, a drop", {Tab, Backtab, ClickGetScores, Drop}, Focus::GetScores},
        {"a click on Get Scores, Tab, a colour key", {ClickGetScores, Tab, Digit}, Focus::Start},
        {"Peep Code", {PeepCode}, Focus::GetScores},
        {"Tab, a colour key, Peep Code", {Tab, Digit, PeepCode}, Focus::Start},
        // Escape leaves the menu bar with the focus, and Alt+L opens the menu from there.
        {"the Level menu closed by Escape, opened again, a level chosen by Return",
         {LevelAfterEscape},
         Focus::GetScores},
        {"Tab, then a level chosen from a menu opened again", {Tab, LevelAfterEscape}, Focus::Start},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        for (int game = 0; game < 3; ++game) {
            random.script({1, 2, 3, 4}, 6);
        }
        QPushButton& getScores = window->getScoresButton();
        QPushButton& start = window->startButton();
        for (const Act act : c.acts) {
            switch (act) {
            case ClickStart: clickButton(start); break;
            case ClickGetScores: clickButton(getScores); break;
            case Drop: dragFromPalette(PegColor::Brown, holeCentre(state().CurrentRow, 3)); break;
            case Digit: press(Qt::Key_5); break;
            case FillRow: type({Qt::Key_5, Qt::Key_6, Qt::Key_5, Qt::Key_6}); break;
            case Space: press(Qt::Key_Space); break;
            case Return: press(Qt::Key_Return); break;
            case Tab: press(Qt::Key_Tab); break;
            case Backtab: press(Qt::Key_Backtab, Qt::ShiftModifier); break;
            case Left: press(Qt::Key_Left); break;
            case PeepCode:
                boxes.answers = {MsgBoxResult::Yes};
                window->peepCodeEntry().trigger();
                break;
            case LevelAfterEscape: {
                const std::size_t asked = boxes.shown.size();
                press(Qt::Key_L, Qt::AltModifier);
                press(Qt::Key_Escape);
                press(Qt::Key_L, Qt::AltModifier);
                boxes.answers = {MsgBoxResult::Yes};
                press(Qt::Key_Return);
                EXPECT_TRUE(QTest::qWaitFor([&] { return boxes.shown.size() > asked; })) << "a level is chosen";
                break;
            }
            }
        }
        QPushButton* focused = c.focus == Focus::GetScores ? &getScores : &start;
        QPushButton* other = focused == &getScores ? &start : &getScores;
        EXPECT_EQ(QApplication::focusWidget(), focused);
        if (QApplication::focusWidget() != focused) {
            continue;
        }
        for (const auto& [key, pressed] : {std::pair(Qt::Key_Space, focused), std::pair(Qt::Key_Return, focused),
                                           std::pair(Qt::Key_Tab, other), std::pair(Qt::Key_Backtab, focused)}) {
            if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
                press(key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
                EXPECT_EQ(QApplication::focusWidget(), pressed) << "Tab and Shift+Tab go to the other button";
                continue;
            }
            QSignalSpy startClicks(&start, &QPushButton::clicked);
            QSignalSpy getScoresClicks(&getScores, &QPushButton::clicked);
            press(key);
            const char* name = key == Qt::Key_Space ? "Space" : "Return";
            EXPECT_EQ(startClicks.count(), pressed == &start ? 1 : 0) << name;
            EXPECT_EQ(getScoresClicks.count(), pressed == &getScores ? 1 : 0) << name;
            EXPECT_EQ(QApplication::focusWidget(), focused) << "pressing a button leaves the focus on it";
        }
    }
}

TEST_F(Keyboard, AColourKeyIsANewPegDroppedOnTheHole)
{
    type({Qt::Key_1, Qt::Key_Left, Qt::Key_3});
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
    EXPECT_EQ(state().LastPegIndex(PegColor::Blue), 1) << "the refused peg was made, then dropped";
    EXPECT_EQ(pegAt(PegColor::Blue, 1), nullptr);

    press(Qt::Key_Delete);
    press(Qt::Key_3);
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Blue", 2})) << "indices are never given back";
    EXPECT_EQ(pegAt(PegColor::Red, 1), nullptr) << "the peg taken out is gone, as when dragged off";
    expectBoardInvariants();
}

TEST_F(Keyboard, SevenIsPurpleAtSevenColoursAndTheKeypadCounts)
{
    boxes.answers = {MsgBoxResult::Yes};
    random.script({7, 1, 2, 3}, 7);
    choose(window->menuEntry(LevelEntry::Mnu7ColorsNoDoubles));
    press(Qt::Key_7);
    press(Qt::Key_2, Qt::KeypadModifier);
    EXPECT_EQ(row(1), "PG__");
}

TEST_F(Keyboard, ReturnAndEnterPressTheFocusedButton)
{
    type({Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5});
    press(Qt::Key_Return);
    EXPECT_EQ(state().CurrentRow, 2) << "Return on Get Scores scores the row";
    EXPECT_EQ(selected(), 1) << "hole 1 of the new row";

    type({Qt::Key_4, Qt::Key_Right});
    press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), &window->startButton());
    random.script({1, 2, 3, 4}, 6);
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(state().CurrentRow, 1) << "Enter on (Re)Start starts a new game";
    EXPECT_EQ(row(1), "____");
    EXPECT_EQ(selected(), 1);
    EXPECT_FALSE(pegvault::testing::access(*window).holeFrame().isVisible()) << "no frame until the next key";

    press(Qt::Key_6);
    EXPECT_EQ(row(1), "B___") << "the keys work while (Re)Start has the focus";
}

// Which buttons a key pressed: Get Scores (row 1 scored), (Re)Start (a new
// game, whose row 1 is empty).
struct Pressed {
    bool getScores;
    bool start;
    bool operator==(const Pressed&) const = default;
};

void PrintTo(const Pressed& p, std::ostream* os)
{
    *os << "{Get Scores " << p.getScores << ", (Re)Start " << p.start << '}';
}

// Return, Enter and Space press Get Scores and (Re)Start when they are let
// go, not when they go down; a key let go where it was not pressed presses
// nothing.
class ButtonKeys : public Keyboard {
protected:
    enum class On { GetScores, Start };

    QWidget& widget(On on)
    {
        return on == On::Start ? static_cast<QWidget&>(window->startButton()) : window->getScoresButton();
    }

    // With a full row 1: whether Get Scores was pressed and whether
    // (Re)Start was.
    Pressed pressed() const { return {state().CurrentRow == 2, state().Board(1, 1).Color.empty()}; }
    void fullRow()
    {
        open();
        type({Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5});
        random.script({1, 2, 3, 4}, 6);
    }
};

TEST_F(ButtonKeys, PressWhenTheKeyIsLetGo)
{
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        On on;
        Pressed done;
    };
    const std::vector<Case> cases{
        {"Return on Get Scores", Qt::Key_Return, {}, On::GetScores, {true, false}},
        {"Enter on Get Scores", Qt::Key_Enter, Qt::KeypadModifier, On::GetScores, {true, false}},
        {"Space on Get Scores", Qt::Key_Space, {}, On::GetScores, {true, false}},
        {"Return on (Re)Start", Qt::Key_Return, {}, On::Start, {false, true}},
        {"Enter on (Re)Start", Qt::Key_Enter, Qt::KeypadModifier, On::Start, {false, true}},
        {"Space on (Re)Start", Qt::Key_Space, {}, On::Start, {false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fullRow();
        widget(c.on).setFocus();
        QTest::keyPress(handle(), c.key, c.modifiers);
        EXPECT_EQ(pressed(), (Pressed{false, false})) << "nothing while the key is down";
        QTest::keyRelease(handle(), c.key, c.modifiers);
        EXPECT_EQ(pressed(), c.done) << "pressed once it is let go";
    }
}

TEST_F(ButtonKeys, AKeyLetGoWhereItWasNotPressedPressesNothing)
{
    struct Case {
        const char* what;
        std::function<void()> down; // the key goes down somewhere, and the focus moves
        On up;
    };
    QWidget other;
    const auto elsewhere = [&] {
        other.show();
        other.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        QTest::keyPress(other.windowHandle(), Qt::Key_Return);
        other.hide();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    };
    const auto on = [this](On from, On to) {
        return [this, from, to] {
            widget(from).setFocus();
            QTest::keyPress(handle(), Qt::Key_Return);
            widget(to).setFocus();
        };
    };
    const std::vector<Case> cases{
        {"pressed on Get Scores, let go on (Re)Start", on(On::GetScores, On::Start), On::Start},
        {"pressed on (Re)Start, let go on Get Scores", on(On::Start, On::GetScores), On::GetScores},
        {"pressed in another window, let go on Get Scores", elsewhere, On::GetScores},
        {"let go once more after a stroke on (Re)Start",
         [&] {
             widget(On::Start).setFocus();
             QTest::keyClick(handle(), Qt::Key_Return);
             ASSERT_TRUE(state().Board(1, 1).Color.empty()) << "the stroke was a new game";
             type({Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_5});
         },
         On::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fullRow();
        c.down();
        widget(c.up).setFocus();
        QTest::keyRelease(handle(), Qt::Key_Return);
        EXPECT_EQ(pressed(), (Pressed{false, false}));
    }
}

TEST_F(Keyboard, NothingChangesInScoredRowsOrAfterTheEnd)
{
    type({Qt::Key_5, Qt::Key_6, Qt::Key_5, Qt::Key_6, Qt::Key_Return});
    type({Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left});
    EXPECT_EQ(row(1), "OBOB") << "row 1 is scored and fixed";
    EXPECT_EQ(row(2), "____");

    type({Qt::Key_1, Qt::Key_2, Qt::Key_3, Qt::Key_4, Qt::Key_Return});
    ASSERT_TRUE(state().GameOver);
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].prompt, "Yes! You're a winner!");
    EXPECT_EQ(selected(), 4) << "a win moves to no new row";
    const std::int16_t reds = state().LastPegIndex(PegColor::Red);
    type({Qt::Key_Left, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_1, Qt::Key_Return});
    EXPECT_EQ(row(2), "RGBY");
    EXPECT_EQ(state().LastPegIndex(PegColor::Red), reds) << "no peg is made once the game is over";
    EXPECT_EQ(boxes.shown.size(), 1U);
    expectBoardInvariants();
}

TEST_F(Keyboard, TheFrameShowsFromTheFirstKeyAndAMouseGameHasNone)
{
    // Looked at with the mouse off the board and the buttons.
    const QPoint aside = inWindow(7000, 7800);
    const auto buttons = [&] {
        QTest::mouseMove(handle(), aside);
        return std::pair(window->getScoresButton().grab().toImage(), window->startButton().grab().toImage());
    };
    const auto before = buttons();
    fillRow({PegColor::Red, PegColor::Orange, PegColor::Orange, PegColor::Brown});
    EXPECT_EQ(buttons(), before) << "wherever the news takes the focus, the buttons look the same";
    clickButton(window->getScoresButton());
    EXPECT_FALSE(pegvault::testing::access(*window).holeFrame().isVisible());
    EXPECT_FALSE(frameDrawnAround(1, 2));

    press(Qt::Key_Right);
    EXPECT_TRUE(pegvault::testing::access(*window).holeFrame().isVisible());
    EXPECT_TRUE(frameDrawnAround(2, 2));
    EXPECT_FALSE(frameDrawnAround(1, 2));

    dragFromPalette(PegColor::Green, holeCentre(2, 2));
    EXPECT_EQ(state().Board(2, 2), (BoardCell{"Green", 1})) << "the frame lets drops through";
    dragBetween(holeCentre(2, 2), holeCentre(2, 3));
    EXPECT_EQ(state().Board(2, 3), (BoardCell{"Green", 1})) << "and presses on the pegs inside it";
}

// A colour key takes its peg where the palette does, so it stops where the
// palette stops, and the revealed code still has a number for every peg.
TEST(PegBoard, ColourKeysStopWhereThePaletteStops)
{
    constexpr std::int16_t lastForPalette = 32763;
    LonePegBoard lone(Code{"Red", "Red", "Red", "Red"});
    GameState& state = lone.state;
    PegBoard& board = lone.board;
    state.LastPegIndex(PegColor::Red) = lastForPalette - 1;

    board.dropNewPeg(PegColor::Red, 2);
    EXPECT_EQ(state.Board(1, 2), (BoardCell{"Red", lastForPalette}));
    board.dropOffBoard(2);
    EXPECT_EQ(state.Board(1, 2), BoardCell{});
    EXPECT_EQ(board.images(PegColor::Red)(lastForPalette), nullptr) << "taken out as if dragged off";
    board.dropNewPeg(PegColor::Red, 2);
    EXPECT_EQ(state.Board(1, 2), BoardCell{}) << "no further peg";
    EXPECT_EQ(state.LastPegIndex(PegColor::Red), lastForPalette);

    board.PrintCode();
    for (std::int16_t i = 1; i <= CodeLength; ++i) {
        EXPECT_NE(board.images(PegColor::Red)(std::int16_t(lastForPalette + i)), nullptr) << "code position " << i;
    }
}

} // namespace

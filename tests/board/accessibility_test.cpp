#include "tests/support/window.h"

#include "board/scorereadout.h"

#include <QAccessible>

#include <functional>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

using Accessibility = WindowTest;

TEST_F(Accessibility, EveryControlAndPegHasASpokenName)
{
    fillRow({PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Orange});
    clickButton(window->getScoresButton());
    dragFromPalette(PegColor::Brown, middle(window->startButton(), *window));
    boxes.answers = {MsgBoxResult::Yes};
    window->peepCodeEntry().trigger();

    const std::vector<std::pair<QWidget*, std::string>> names{
        {pegAt(PegColor::Red, 0), "Red palette peg"},
        {pegAt(PegColor::Brown, 1), "Brown peg"},
        {pegAt(PegColor::Red, 1), "Red peg, row 1, hole 1"},
        {pegAt(PegColor::Orange, 1), "Orange peg, row 1, hole 4"},
        {window->scoreReadout(1), "Score of row 1: 1 black, 2 white"},
        {window->scorePegs(ScorePeg::Black)(1), "Black score peg"},
        {window->scorePegs(ScorePeg::White)(2), "White score peg"},
        {pegAt(PegColor::Yellow, 1), "Yellow code peg, position 4"},
        {&window->rowLabel(2), "Row 2, current row"},
        {&window->rowLabel(1), "Row 1"},
        {&window->levelCaptionLabel(), "Level: 6 Colors No Doubles"},
        {&window->startButton(), "(Re)Start"},
        {&window->getScoresButton(), "Get Scores"},
    };
    for (const auto& [widget, name] : names) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(spoken(widget), name);
    }
}

// What a screen reader is told after each action: the description of the
// button that has the focus. (That the description's change reaches the
// accessibility bus is tested end to end, on a real bus.)
class Told : public WindowTest {
protected:
    void press(Qt::Key key) { QTest::keyClick(handle(), key); }

    static std::string described() { return QApplication::focusWidget()->accessibleDescription().toStdString(); }
};

TEST_F(Told, EveryChangeIsToldThroughTheFocusedButton)
{
    EXPECT_EQ(described(), "New game, level 6 Colors, No Doubles. Row 1, hole 1, empty") << "told from the start";
    struct Step {
        std::function<void()> act;
        const char* said;
    };
    const std::vector<Step> steps{
        {[&] { press(Qt::Key_1); }, "Red peg placed in row 1, hole 1. Row 1, hole 2, empty"},
        {[&] { press(Qt::Key_Left); }, "Row 1, hole 1, Red peg"},
        {[&] { dragFromPalette(PegColor::Orange, holeCentre(1, 4)); }, "Orange peg placed in row 1, hole 4"},
        {[&] { dragBetween(holeCentre(1, 4), holeCentre(1, 3)); },
         "Orange peg taken out of row 1, hole 4. Orange peg placed in row 1, hole 3"},
        {[&] { press(Qt::Key_Right); }, "Row 1, hole 2, empty"},
        {[&] { press(Qt::Key_Backspace); }, "Red peg taken out of row 1, hole 1. Row 1, hole 1, empty"},
        // A new peg dropped off the board changes nothing: nothing new is said.
        {[&] { dragFromPalette(PegColor::Blue, inWindow(7000, 7800)); },
         "Red peg taken out of row 1, hole 1. Row 1, hole 1, empty"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(described(), step.said);
        EXPECT_EQ(QApplication::focusWidget(), &window->getScoresButton());
    }

    press(Qt::Key_Tab);
    press(Qt::Key_2);
    EXPECT_EQ(described(), "Green peg placed in row 1, hole 1. Row 1, hole 2, empty") << "the focused button speaks";
    EXPECT_EQ(window->getScoresButton().accessibleDescription(), "") << "and only it keeps a description";
}

TEST_F(Told, WhatWasToldDoesNotStayOnAButtonTheFocusLeaves)
{
    press(Qt::Key_1);
    ASSERT_EQ(window->getScoresButton().accessibleDescription(),
              "Red peg placed in row 1, hole 1. Row 1, hole 2, empty");
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), &window->getScoresButton());
    EXPECT_EQ(window->getScoresButton().accessibleDescription(), "") << "old news is not read again on focus";
    EXPECT_EQ(window->startButton().accessibleDescription(), "");
    press(Qt::Key_Right);
    EXPECT_EQ(described(), "Row 1, hole 3, empty") << "and the next change is told as before";
}

TEST_F(Told, ScoresRowsAndGamesAreTold)
{
    const std::vector<std::pair<std::vector<PegColor>, std::string>> rows{
        {{PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Brown},
         "Score of row 1: 0 black, 0 white. Row 2 is the current row. Row 2, hole 1, empty"},
        {{PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Brown},
         "Score of row 2: 1 black, 2 white. Row 3 is the current row. Row 3, hole 1, empty"},
        {{PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow},
         "Score of row 3: 4 black, 0 white. The code is Red, Green, Blue, Yellow"},
    };
    for (const auto& [guess, said] : rows) {
        fillRow(guess);
        press(Qt::Key_Return);
        EXPECT_EQ(described(), said);
    }

    random.script({4, 3, 2, 1}, 6);
    boxes.answers = {MsgBoxResult::Yes};
    window->menuEntry(LevelEntry::Mnu6Colors1Double).trigger();
    EXPECT_EQ(described(), "New game, level 6 Colors, 1 Double Allowed. Row 1, hole 1, empty");
}

QAccessibleInterface* accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

TEST_F(Accessibility, TheBoardIsReadRowByRowWithItsScoresAndCode)
{
    fillRow({PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Orange});
    clickButton(window->getScoresButton());
    dragFromPalette(PegColor::Brown, holeCentre(2, 3));
    fillRow({PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Brown});
    clickButton(window->getScoresButton());
    boxes.answers = {MsgBoxResult::Yes};
    window->peepCodeEntry().trigger();

    QAccessibleInterface* board = accessible(&window->clientArea());
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<QAccessible::Role, std::string>> read;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(board->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), board);
        read.emplace_back(child->role(), child->text(QAccessible::Name).toStdString());
    }
    using enum QAccessible::Role;
    const std::vector<std::pair<QAccessible::Role, std::string>> start{
        {StaticText, "Row 1"},
        {Graphic, "Red peg, row 1, hole 1"},
        {Graphic, "Blue peg, row 1, hole 2"},
        {Graphic, "Green peg, row 1, hole 3"},
        {Graphic, "Orange peg, row 1, hole 4"},
        {StaticText, "Score of row 1: 1 black, 2 white"},
        {Graphic, "Black score peg"},
        {Graphic, "White score peg"},
        {Graphic, "White score peg"},
        {StaticText, "Row 2"},
        {Graphic, "Orange peg, row 2, hole 1"},
        {Graphic, "Brown peg, row 2, hole 2"},
        {Graphic, "Brown peg, row 2, hole 3"},
        {Graphic, "Brown peg, row 2, hole 4"},
        {StaticText, "Score of row 2: 0 black, 0 white"},
        {StaticText, "Row 3, current row"},
        {StaticText, "Row 4"},
        {StaticText, "Row 5"},
        {StaticText, "Row 6"},
        {Graphic, "Red code peg, position 1"},
        {Graphic, "Green code peg, position 2"},
        {Graphic, "Blue code peg, position 3"},
        {Graphic, "Yellow code peg, position 4"},
    };
    ASSERT_GE(read.size(), start.size());
    EXPECT_EQ(std::vector(read.begin(), read.begin() + std::ptrdiff_t(start.size())), start);
    for (const auto& image : allImages()) {
        EXPECT_EQ(accessible(image)->role(), Graphic) << "every peg is a picture";
    }
    EXPECT_EQ(window->scoreReadout(3), nullptr);

    random.script({1, 2, 3, 4}, 6);
    clickButton(window->startButton());
    EXPECT_EQ(window->scoreReadout(1), nullptr) << "a new game has no scores";
}

} // namespace

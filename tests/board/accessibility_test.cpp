#include "tests/support/window.h"

using namespace pegvault;
using namespace pegvault::testing;

namespace {

using Accessibility = WindowTest;

TEST_F(Accessibility, EveryControlAndPegHasASpokenName)
{
    FillRow({PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Orange});
    ClickButton(window->GetScoresButton());
    DragFromPalette(PegColor::Brown, Middle(window->StartButton(), *window));
    boxes.answers = {forms::MsgBoxAnswer::Yes};
    window->PeepCodeEntry().trigger();

    const std::vector<std::pair<QWidget*, std::string>> names{
        {Peg(PegColor::Red, 0), "Red palette peg"},
        {Peg(PegColor::Brown, 1), "Brown peg"},
        {Peg(PegColor::Red, 1), "Red peg, row 1, hole 1"},
        {Peg(PegColor::Orange, 1), "Orange peg, row 1, hole 4"},
        {window->ScorePegs(true)(1), "Score of row 1: 1 black, 2 white"},
        {window->ScorePegs(false)(2), "Score of row 1: 1 black, 2 white"},
        {Peg(PegColor::Yellow, 1), "Yellow code peg, position 4"},
        {&window->RowLabel(2), "Row 2, current row"},
        {&window->RowLabel(1), "Row 1"},
        {&window->LevelCaption(), "Level: 6 Colors No Doubles"},
        {&window->StartButton(), "(Re)Start"},
        {&window->GetScoresButton(), "Get Scores"},
    };
    for (const auto& [widget, name] : names) {
        ASSERT_NE(widget, nullptr) << name;
        EXPECT_EQ(Spoken(widget), name);
    }
}

} // namespace

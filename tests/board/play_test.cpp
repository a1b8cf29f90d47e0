// Tests: whole games played with the mouse on the real window.
#include "tests/support/window.h"

#include "tests/support/lonepegboard.h"

#include "board/forms/dragcontroller.h"
#include "board/geometry.h"
#include "board/pegboard.h"

#include <functional>
#include <map>

using namespace pegvault;
using namespace pegvault::testing;

namespace pegvault {

void PrintTo(DropResult result, std::ostream* out)
{
    constexpr std::array names{"Placed", "HoleTaken", "Refused", "GameOver", "ColorNotInPlay"};
    *out << names.at(static_cast<std::size_t>(result));
}

void PrintTo(TakeOutResult result, std::ostream* out)
{
    constexpr std::array names{"TakenOut", "HoleEmpty", "GameOver"};
    *out << names.at(static_cast<std::size_t>(result));
}

} // namespace pegvault

namespace {

using Play = WindowTest;

const BoardCell Empty{};

TEST_F(Play, PegFromThePaletteDropsIntoAHoleOfTheCurrentRow)
{
    QTest::mousePress(handle(), Qt::LeftButton, {}, palettePoint(PegColor::Red));
    const forms::ImageControl* peg = pegAt(PegColor::Red, 1);
    ASSERT_NE(peg, nullptr) << "a press on the palette makes a new peg";
    EXPECT_TRUE(peg->isVisible());
    EXPECT_EQ(peg->Left(), 6600);
    EXPECT_EQ(peg->Top(), 4680);
    QTest::mouseMove(handle(), holeCentre(1, 1));
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 1));

    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
    EXPECT_EQ(peg->Left(), 1320);
    EXPECT_EQ(peg->Top(), 7080);
    EXPECT_EQ(loadedPeg(PegColor::Red, 0).Left(), 6600) << "the palette peg stays";
    expectBoardInvariants();
}

TEST_F(Play, RefusedDropsRemoveTheDraggedPeg)
{
    struct Refusal {
        const char* where;
        QPoint to;
    };
    const std::vector<Refusal> refusals{
        {"a row that is not current", holeCentre(2, 1)},
        {"the score strip", inWindow(4800, 7320)},
        {"the gap beside the holes", inWindow(4140, 7320)},
        {"a row number", inWindow(500, 7300)},
        {"the level caption", inWindow(6000, 600)},
        {"the palette", palettePoint(PegColor::Blue)},
        {"the empty window below the palette", inWindow(7000, 7800)},
    };
    std::int16_t made = 0;
    for (const auto& [where, to] : refusals) {
        SCOPED_TRACE(where);
        dragFromPalette(PegColor::Green, to);
        ++made;
        EXPECT_EQ(state().LastPegIndex(PegColor::Green), made) << "the index is not given back";
        EXPECT_EQ(pegAt(PegColor::Green, made), nullptr);
        expectBoardInvariants();
    }
    dragFromPalette(PegColor::Green, holeCentre(1, 2));
    EXPECT_EQ(state().Board(1, 2), (BoardCell{"Green", std::int16_t(made + 1)})) << "the next peg takes the next index";
}

TEST_F(Play, PegOnTheBoardMovesWithinTheRowOrLeavesIt)
{
    // The first row, and the last, reached by five rows that score nothing.
    for (const int row : {1, 6}) {
        SCOPED_TRACE("row " + std::to_string(row));
        for (int scored = 0; state().CurrentRow < row && scored < RowCount; ++scored) {
            fillRow({PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Brown});
            clickButton(window->getScoresButton());
        }
        ASSERT_EQ(state().CurrentRow, row);
        ASSERT_FALSE(state().GameOver);

        dragFromPalette(PegColor::Red, holeCentre(row, 1));
        const BoardCell red{"Red", state().LastPegIndex(PegColor::Red)};
        dragBetween(holeCentre(row, 1), holeCentre(row, 4));
        EXPECT_EQ(state().Board(row, 1), Empty);
        EXPECT_EQ(state().Board(row, 4), red);
        expectBoardInvariants();

        dragBetween(holeCentre(row, 4), holeCentre(row, 4) + QPoint(12, 12));
        EXPECT_EQ(state().Board(row, 4), red) << "dropped back on its own hole";

        dragBetween(holeCentre(row, 4), inWindow(4800, 7320));
        EXPECT_EQ(state().Board(row, 4), Empty) << "dragged onto the score strip, it is gone";
        EXPECT_EQ(pegAt(PegColor::Red, red.PegIndex), nullptr);
        expectBoardInvariants();
    }
}

TEST_F(Play, DropOnAnOccupiedHoleRemovesTheNewcomer)
{
    dragFromPalette(PegColor::Red, holeCentre(1, 1));
    dragFromPalette(PegColor::Blue, holeCentre(1, 2));
    dragFromPalette(PegColor::Yellow, holeCentre(1, 1) + QPoint(-10, 0));
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
    EXPECT_EQ(pegAt(PegColor::Yellow, 1), nullptr);

    dragBetween(holeCentre(1, 2), holeCentre(1, 1) + QPoint(18, 0));
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
    EXPECT_EQ(state().Board(1, 2), Empty) << "its old hole stays empty";
    EXPECT_EQ(pegAt(PegColor::Blue, 1), nullptr);
    expectBoardInvariants();
}

TEST_F(Play, ClickWithoutMovingLeavesABoardPegAndDropsANewOne)
{
    dragFromPalette(PegColor::Orange, holeCentre(1, 3));
    QTest::mouseClick(handle(), Qt::LeftButton, {}, holeCentre(1, 3));
    EXPECT_EQ(state().Board(1, 3), (BoardCell{"Orange", 1}));

    QTest::mouseClick(handle(), Qt::RightButton, {}, palettePoint(PegColor::Orange));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state().LastPegIndex(PegColor::Orange), 2) << "any button takes a peg";
    EXPECT_EQ(pegAt(PegColor::Orange, 2), nullptr) << "and dropping it on itself removes it";
    expectBoardInvariants();
}

TEST_F(Play, ReleaseWhereNothingTakesDropsChangesNothing)
{
    dragFromPalette(PegColor::Red, holeCentre(1, 1));
    clickButton(window->getScoresButton()); // incomplete row: nothing
    dragFromPalette(PegColor::Green, holeCentre(1, 2));
    dragFromPalette(PegColor::Blue, holeCentre(1, 3));
    dragFromPalette(PegColor::Brown, holeCentre(1, 4));
    clickButton(window->getScoresButton()); // 3 black: a black peg at slot 1 of row 1
    ASSERT_EQ(state().CurrentRow, 2);
    dragFromPalette(PegColor::Yellow, holeCentre(2, 1));

    const std::vector<QPoint> nowhere{
        middle(window->startButton(), *window),
        middle(window->getScoresButton(), *window),
        inWindow(4320 + 232, 7320 + 232), // a score peg
        QPoint(-40, 100),                 // outside the window
        QPoint(30, 4),                    // the menu bar
    };
    for (const QPoint to : nowhere) {
        dragBetween(holeCentre(2, 1), to);
        EXPECT_EQ(state().Board(2, 1), (BoardCell{"Yellow", 1}));
        dragFromPalette(PegColor::Purple, to); // hidden at six colours: nothing to take
        dragFromPalette(PegColor::Orange, to);
    }
    EXPECT_EQ(state().LastPegIndex(PegColor::Orange), 1) << "the left-over peg covers the palette peg";
    const forms::ImageControl* leftOver = pegAt(PegColor::Orange, 1);
    ASSERT_NE(leftOver, nullptr) << "a peg let go where nothing takes it stays";
    EXPECT_EQ(leftOver->Left(), 5880);
    EXPECT_EQ(leftOver->Top(), 4680);
    dragFromPalette(PegColor::Orange, holeCentre(2, 2));
    EXPECT_EQ(state().Board(2, 2), (BoardCell{"Orange", 1})) << "and can still be played";
    EXPECT_EQ(state().LastPegIndex(PegColor::Purple), 0);
    expectBoardInvariants();
}

TEST_F(Play, ScoredRowsStayFixed)
{
    fillRow({PegColor::Red, PegColor::Orange, PegColor::Orange, PegColor::Brown});
    clickButton(window->getScoresButton());
    ASSERT_EQ(state().CurrentRow, 2);
    for (const QPoint to : {holeCentre(2, 1), inWindow(7000, 7800), holeCentre(1, 3)}) {
        dragBetween(holeCentre(1, 2), to);
        EXPECT_EQ(state().Board(1, 2), (BoardCell{"Orange", 1}));
        EXPECT_EQ(loadedPeg(PegColor::Orange, 1).Left(), 2040);
    }
    EXPECT_EQ(state().Board(2, 1), Empty);
    expectBoardInvariants();
}

TEST_F(Play, ScorePegsFillTheBlockBesideEachRow)
{
    struct Row {
        std::vector<PegColor> guess;
        std::vector<std::pair<bool, Place>> pegs; // black?, place
    };
    const std::vector<Row> rows{
        {{PegColor::Red, PegColor::Blue, PegColor::Green, PegColor::Orange}, // (1, 2)
         {{true, {4320, 7320}}, {false, {4800, 7320}}, {false, {4320, 6840}}}},
        {{PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Brown}, {}}, // (0, 0)
        {{PegColor::Green, PegColor::Red, PegColor::Yellow, PegColor::Blue},          // (0, 4)
         {{false, {4320, 4920}}, {false, {4800, 4920}}, {false, {4320, 4440}}, {false, {4800, 4440}}}},
        {{PegColor::Red, PegColor::Green, PegColor::Yellow, PegColor::Blue}, // (2, 2)
         {{true, {4320, 3720}}, {true, {4800, 3720}}, {false, {4320, 3240}}, {false, {4800, 3240}}}},
    };
    std::int16_t blacks = 0;
    std::int16_t whites = 0;
    for (const auto& [guess, pegs] : rows) {
        const std::int16_t row = state().CurrentRow;
        fillRow(guess);
        clickButton(window->getScoresButton());
        for (const auto& [black, place] : pegs) {
            const std::int16_t index = black ? ++blacks : ++whites;
            const forms::ImageControl* peg = window->scorePegs(black ? ScorePeg::Black : ScorePeg::White)(index);
            ASSERT_NE(peg, nullptr) << "row " << row;
            EXPECT_TRUE(peg->isVisible());
            EXPECT_EQ(peg->Left(), place.Left) << "row " << row << (black ? " black " : " white ") << index;
            EXPECT_EQ(peg->Top(), place.Top) << "row " << row << (black ? " black " : " white ") << index;
        }
        EXPECT_EQ(state().BlackPegCount, blacks);
        EXPECT_EQ(state().WhitePegCount, whites);
        expectBoardInvariants();
    }
}

std::vector<Place> placesOf(const std::vector<forms::ImageControl*>& pegs)
{
    std::vector<Place> places;
    for (const auto* peg : pegs) {
        EXPECT_NE(peg, nullptr);
        if (peg != nullptr) {
            EXPECT_TRUE(peg->isVisible());
            places.push_back({peg->Left(), std::round(peg->Top() * 1000) / 1000});
        }
    }
    return places;
}

std::vector<QPoint> pixelsOf(const std::vector<forms::ImageControl*>& pegs)
{
    std::vector<QPoint> pixels;
    pixels.reserve(pegs.size());
    for (const auto* peg : pegs) {
        pixels.push_back(peg != nullptr ? peg->pos() : QPoint(-1, -1));
    }
    return pixels;
}

// The code shown on a line above row 6, at 119.99977 twips: pixel row 8.
const std::vector<Place> RevealRow{{1320, 120}, {2040, 120}, {2760, 120}, {3480, 120}};
const std::vector<QPoint> RevealPixels{{88, 8}, {136, 8}, {184, 8}, {232, 8}};

TEST_F(Play, WinShowsTheCodeOnceAndEndsTheGame)
{
    fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow});
    clickButton(window->getScoresButton());
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].prompt, "Yes! You're a winner!");
    EXPECT_EQ(boxes.shown[0].title, "PegVault");
    const std::vector<forms::ImageControl*> code{pegAt(PegColor::Red, 2), pegAt(PegColor::Green, 2),
                                                 pegAt(PegColor::Blue, 2), pegAt(PegColor::Yellow, 2)};
    EXPECT_EQ(placesOf(code), RevealRow);
    EXPECT_EQ(pixelsOf(code), RevealPixels);
    EXPECT_TRUE(state().GameOver);

    choose(window->peepCodeEntry());
    EXPECT_EQ(boxes.shown.size(), 1U) << "no peek after the end";
    EXPECT_EQ(pegAt(PegColor::Red, 3), nullptr) << "the code is not drawn twice";
}

TEST_F(Play, LossAfterRowSixShowsTheCode)
{
    for (int row = 1; row <= 6; ++row) {
        fillRow({PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Red});
        clickButton(window->getScoresButton());
    }
    ASSERT_EQ(boxes.shown.size(), 1U);
    EXPECT_EQ(boxes.shown[0].prompt, "Sorry... You lose!\rClick OK to watch the code");
    EXPECT_TRUE(state().GameOver);
    EXPECT_EQ(state().CurrentRow, 6);
    EXPECT_TRUE(window->rowLabel(6).FontItalic());
    const std::vector<forms::ImageControl*> code{pegAt(PegColor::Red, 7), pegAt(PegColor::Green, 1),
                                                 pegAt(PegColor::Blue, 1), pegAt(PegColor::Yellow, 1)};
    EXPECT_EQ(placesOf(code), RevealRow);
    EXPECT_EQ(pixelsOf(code), RevealPixels);
    EXPECT_EQ(state().WhitePegCount, 6);
    expectBoardInvariants();
}

TEST_F(Play, PeekGivesUpTheGameAndFreezesTheBoard)
{
    boxes.answers = {MsgBoxResult::Yes};
    random.script({1, 1, 3, 2}, 6);
    choose(window->menuEntry(LevelEntry::Mnu6ColorsMoreDoubles));
    ASSERT_EQ(state().SecretCode, (Code{"Red", "Red", "Blue", "Green"}));
    fillRow({PegColor::Red, PegColor::Orange, PegColor::Orange, PegColor::Brown});
    boxes.shown.clear();

    boxes.answers = {MsgBoxResult::No};
    choose(window->peepCodeEntry());
    EXPECT_FALSE(state().GameOver);
    EXPECT_EQ(pegAt(PegColor::Red, 2), nullptr);

    boxes.answers = {MsgBoxResult::Yes};
    choose(window->peepCodeEntry());
    ASSERT_EQ(boxes.shown.size(), 3U);
    EXPECT_EQ(boxes.shown[0].prompt, "Do you realy want to cheat and watch the code?\rYou will lose this game!");
    EXPECT_EQ(boxes.shown[0].style, MsgBoxButtons::YesNo);
    EXPECT_EQ(boxes.shown[1].prompt, boxes.shown[0].prompt) << "asked again after a No";
    EXPECT_EQ(boxes.shown[2].prompt, "Sorry... You lose!");
    EXPECT_EQ(boxes.shown[2].style, MsgBoxButtons::OK);
    EXPECT_TRUE(state().GameOver);
    EXPECT_EQ(placesOf({pegAt(PegColor::Red, 2), pegAt(PegColor::Red, 3), pegAt(PegColor::Blue, 1),
                        pegAt(PegColor::Green, 1)}),
              RevealRow)
        << "each code position gets a peg of its own";

    const GameState before = state();
    clickButton(window->getScoresButton());
    choose(window->peepCodeEntry());
    dragFromPalette(PegColor::Yellow, holeCentre(2, 1));
    dragBetween(holeCentre(1, 1), inWindow(7000, 7800));
    EXPECT_EQ(boxes.shown.size(), 3U);
    EXPECT_EQ(state().BlackPegCount, 0);
    EXPECT_EQ(state().LastPegIndex(PegColor::Yellow), 0) << "no peg is taken once the game is over";
    EXPECT_EQ(state().Board(1, 1), before.Board(1, 1));
    EXPECT_EQ(state().CurrentRow, 1);
    EXPECT_TRUE(window->rowLabel(1).FontItalic());
    expectBoardInvariants();

    random.script({4, 3, 2, 1}, 6);
    clickButton(window->startButton());
    EXPECT_EQ(allImages().size(), 9U) << "a new game leaves only the nine templates";
    EXPECT_FALSE(state().GameOver);
    dragFromPalette(PegColor::Red, holeCentre(1, 1));
    EXPECT_EQ(state().Board(1, 1), (BoardCell{"Red", 1}));
}

TEST_F(Play, RestartWhileDraggingLeavesNothingBehind)
{
    dragFromPalette(PegColor::Red, holeCentre(1, 1));
    QTest::mousePress(handle(), Qt::LeftButton, {}, holeCentre(1, 1));
    QTest::mouseMove(handle(), holeCentre(1, 2));
    random.script({1, 2, 3, 4}, 6);
    window->startButton().click(); // pressed from a screen reader, or by a program
    EXPECT_FALSE(window->findChild<forms::DragController*>()->dragging()) << "the held peg went with its game";
    QTest::mouseRelease(handle(), Qt::LeftButton, {}, holeCentre(1, 2));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(state().Board(1, 2), Empty);
    EXPECT_EQ(allImages().size(), 9U);
}

TEST(PegBoard, ElementNumbersRunOutWithoutOverflow)
{
    LonePegBoard lone(Code{"Red", "Blue", "Red", "Green"});
    forms::DragController& drag = lone.drag;
    GameState& state = lone.state;
    PegBoard& board = lone.board;
    state.LastPegIndex(PegColor::Red) = 32767;
    state.LastPegIndex(PegColor::Blue) = 32766;

    board.Peg_MouseDown(PegColor::Red, 0);
    EXPECT_EQ(state.LastPegIndex(PegColor::Red), 32767);
    EXPECT_EQ(board.images(PegColor::Red).loadedCount(), 0U);
    EXPECT_EQ(drag.Source(), nullptr) << "nothing to drag";

    board.PrintCode();
    EXPECT_EQ(state.LastPegIndex(PegColor::Red), 32767);
    EXPECT_EQ(state.LastPegIndex(PegColor::Blue), 32767);
    EXPECT_NE(board.images(PegColor::Blue)(32767), nullptr);
    EXPECT_EQ(loaded(board.images(PegColor::Green), 1).Left(), 3480);

    board.RemoveImages();
    EXPECT_EQ(state.LastPegIndex(PegColor::Red), 0);
    EXPECT_EQ(board.images(PegColor::Blue).loadedCount(), 0U);
}

// The palette keeps the last four element numbers of every colour for the
// reveal, whatever the code holds, so the revealed code is always whole.
TEST(PegBoard, PaletteLeavesTheRevealEnoughElementNumbers)
{
    constexpr std::int16_t lastForPalette = 32763;
    for (const Code& code : {Code{"Red", "Red", "Red", "Red"}, Code{"Blue", "Red", "Green", "Red"},
                             Code{"Blue", "Green", "Yellow", "Orange"}}) {
        SCOPED_TRACE(code(1) + " " + code(2) + " " + code(3) + " " + code(4));
        LonePegBoard lone(code);
        forms::DragController& drag = lone.drag;
        GameState& state = lone.state;
        PegBoard& board = lone.board;
        state.LastPegIndex(PegColor::Red) = lastForPalette - 1;

        board.Peg_MouseDown(PegColor::Red, 0);
        ASSERT_NE(drag.Source(), nullptr);
        EXPECT_EQ(drag.Source()->Index(), lastForPalette);
        board.DragDropRoutine(*drag.Source(), 7000, 7800); // dropped off the board
        board.Peg_MouseDown(PegColor::Red, 0);
        EXPECT_FALSE(drag.dragging()) << "no further peg from the palette";
        EXPECT_EQ(state.LastPegIndex(PegColor::Red), lastForPalette);

        std::map<PegColor, std::int16_t> next;
        for (const auto& info : PegColors) {
            next[info.color] = std::int16_t(state.LastPegIndex(info.color) + 1);
        }
        board.PrintCode();
        for (std::int16_t i = 1; i <= CodeLength; ++i) {
            const PegColor color = *colorNamed(code(i));
            const forms::ImageControl* peg = board.images(color)(next[color]++);
            ASSERT_NE(peg, nullptr) << "code position " << i;
            EXPECT_EQ(peg->Left(), 1320 + 720 * (i - 1));
            EXPECT_NEAR(peg->Top(), 120, 0.01);
        }
    }
}

TEST(PegBoard, ScoresOverFourDrawNothing)
{
    forms::Scale scale;
    QWidget surface;
    forms::DragController drag(&surface, scale);
    GameState state;
    PegBoard board(&surface, scale, state, drag);
    EXPECT_FALSE(board.PutScore(1, 3, 2)) << "more score pegs than holes";
    EXPECT_EQ(state.BlackPegCount, 0);
    EXPECT_EQ(state.WhitePegCount, 0);
    EXPECT_TRUE(board.PutScore(6, 0, 4));
    EXPECT_EQ(state.WhitePegCount, 4);
    EXPECT_EQ(loaded(board.White(), 4).Top(), 840);
}

// A drop answers what it did, so that the keys can say why a peg did not go in.
TEST(PegBoard, DropsAnswerWhatTheyDid)
{
    const auto dropAt = [](PegBoard& board, PegColor color, std::int16_t Index, std::int16_t position,
                           std::int16_t row) {
        const Place centre = geometry::holeCentre(position, row);
        return board.DragDropRoutine(*board.images(color)(Index), float(centre.Left), float(centre.Top));
    };
    struct Case {
        const char* what;
        std::function<void(LonePegBoard&)> before;
        std::function<DropResult(LonePegBoard&)> drop;
        DropResult answer;
        BoardCell hole1; // of row 1, afterwards
    };
    const auto newRed = [](LonePegBoard& lone) { return lone.board.dropNewPeg(PegColor::Red, 1); };
    const std::vector<Case> cases{
        {"a new peg into an empty hole", [](LonePegBoard&) {}, newRed, DropResult::Placed, {"Red", 1}},
        {"a new peg onto a taken hole",
         [](LonePegBoard& lone) { lone.board.dropNewPeg(PegColor::Blue, 1); },
         newRed,
         DropResult::HoleTaken,
         {"Blue", 1}},
        {"a new peg of a colour not in play",
         [](LonePegBoard&) {},
         [](LonePegBoard& lone) { return lone.board.dropNewPeg(PegColor::Purple, 1); },
         DropResult::ColorNotInPlay,
         {}},
        {"a new peg once the game is over",
         [](LonePegBoard& lone) { lone.state.GameOver = true; },
         newRed,
         DropResult::GameOver,
         {}},
        {"a new peg of a colour out of element numbers",
         [](LonePegBoard& lone) { lone.state.LastPegIndex(PegColor::Red) = 32763; },
         newRed,
         DropResult::Refused,
         {}},
        {"a palette peg dropped off the board",
         [](LonePegBoard& lone) { lone.board.Peg_MouseDown(PegColor::Red, 0); },
         [](LonePegBoard& lone) { return lone.board.DragDropRoutine(*lone.drag.Source(), 7000, 7800); },
         DropResult::Refused,
         {}},
        {"a peg of the row moved onto a taken hole",
         [](LonePegBoard& lone) {
             lone.board.dropNewPeg(PegColor::Red, 1);
             lone.board.dropNewPeg(PegColor::Blue, 2);
         },
         [&](LonePegBoard& lone) { return dropAt(lone.board, PegColor::Blue, 1, 1, 1); },
         DropResult::HoleTaken,
         {"Red", 1}},
        {"a peg of a scored row",
         [](LonePegBoard& lone) {
             lone.board.dropNewPeg(PegColor::Red, 1);
             lone.state.CurrentRow = 2;
         },
         [&](LonePegBoard& lone) { return dropAt(lone.board, PegColor::Red, 1, 1, 2); },
         DropResult::Refused,
         {"Red", 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LonePegBoard lone(Code{"Red", "Green", "Blue", "Yellow"});
        c.before(lone);
        EXPECT_EQ(c.drop(lone), c.answer);
        EXPECT_EQ(lone.state.Board(1, 1), c.hole1);
    }
}

TEST(PegBoard, TakingOutAnswersWhatItDid)
{
    struct Case {
        const char* what;
        bool pegInHole;
        bool over;
        TakeOutResult answer;
    };
    const std::vector<Case> cases{
        {"a peg of the current row", true, false, TakeOutResult::TakenOut},
        {"an empty hole", false, false, TakeOutResult::HoleEmpty},
        {"a peg once the game is over", true, true, TakeOutResult::GameOver},
        {"an empty hole once the game is over", false, true, TakeOutResult::GameOver},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LonePegBoard lone(Code{"Red", "Green", "Blue", "Yellow"});
        if (c.pegInHole) {
            ASSERT_EQ(lone.board.dropNewPeg(PegColor::Green, 3), DropResult::Placed);
        }
        lone.state.GameOver = c.over;
        EXPECT_EQ(lone.board.dropOffBoard(3), c.answer);
        const bool stays = c.pegInHole && c.answer != TakeOutResult::TakenOut;
        const BoardCell left = stays ? BoardCell{"Green", 1} : Empty;
        EXPECT_EQ(lone.state.Board(1, 3), left);
        EXPECT_EQ(lone.board.images(PegColor::Green)(1) != nullptr, stays);
    }
}

} // namespace

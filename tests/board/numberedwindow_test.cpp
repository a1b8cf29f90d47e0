// The board with numbered pegs beside the plain one, played the same way:
// every peg shows its picture, numbered or plain, and nothing else differs,
// neither what a screen reader finds and hears nor any place or size.

#include "tests/support/heard.h"
#include "tests/support/window.h"

#include <functional>
#include <map>
#include <sstream>

using namespace pegvault;
using namespace pegvault::testing;

namespace {

// One board window, opened with its own scripted code and boxes.
struct Board {
    ScriptedRandom random;
    ScriptedMessageBox boxes;
    std::unique_ptr<FormMain> window;
    Heard heard{window};

    explicit Board(PegMarks marks)
    {
        random.script({1, 2, 3, 4}, levelColorCount(LevelEntry::Mnu6ColorsNoDoubles));
        window = openWindow(random, boxes, marks);
    }
    ~Board() { closeWindow(window); }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;
};

const std::map<QString, PegPicture> ColorPictures{
    {QStringLiteral("Red"), PegPicture::Red},       {QStringLiteral("Green"), PegPicture::Green},
    {QStringLiteral("Blue"), PegPicture::Blue},     {QStringLiteral("Yellow"), PegPicture::Yellow},
    {QStringLiteral("Orange"), PegPicture::Orange}, {QStringLiteral("Brown"), PegPicture::Brown},
    {QStringLiteral("Purple"), PegPicture::Purple},
};

// Every control of the client area as a player and a screen reader meet it:
// kind, name, place and size, whether shown, what it is called, and what
// the window told last.
std::vector<std::string> whatIsMet(Board& board)
{
    flushDeferredDeletes();
    std::vector<std::string> met;
    for (QWidget* widget : board.window->clientArea().findChildren<QWidget*>()) {
        std::ostringstream line;
        const QRect box = widget->geometry();
        line << widget->metaObject()->className() << ' ' << widget->objectName().toStdString() << ' ' << box.x() << ','
             << box.y() << ' ' << box.width() << 'x' << box.height() << (widget->isVisible() ? " shown" : "") << " \""
             << spoken(widget) << '"';
        met.push_back(line.str());
    }
    for (const std::string& told : board.heard.sinceLast()) {
        met.push_back("told: " + told);
    }
    return met;
}

// The pegs whose picture on screen is not the one drawn for them.
std::string wrongPictures(FormMain& window, PegMarks marks)
{
    std::string wrong;
    for (forms::ImageControl* peg : window.clientArea().findChildren<forms::ImageControl*>()) {
        PegPicture picture = PegPicture::White;
        if (&peg->array() == &window.scorePegs(ScorePeg::Black)) {
            picture = PegPicture::Black;
        } else if (&peg->array() != &window.scorePegs(ScorePeg::White)) {
            picture = ColorPictures.at(peg->Tag());
        }
        const QImage expected =
            drawPegPicture(picture, peg->devicePixelRatioF(), marks).convertToFormat(QImage::Format_RGB32);
        const QImage shown = peg->grab().toImage().convertToFormat(QImage::Format_RGB32);
        if (shown != expected) {
            wrong += peg->Tag().toStdString() + " " + std::to_string(peg->Index()) + "; ";
        }
    }
    return wrong;
}

using Step = std::function<void(Board&)>;

// Whether a move takes the mouse, which the offscreen screen does not carry
// to the window at twice the pixels.
enum class Hand { Keys, Mouse };

struct Move {
    const char* what;
    Step step;
    Hand hand = Hand::Keys;
};

void press(Board& board, Qt::Key key) { QTest::keyClick(board.window->windowHandle(), key); }

void dragFrom(Board& board, PegColor color, QPoint to) { drag(*board.window, palettePoint(*board.window, color), to); }

const std::vector<Move> Moves{
    {"opened", [](Board&) {}},
    {"seven colours from the Level menu",
     [](Board& board) {
         board.boxes.answers.push_back(MsgBoxResult::Yes);
         board.random.script({7, 1, 5, 6}, levelColorCount(LevelEntry::Mnu7ColorsNoDoubles));
         choose(board.window->menuEntry(LevelEntry::Mnu7ColorsNoDoubles));
     }},
    {"key 1", [](Board& board) { press(board, Qt::Key_1); }},
    {"key 7", [](Board& board) { press(board, Qt::Key_7); }},
    {"Brown dragged to hole 3", [](Board& board) { dragFrom(board, PegColor::Brown, holeCentre(*board.window, 1, 3)); },
     Hand::Mouse},
    {"Orange dragged to hole 4",
     [](Board& board) { dragFrom(board, PegColor::Orange, holeCentre(*board.window, 1, 4)); }, Hand::Mouse},
    {"the peg of hole 4 dragged off the board",
     [](Board& board) { drag(*board.window, holeCentre(*board.window, 1, 4), inWindow(*board.window, 60, 60)); },
     Hand::Mouse},
    {"Purple dragged to hole 4",
     [](Board& board) { dragFrom(board, PegColor::Purple, holeCentre(*board.window, 1, 4)); }, Hand::Mouse},
    {"Green held over the board",
     [](Board& board) {
         QWindow* handle = board.window->windowHandle();
         const QPoint from = palettePoint(*board.window, PegColor::Green);
         QTest::mousePress(handle, Qt::LeftButton, {}, from);
         QTest::mouseMove(handle, holeCentre(*board.window, 2, 2));
     },
     Hand::Mouse},
    {"Green let go over row 2",
     [](Board& board) {
         QTest::mouseRelease(board.window->windowHandle(), Qt::LeftButton, {}, holeCentre(*board.window, 2, 2));
     },
     Hand::Mouse},
    {"Backspace", [](Board& board) { press(board, Qt::Key_Backspace); }},
    {"key 3", [](Board& board) { press(board, Qt::Key_3); }},
    {"Get Scores", [](Board& board) { click(*board.window, board.window->getScoresButton()); }, Hand::Mouse},
    {"Peep Code",
     [](Board& board) {
         board.boxes.answers.push_back(MsgBoxResult::Yes);
         choose(board.window->peepCodeEntry());
     }},
};

// What is met after each move, and every peg's picture checked on the way.
// The boards are played one after the other: two windows on one screen
// would take each other's drops.
std::vector<std::vector<std::string>> play(PegMarks marks)
{
    Board board(marks);
    if (board.window == nullptr) {
        ADD_FAILURE() << "the board window was never exposed";
        return {};
    }
    std::vector<std::vector<std::string>> met;
    for (const Move& move : Moves) {
        SCOPED_TRACE(move.what);
        move.step(board);
        met.push_back(whatIsMet(board));
        EXPECT_EQ(wrongPictures(*board.window, marks), "");
    }
    // The moves did what they say: a full row scored, the code shown.
    const GameState& state = board.window->state();
    EXPECT_EQ(state.Board(1, 1).Color, "Red");
    EXPECT_EQ(state.Board(1, 4).Color, "Purple");
    EXPECT_EQ(state.CurrentRow, 2);
    EXPECT_TRUE(state.GameOver);
    for (const auto& box : board.boxes.shown) {
        met.push_back({box.prompt, box.title, box.heard});
    }
    return met;
}

TEST(NumberedPegs, ShowTheirPicturesAndChangeNothingElse)
{
    const auto plain = play(PegMarks::Plain);
    const auto numbered = play(PegMarks::Numbered);
    ASSERT_EQ(numbered.size(), plain.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        SCOPED_TRACE(i < Moves.size() ? Moves.at(i).what : "message boxes");
        EXPECT_EQ(numbered.at(i), plain.at(i));
    }
}

// By keys alone, which also work where the screen has more device pixels to
// the pixel (run once more with PEGVAULT_TEST_SCALE=2): the pegs on the palette,
// in the holes and in the code show the numbered picture drawn for the
// screen's device pixels.
TEST(NumberedPegsByKeys, ShowPicturesDrawnForTheScreen)
{
    Board board(PegMarks::Numbered);
    ASSERT_NE(board.window, nullptr);
    for (const Move& move : Moves) {
        if (move.hand == Hand::Keys) {
            SCOPED_TRACE(move.what);
            move.step(board);
            EXPECT_EQ(wrongPictures(*board.window, PegMarks::Numbered), "");
        }
    }
    const GameState& state = board.window->state();
    EXPECT_EQ(state.Board(1, 1).Color, "Red");
    EXPECT_EQ(state.Board(1, 2).Color, "Blue");
    EXPECT_TRUE(state.GameOver);
}

} // namespace

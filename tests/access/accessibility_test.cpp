// Tests: what a screen reader is told and finds on the board.
#include "access/boardaccess.h"
#include "app/gamewindow.h"
#include "tests/support/window.h"

#include "access/boardaccessible.h"
#include "access/boardkeys.h"
#include "access/holespot.h"
#include "access/scorereadout.h"
#include "board/forms/focusframe.h"
#include "platform/newsbar.h"
#include "tests/support/heard.h"

#include <QAccessible>
#include <QtGlobal>
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>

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
    choose(window->peepCodeEntry());

    const std::vector<std::pair<QWidget*, std::string>> names{
        {pegAt(PegColor::Red, 0), "Red palette peg"},
        {pegAt(PegColor::Brown, 1), "Brown peg"},
        {pegAt(PegColor::Red, 1), "Red peg, row 1, hole 1"},
        {pegAt(PegColor::Orange, 1), "Orange peg, row 1, hole 4"},
        {pegvault::testing::access(*window).scoreReadout(1), "Score of row 1: 1 black, 2 white"},
        {window->scorePegs(ScorePeg::Black)(1), "Black score peg"},
        {window->scorePegs(ScorePeg::White)(2), "White score peg"},
        {pegAt(PegColor::Yellow, 1), "Yellow code peg, position 4"},
        {&window->rowLabel(2), "Row 2"},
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

// What a screen reader hears unprompted after each action, what it did
// first, then the selected hole if it moved: where Qt has announcements, the
// focused widget announces it; where it has not, a notification of the
// window says it.
class Told : public WindowTest {
protected:
    Heard heard{window};

    void press(Qt::Key key) { QTest::keyClick(handle(), key); }

    // What a message box says besides what is read of it anyway: where the
    // news comes by announcement, the screen reader leaves a short text out
    // and the box says it too; where it does not, the screen reader reads
    // the text itself.
    static std::string boxHeard(const std::string& news, const std::string& text)
    {
        if (!Announced) {
            return news;
        }
        return news.empty() ? text : news + ". " + text;
    }

    static constexpr bool Announced = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);
    using Said = std::vector<std::string>;
};

TEST_F(Told, EveryChangeIsHeardAsItHappens)
{
    const Said start = heard.sinceLast();
    ASSERT_FALSE(start.empty());
    EXPECT_EQ(start.back(), "New game, level 6 Colors, No Doubles. Row 1, hole 1, empty") << "told from the start";
    struct Step {
        std::function<void()> act;
        Said said;
    };
    const std::vector<Step> steps{
        {[&] { press(Qt::Key_1); }, {"Red in hole 1. Hole 2, empty"}},
        {[&] { press(Qt::Key_Left); }, {"Hole 1, Red"}},
        {[&] { dragFromPalette(PegColor::Orange, holeCentre(1, 4)); }, {"Orange in hole 4"}},
        {[&] { dragBetween(holeCentre(1, 4), holeCentre(1, 3)); }, {"Orange taken out of hole 4. Orange in hole 3"}},
        {[&] { press(Qt::Key_Right); }, {"Hole 2, empty"}},
        {[&] { press(Qt::Key_Backspace); }, {"Red taken out of hole 1"}},
        {[&] { dragFromPalette(PegColor::Blue, inWindow(7000, 7800)); }, {}},
        {[&] { press(Qt::Key_Left); }, {"Hole 1, empty"}},
        {[&] { press(Qt::Key_Left); }, {"Hole 1, empty"}},
        {[&] { press(Qt::Key_Right); }, {"Hole 2, empty"}},
        {[&] { press(Qt::Key_4); }, {"Yellow in hole 2. Hole 4, empty"}},
        {[&] { press(Qt::Key_Right); }, {"Hole 4, empty"}},
        {[&] { press(Qt::Key_5); }, {"Orange in hole 4. Hole 1, empty"}},
        {[&] { press(Qt::Key_6); }, {"Brown in hole 1"}},
    };
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(i);
        steps.at(i).act();
        EXPECT_EQ(heard.sinceLast(), steps.at(i).said);
    }

    press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), &window->startButton()) << "Tab still goes to the buttons";
    press(Qt::Key_Delete);
    EXPECT_EQ(heard.sinceLast(), Said{"Brown taken out of hole 1"});
    press(Qt::Key_2);
    EXPECT_EQ(heard.sinceLast(), Said{"Green in hole 1"});
}

// What a screen reader reads of the widget the focus comes back to is what
// it is, not what was last told.
TEST_F(Told, OldNewsIsNotHeardAgain)
{
    const auto described = [] {
        QWidget* focus = QApplication::focusWidget();
        return spoken(focus) + " | " + focus->accessibleDescription().toStdString();
    };
    press(Qt::Key_1);
    press(Qt::Key_Tab);
    press(Qt::Key_Backtab);
    EXPECT_EQ(described(), "Get Scores | ") << "old news is not read again on focus";

    press(Qt::Key_2);
    const std::string news = "Green in hole 2";
    ASSERT_TRUE(heard.sinceLast().back().starts_with(news));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget()->window(), window.get());
    EXPECT_EQ(described().find(news), std::string::npos) << "nor when the window comes back: " << described();
    EXPECT_EQ(QApplication::focusWidget()->accessibleDescription(), "");

    heard.sinceLast();
    press(Qt::Key_Right);
    EXPECT_EQ(heard.sinceLast(), Said{"Hole 4, empty"}) << "and the next change is told as before";
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Every announcement made: by which object, and what it said.
std::vector<std::pair<const QObject*, std::string>> announced;

void recordAnnouncement(QAccessibleEvent* event)
{
    if (event->type() == QAccessible::Announcement) {
        announced.emplace_back(event->object(),
                               static_cast<QAccessibleAnnouncementEvent*>(event)->message().toStdString());
    }
}
#endif

// News told while the window is away is heard when the window is back, from
// the widget that then gets the focus, which a screen reader reads; the
// window itself says nothing.
TEST_F(Told, NewsWhileTheWindowIsAwayComesWithTheFocusBack)
{
    window->getScoresButton().setFocus();
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    announced.clear();
    QAccessible::setActive(true);
    QAccessible::installUpdateHandler(recordAnnouncement);
#endif
    random.script({1, 2, 3, 4}, 6);
    window->startButton().click();
    other.hide();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QWidget* back = QApplication::focusWidget();
    ASSERT_EQ(back, &window->getScoresButton()) << "the focus comes back where it was";
    const std::string news = "New game, level 6 Colors, No Doubles. Row 1, hole 1, empty";
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QCoreApplication::processEvents();
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::setActive(false);
    EXPECT_EQ(announced, (std::vector<std::pair<const QObject*, std::string>>{{back, news}}));
#else
    EXPECT_EQ(back->accessibleDescription().toStdString(), news);
    EXPECT_EQ(window->accessibleDescription().toStdString(), "");
#endif
}

// Where Qt has no announcements, the news is a notification in a status bar
// that is never shown: what a screen reader is handed is a notification it
// says by its text alone, wherever the focus is, and finds nothing of on the
// screen. (That it is said is the real screen reader's to prove.)
TEST_F(Told, WithoutAnnouncementsANotificationHoldsTheNews)
{
    if (Announced) {
        GTEST_SKIP() << "announced by the focused widget";
    }
    const auto* bar = window->findChild<platform::NewsBar*>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->children().size(), 1);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(bar->children().front());
    ASSERT_NE(notice, nullptr);
    press(Qt::Key_1);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name).toStdString(), "Red in hole 1. Hole 2, empty");
    ASSERT_NE(notice->parent(), nullptr);
    EXPECT_EQ(notice->parent()->role(), QAccessible::StatusBar);
    EXPECT_TRUE(notice->state().invisible);
    EXPECT_TRUE(notice->parent()->state().invisible);
    EXPECT_EQ(QApplication::focusWidget(), &window->getScoresButton());
}

TEST_F(Told, ScoresRowsAndGamesAreHeard)
{
    fillRow({PegColor::Orange, PegColor::Brown, PegColor::Orange, PegColor::Brown});
    heard.sinceLast();
    press(Qt::Key_Return);
    EXPECT_EQ(heard.sinceLast(), Said{"0 black, 0 white. Row 2, hole 1, empty"}) << "the score first";

    fillRow({PegColor::Red, PegColor::Green, PegColor::Blue, PegColor::Yellow});
    heard.sinceLast();
    press(Qt::Key_Return);
    EXPECT_EQ(heard.sinceLast(), Said{}) << "the box says it";
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().heard,
              boxHeard("4 black, 0 white. The code is Red, Green, Blue, Yellow", "Yes! You're a winner!"));
    EXPECT_EQ(spoken(&window->rowLabel(2)), "Row 2") << "no row is current once the game is over";

    for (int twice = 0; twice < 2; ++twice) {
        random.script({4, 3, 2, 1}, 6);
        boxes.answers = {MsgBoxResult::Yes};
        choose(window->menuEntry(LevelEntry::Mnu6Colors1Double));
        EXPECT_EQ(boxes.shown.back().heard, boxHeard("", "Restart game?"));
        EXPECT_EQ(heard.sinceLast(), Said{"New game, level 6 Colors, 1 Double Allowed. Row 1, hole 1, empty"});
        EXPECT_EQ(spoken(&window->rowLabel(1)), "Row 1, current row");
    }
}

TEST_F(Told, TheLastScoreOfALostGameIsHeardWithItsBox)
{
    for (int row = 1; row <= RowCount; ++row) {
        fillRow({PegColor::Orange, PegColor::Orange, PegColor::Orange, PegColor::Orange});
        clickButton(window->getScoresButton());
    }
    ASSERT_TRUE(state().GameOver);
    ASSERT_FALSE(boxes.shown.empty());
    EXPECT_EQ(boxes.shown.back().heard, boxHeard("0 black, 0 white", "Sorry... You lose! Click OK to watch the code"));
    const Said after = heard.sinceLast();
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.back(), "The code is Red, Green, Blue, Yellow") << "the code, once the box is closed";
    EXPECT_EQ(spoken(&window->rowLabel(RowCount)), "Row 6") << "no row is current once the game is over";
}

TEST_F(Told, AKeyThatDoesNothingSaysWhy)
{
    struct Case {
        const char* what;
        std::vector<Qt::Key> keys;
        std::string said;
    };
    const std::vector<Case> cases{
        {"a colour on a filled hole", {Qt::Key_1, Qt::Key_Left, Qt::Key_2}, "Hole 1 is taken"},
        {"Get Scores on a row not full", {Qt::Key_1, Qt::Key_Return}, "Row not full"},
        {"Backspace with nothing on the left", {Qt::Key_Left, Qt::Key_Backspace}, "No peg to take out"},
        {"Delete on an empty hole", {Qt::Key_1, Qt::Key_Delete}, "No peg to take out"},
        {"a colour not in play", {Qt::Key_Left, Qt::Key_7}, "Only 6 colours are in play"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        open();
        QImage before;
        for (const Qt::Key key : c.keys) {
            heard.sinceLast();
            before = window->grab().toImage();
            press(key);
        }
        EXPECT_EQ(heard.sinceLast(), Said{c.said});
        EXPECT_EQ(window->grab().toImage(), before) << "nothing is shown";
    }
}

// Once the game is over, the keys that would play say so; the arrows still
// move the selection, and keys that play nothing say nothing.
TEST_F(Told, OnceTheGameIsOverOnlyKeysThatWouldPlaySaySo)
{
    boxes.answers = {MsgBoxResult::Yes};
    choose(window->peepCodeEntry());
    ASSERT_TRUE(state().GameOver);
    EXPECT_EQ(spoken(&window->rowLabel(1)), "Row 1") << "no row is current once the game is over";
    const std::string over = "The game is over";
    struct Case {
        const char* what;
        Qt::Key key;
        std::optional<std::string> said; // nothing: nothing at all is said
        int selected;
    };
    const std::vector<Case> cases{
        {"Right", Qt::Key_Right, "Hole 2, empty", 2},
        {"Right again", Qt::Key_Right, "Hole 3, empty", 3},
        {"Left", Qt::Key_Left, "Hole 2, empty", 2},
        {"a colour", Qt::Key_1, over, 2},
        {"7, no colour of the level", Qt::Key_7, over, 2},
        {"Backspace", Qt::Key_Backspace, over, 2},
        {"Delete", Qt::Key_Delete, over, 2},
        {"Return, Get Scores", Qt::Key_Return, over, 2},
        {"8, no colour at all", Qt::Key_8, std::nullopt, 2},
        {"a letter", Qt::Key_A, std::nullopt, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        heard.sinceLast();
        press(c.key);
        EXPECT_EQ(heard.sinceLast(), c.said ? Said{*c.said} : Said{});
        EXPECT_EQ(pegvault::testing::access(*window).keys().selected(), c.selected);
    }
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
    choose(window->peepCodeEntry());

    QAccessibleInterface* board = accessible(&window->clientArea());
    ASSERT_NE(board, nullptr);
    std::vector<std::pair<QAccessible::Role, std::string>> read;
    std::vector<QRect> stands;
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        ASSERT_NE(child, nullptr);
        EXPECT_NE(child->object(), &pegvault::testing::access(*window).holeFrame()) << "the frame is no part of it";
        EXPECT_EQ(board->indexOfChild(child), i);
        EXPECT_EQ(child->parent(), board);
        read.emplace_back(child->role(), child->text(QAccessible::Name).toStdString());
        stands.push_back(child->rect());
    }
    using enum QAccessible::Role;
    const std::vector<std::pair<QAccessible::Role, std::string>> start{
        {StaticText, "Row 1"},
        {Graphic, "Red peg, row 1, hole 1"},
        {Graphic, "Blue peg, row 1, hole 2"},
        {Graphic, "Green peg, row 1, hole 3"},
        {Graphic, "Orange peg, row 1, hole 4"},
        {StaticText, "Score of row 1: 1 black, 2 white"},
        {StaticText, "Row 2"},
        {Graphic, "Orange peg, row 2, hole 1"},
        {Graphic, "Brown peg, row 2, hole 2"},
        {Graphic, "Brown peg, row 2, hole 3"},
        {Graphic, "Brown peg, row 2, hole 4"},
        {StaticText, "Score of row 2: 0 black, 0 white"},
        {StaticText, "Row 3"},
        {Graphic, "Hole 1, empty"},
        {Graphic, "Hole 2, empty"},
        {Graphic, "Hole 3, empty"},
        {Graphic, "Hole 4, empty"},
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

    // A review of the window reads as one line what overlaps in height with
    // middles at most 5 pixels apart (Orca's rule): each row's parts are on
    // the line of its number, and nothing else is on a row's line.
    const auto oneLine = [](const QRect& a, const QRect& b) {
        return std::max(a.top(), b.top()) <= std::min(a.bottom(), b.bottom()) &&
               std::abs(a.center().y() - b.center().y()) <= 5;
    };
    std::vector<std::size_t> labels;
    for (std::size_t i = 0; i < start.size(); ++i) {
        const std::string& name = start.at(i).second;
        if (name.starts_with("Row ")) {
            for (const std::size_t other : labels) {
                EXPECT_FALSE(oneLine(stands.at(i), stands.at(other))) << name << " and " << start.at(other).second;
            }
            labels.push_back(i);
        } else if (name.find("code peg") == std::string::npos) {
            EXPECT_TRUE(oneLine(stands.at(i), stands.at(labels.back()))) << name << " is not read on its row's line";
        }
    }
    for (std::size_t i = start.size(); i < read.size(); ++i) {
        for (const std::size_t label : labels) {
            EXPECT_FALSE(oneLine(stands.at(i), stands.at(label)))
                << read.at(i).second << " is read on the line of " << start.at(label).second;
        }
    }

    for (const auto& image : allImages()) {
        EXPECT_EQ(accessible(image)->role(), Graphic) << "every peg is a picture";
    }
    EXPECT_EQ(pegvault::testing::access(*window).scoreReadout(3), nullptr);

    random.script({1, 2, 3, 4}, 6);
    clickButton(window->startButton());
    EXPECT_EQ(pegvault::testing::access(*window).scoreReadout(1), nullptr) << "a new game has no scores";
}

// Whatever stands on the board, its accessible children list each widget
// once, and a spot of the current row only where its hole is empty: a
// filled hole is found as the peg in it.
TEST_F(Accessibility, TheBoardListsEachChildOnceAndNoSpotOfAFilledHole)
{
    struct Stage {
        const char* name;
        std::function<void()> play;
        std::set<int> emptyHoles;
    };
    const std::vector<Stage> stages{
        {"a new game", [] {}, {1, 2, 3, 4}},
        {"a peg in hole 2", [&] { dragFromPalette(PegColor::Red, holeCentre(1, 2)); }, {1, 3, 4}},
        {"a peg in hole 4 too", [&] { dragFromPalette(PegColor::Blue, holeCentre(1, 4)); }, {1, 3}},
        {"the row full and scored",
         [&] {
             dragFromPalette(PegColor::Green, holeCentre(1, 1));
             dragFromPalette(PegColor::Orange, holeCentre(1, 3));
             clickButton(window->getScoresButton());
         },
         {1, 2, 3, 4}},
        {"a peg in the next row", [&] { dragFromPalette(PegColor::Brown, holeCentre(2, 1)); }, {2, 3, 4}},
    };
    QAccessibleInterface* board = accessible(&window->clientArea());
    ASSERT_NE(board, nullptr);
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.name);
        stage.play();
        std::set<const QObject*> seen;
        std::set<int> spots;
        for (int i = 0; i < board->childCount(); ++i) {
            QAccessibleInterface* child = board->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_TRUE(seen.insert(child->object()).second)
                << "listed twice: " << child->text(QAccessible::Name).toStdString();
            if (const auto* spot = qobject_cast<const HoleSpot*>(child->object())) {
                spots.insert(spot->position());
            }
        }
        EXPECT_EQ(spots, stage.emptyHoles);
    }
}

// Once the keys and the screen reader's share are gone, which happens first
// when the window goes, the board is read as its own widgets again, not in
// the order of what is gone.
TEST(BoardAccess, OnceGoneTheBoardIsReadAsItsOwnWidgets)
{
    ScriptedRandom random;
    random.script({1, 2, 3, 4}, 6);
    ScriptedMessageBox boxes;
    BoardAccessible::install();
    FormMain window(random, boxes, {});
    auto access = std::make_unique<BoardAccess>(window);
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(&window.clientArea());
    ASSERT_NE(board, nullptr);
    const auto own = int(window.clientArea().findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    EXPECT_LT(board->childCount(), own) << "read row by row, without the frame and the spots left aside";
    access.reset();
    EXPECT_EQ(board->childCount(), own);
}

} // namespace

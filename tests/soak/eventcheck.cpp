// The soak: what must hold after every event.
#include "tests/soak/eventcheck.h"

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/surface.h"
#include "board/geometry.h"
#include "tests/support/boardcheck.h"
#include "tests/support/scriptedmessagebox.h"

#include <QPushButton>

#include <algorithm>

namespace pegvault::soak {

namespace {

using forms::ImageControl;

const std::string WinPrompt = "Yes! You're a winner!";
const std::string RestartPrompt = "Restart game?";
constexpr std::size_t TemplateCount = ColorTotal + 2; // the colours, black and white
constexpr std::int16_t PurpleLevelColors = 7;

bool sameBoard(const BoardGrid& a, const BoardGrid& b)
{
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            if (!(a(r, p) == b(r, p))) {
                return false;
            }
        }
    }
    return true;
}

bool sameCounters(const ColorCounters& a, const ColorCounters& b)
{
    return std::all_of(PegColors.begin(), PegColors.end(),
                       [&](const PegColorInfo& info) { return a(info.color) == b(info.color); });
}

} // namespace

EventCheck::EventCheck(FormMain& window, testing::ScriptedMessageBox& boxes, Totals& totals)
    : m_window(window),
      m_boxes(boxes),
      m_totals(totals)
{
    QObject::connect(&m_window.startButton(), &QPushButton::clicked, &m_window, [this] { ++m_startClicks; });
    QObject::connect(&m_window.getScoresButton(), &QPushButton::clicked, &m_window, [this] { ++m_scoreClicks; });
}

void EventCheck::before()
{
    const GameState& s = m_window.state();
    m_before = {s.GameOver,      s.CurrentRow,   testing::rowFilledOnWindow(m_window, s.CurrentRow),
                s.Board,         s.LastPegIndex, s.BlackPegCount,
                s.WhitePegCount, m_startClicks,  m_scoreClicks};
    m_boxes.shown.clear();
    m_boxes.unexpected.clear();
}

std::string EventCheck::after(const Gesture& gesture)
{
    using Kind = Gesture::Kind;
    const GameState& s = m_window.state();
    if (!m_boxes.unexpected.empty()) {
        return "a question nobody asked for: " + m_boxes.unexpected.front();
    }
    if (const auto faults = testing::boardFaults(m_window); !faults.empty()) {
        return faults.front();
    }

    int checked = 0;
    std::int16_t checkedColors = 0;
    for (const LevelEntry entry : LevelEntries) {
        if (m_window.menuEntry(entry).Checked()) {
            ++checked;
            checkedColors = levelColorCount(entry);
        }
    }
    if (checked != 1) {
        return std::to_string(checked) + " Level entries are checked";
    }
    if (s.ColorCount != checkedColors) {
        return "ColorCount is " + std::to_string(s.ColorCount) + " under a " + std::to_string(checkedColors) +
               "-colour entry";
    }
    if (!s.GameOver) {
        for (int r = 1; r <= RowCount; ++r) {
            if (m_window.rowLabel(r).FontItalic() != (r == s.CurrentRow)) {
                return "row label " + std::to_string(r) + (r == s.CurrentRow ? " is not" : " is") +
                       " italic with row " + std::to_string(s.CurrentRow) + " current";
            }
        }
    }
    const ImageControl* purple = m_window.images(PegColor::Purple)(0);
    if (purple == nullptr) {
        return "the Purple palette peg is not loaded";
    }
    if (purple->isVisible() != (s.ColorCount == PurpleLevelColors)) {
        return "the Purple palette peg is " + std::string(s.ColorCount == PurpleLevelColors ? "hidden" : "shown") +
               " with " + std::to_string(s.ColorCount) + " colours";
    }

    const bool levelYes = gesture.kind == Kind::Level && gesture.answeredYes;
    if (gesture.kind == Kind::Level && !m_boxes.shownOnly(RestartPrompt, MsgBoxButtons::YesNo)) {
        return "a Level entry did not ask \"" + RestartPrompt + "\" once, and only that";
    }
    if (levelYes && !m_window.menuEntry(gesture.chosen).Checked()) {
        return std::string(entryName(gesture.chosen)) + " was chosen but is not checked";
    }
    if (m_startClicks != m_before.startClicks || levelYes) {
        return checkRestart();
    }
    if (m_before.gameOver) {
        return checkFrozen(gesture);
    }
    if (m_scoreClicks != m_before.scoreClicks) {
        return checkScored();
    }
    if (gesture.kind == Kind::Peep) {
        if (m_boxes.shown.empty() || m_boxes.shown[0].style != MsgBoxButtons::YesNo) {
            return "Peep Code did not ask first";
        }
        if (s.GameOver != gesture.answeredYes) {
            return std::string("after a ") + (gesture.answeredYes ? "Yes" : "No") + " to Peep Code GameOver is " +
                   (s.GameOver ? "true" : "false");
        }
        if (s.GameOver) {
            ++m_totals.peeks;
            return checkCodeShown();
        }
        if (m_boxes.shown.size() != 1) {
            return "a No to Peep Code still showed another box";
        }
        return {};
    }
    if (s.GameOver || s.CurrentRow != m_before.row) {
        return "the game moved on without Get Scores or Peep Code";
    }
    if (gesture.kind != Kind::Level && !m_boxes.shown.empty()) {
        return "a box was shown: " + m_boxes.shown[0].prompt;
    }
    return {};
}

std::string EventCheck::checkRestart()
{
    const GameState& s = m_window.state();
    ++m_totals.gamesStarted;
    if (s.GameOver || s.CurrentRow != 1) {
        return "a new game did not start at row 1";
    }
    const auto images = m_window.clientArea().findChildren<ImageControl*>();
    if (images.size() != qsizetype(TemplateCount)) {
        std::string names;
        for (const ImageControl* image : images) {
            if (image->Index() != 0) {
                names += " " + testing::imageName(m_window, *image);
            }
        }
        return "a new game left " + std::to_string(images.size()) + " images on the window, beyond the " +
               std::to_string(TemplateCount) + " templates:" + names;
    }
    return {};
}

std::string EventCheck::checkFrozen(const Gesture& gesture)
{
    const GameState& s = m_window.state();
    if (!s.GameOver) {
        return "the game came back to life without a restart";
    }
    if (!sameBoard(s.Board, m_before.board)) {
        return "the board changed after the game was over";
    }
    if (!sameCounters(s.LastPegIndex, m_before.last)) {
        return "a peg was made after the game was over";
    }
    if (s.BlackPegCount != m_before.black || s.WhitePegCount != m_before.white) {
        return "score pegs were drawn after the game was over";
    }
    if (gesture.kind != Gesture::Kind::Level && !m_boxes.shown.empty()) {
        return "a box was shown after the game was over: " + m_boxes.shown[0].prompt;
    }
    return {};
}

std::string EventCheck::checkScored()
{
    const GameState& s = m_window.state();
    const Snapshot& before = m_before;
    if (!before.rowFilled) {
        if (s.GameOver || s.CurrentRow != before.row || s.BlackPegCount != before.black ||
            s.WhitePegCount != before.white || !m_boxes.shown.empty()) {
            return "Get Scores did something with row " + std::to_string(before.row) + " not full";
        }
        return {};
    }
    ++m_totals.rowsScored;
    bool guessed = true;
    for (int p = 1; p <= PositionCount; ++p) {
        guessed = guessed && before.board(before.row, p).Color == s.SecretCode(p);
    }
    const int blacks = s.BlackPegCount - before.black;
    const int whites = s.WhitePegCount - before.white;
    if (blacks < 0 || whites < 0 || blacks + whites > PositionCount || (blacks == PositionCount) != guessed) {
        return "row " + std::to_string(before.row) + " got " + std::to_string(blacks) + " black and " +
               std::to_string(whites) + " white score pegs";
    }
    if (guessed) {
        if (!s.GameOver || !m_boxes.shownOnly(WinPrompt, MsgBoxButtons::OK)) {
            return "the code was guessed but the game was not won";
        }
        ++m_totals.wins;
        return checkCodeShown();
    }
    if (before.row == RowCount) {
        if (!s.GameOver || m_boxes.shown.size() != 1 || m_boxes.shows(WinPrompt)) {
            return "the sixth row missed but the game was not lost";
        }
        ++m_totals.losses;
        return checkCodeShown();
    }
    if (s.GameOver || s.CurrentRow != before.row + 1 || !m_boxes.shown.empty()) {
        return "after scoring row " + std::to_string(before.row) + " row " + std::to_string(s.CurrentRow) +
               " is current";
    }
    return {};
}

std::string EventCheck::checkCodeShown()
{
    const auto images = m_window.clientArea().findChildren<ImageControl*>();
    for (int i = 1; i <= CodeLength; ++i) {
        const Place place = geometry::HolePlace(i, geometry::RevealRow);
        const QString color = QString::fromStdString(m_window.state().SecretCode(i));
        const bool shown = std::any_of(images.begin(), images.end(), [&](const ImageControl* image) {
            return image->isVisible() && image->Index() != 0 && image->Tag() == color && image->Left() == place.Left &&
                   image->Top() == place.Top;
        });
        if (!shown) {
            return "code position " + std::to_string(i) + " (" + m_window.state().SecretCode(i) +
                   ") is not shown above the board";
        }
    }
    return {};
}

} // namespace pegvault::soak

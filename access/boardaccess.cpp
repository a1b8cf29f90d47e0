// Play by keys and by ear, following the board window as its listener.
#include "boardaccess.h"

#include "announcer.h"
#include "board/formmain.h"
#include "board/forms/focusframe.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/surface.h"
#include "board/forms/twips.h"
#include "board/geometry.h"
#include "board/pegboard.h"
#include "boardaccessible.h"
#include "boardkeys.h"
#include "boardnames.h"
#include "holespot.h"
#include "scorereadout.h"

#include <QPushButton>
#include <QSet>

namespace pegvault {

using forms::ImageControl;

std::unique_ptr<BoardListener> BoardAccess::create(FormMain& window) { return std::make_unique<BoardAccess>(window); }

BoardAccess::BoardAccess(FormMain& window)
    : m_window(window),
      m_frame(new forms::FocusFrame(&window.clientArea(), window.scale())),
      m_names(std::make_unique<BoardNames>(window)),
      m_announcer(std::make_unique<Announcer>(window, window.clientArea(), window.scale(), window.state(), *m_names)),
      m_keys(std::make_unique<BoardKeys>(window.state(), window.pegs(), window.drag(), *m_announcer, *m_frame))
{
    m_frame->setObjectName(QStringLiteral("HoleFrame"));
    BoardAccessible::attach(
        window.clientArea(), [this] { return accessibleOrder(); },
        [this](const QWidget& part) { return readingLine(part); });
    m_keys->watch(window.getScoresButton(), window.startButton());
}

BoardAccess::~BoardAccess() { BoardAccessible::detach(m_window.clientArea()); }

void BoardAccess::newGame(const QString& level)
{
    m_announcer->newGame(level);
    m_keys->newGame();
}

void BoardAccess::boardCleared()
{
    for (ScoreReadout*& score : m_scores) {
        delete score;
        score = nullptr;
    }
}

void BoardAccess::scored(std::int16_t row, std::int16_t black, std::int16_t white)
{
    delete m_scores.at(row - 1);
    m_scores.at(row - 1) = new ScoreReadout(&m_window.clientArea(), m_window.scale(), row, black, white);
    m_announcer->scored(black, white);
}

void BoardAccess::currentRow(std::int16_t /*row*/)
{
    m_announcer->currentRow();
    m_keys->selectFirstHole();
}

void BoardAccess::codeShown() { m_announcer->codeShown(); }

void BoardAccess::gameOver() { m_announcer->gameOver(); }

void BoardAccess::rowNotFull() { m_announcer->rowNotFull(); }

void BoardAccess::dragBegun() { m_names->nameAll(); }

void BoardAccess::actionFinished() { m_announcer->sendPendingNews(); }

QString BoardAccess::takeMessageBoxDescription(const QString& text)
{
    return m_announcer->takeMessageBoxDescription(text);
}

// Row by row: its number, its holes (the pegs in them and the empty holes
// of the current row) and its score; then the code once shown; then the
// rest in the order they were made. The score pegs are left out: the score
// says them.
QList<QWidget*> BoardAccess::accessibleOrder() const
{
    QList<QWidget*> order;
    QSet<QWidget*> left;
    const PegBoard& pegs = m_window.pegs();
    for (int r = 1; r <= RowCount; ++r) {
        order << &m_window.rowLabel(r) << rowHoles(r);
        if (m_scores.at(r - 1) != nullptr) {
            order << m_scores.at(r - 1);
        }
        for (ImageControl* peg : pegs.rowScorePegs(r)) {
            left << peg;
        }
    }
    for (ImageControl* peg : pegs.revealedPegs()) {
        order << peg;
    }
    left += QSet<QWidget*>(order.cbegin(), order.cend());
    for (QObject* child : m_window.clientArea().children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && widget != m_frame && qobject_cast<HoleSpot*>(widget) == nullptr &&
            !left.contains(widget)) {
            order << widget;
        }
    }
    return order;
}

// A row's number, the pegs in its holes, its holes and its score stand
// from the top of the row's pegs down to the row's lower line. The palette
// pegs, the buttons and the score templates beside the rows stand at a
// row's middle, between two rows or near them, and a review of the window
// would read them on a row's line if the row stood just where they do.
QRect BoardAccess::readingLine(const QWidget& part) const
{
    for (int r = 1; r <= RowCount; ++r) {
        const QList<QWidget*> row = QList<QWidget*>{&m_window.rowLabel(r), m_scores.at(r - 1)} + rowHoles(r);
        if (row.contains(&part)) {
            const geometry::Box band = geometry::scoreBox(r);
            const double top = geometry::HolePlace(1, r).Top;
            return m_window.scale().pixelRect(band.Left, top, band.Width, band.Top + band.Height - top);
        }
    }
    return {};
}

QList<QWidget*> BoardAccess::rowHoles(int row) const
{
    const GameState& state = m_window.state();
    QList<QWidget*> holes;
    for (std::int16_t p = 1; p <= PositionCount; ++p) {
        const BoardCell& cell = state.Board(row, p);
        const auto color = colorNamed(cell.Color);
        ImageControl* peg = color ? m_window.pegs().images(*color)(cell.PegIndex) : nullptr;
        if (peg != nullptr) {
            holes << peg;
        }
        if (row == state.CurrentRow) {
            holes << m_announcer->holeSpots(p);
        }
    }
    return holes;
}

} // namespace pegvault

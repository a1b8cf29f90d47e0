// The board's keys: pegs placed, selected and taken out without a mouse.
#include "boardkeys.h"

#include "announcer.h"
#include "board/forms/dragcontroller.h"
#include "board/forms/focusframe.h"
#include "board/forms/imagecontrol.h"
#include "board/geometry.h"
#include "board/pegboard.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace pegvault {

namespace {

// Held with one of these, a key means something else (menus, the desktop).
constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

BoardKeys::BoardKeys(const GameState& state, PegBoard& pegs, forms::DragController& drag, Announcer& announcer,
                     forms::FocusFrame& frame)
    : m_state(state),
      m_pegs(pegs),
      m_drag(drag),
      m_announcer(announcer),
      m_frame(frame)
{
}

void BoardKeys::watch(QAbstractButton& getScores, QAbstractButton& start)
{
    getScores.installEventFilter(this);
    start.installEventFilter(this);
}

void BoardKeys::selectFirstHole()
{
    m_selected = 1;
    if (m_frame.isVisible()) {
        showFrame();
    }
    m_announcer.holeSelected(m_selected);
}

void BoardKeys::newGame()
{
    m_frame.hide();
    selectFirstHole();
}

bool BoardKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (m_drag.dragging() && keyDoesSomething(key)) {
        m_drag.abandon();
    }
    if ((key.modifiers() & CommandModifiers) != 0) {
        return false;
    }
    if (event->type() == QEvent::KeyRelease) {
        return release(watched, key);
    }
    return press(watched, key) || handleBoardKey(key);
}

// Return and Enter press the focused button once per stroke, when the key
// is let go, as Space does (a screen reader has said the key by then, and
// does not cut short what the press brings); Space is the button's own.
bool BoardKeys::press(QObject* watched, const QKeyEvent& key)
{
    if (!pressesButton(key.key())) {
        return false;
    }
    if (!key.isAutoRepeat()) {
        m_pressed = watched;
    }
    return true;
}

bool BoardKeys::pressesButton(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

bool BoardKeys::release(QObject* watched, const QKeyEvent& key)
{
    if (!pressesButton(key.key())) {
        return false;
    }
    if (!key.isAutoRepeat() && m_pressed == watched) {
        m_pressed = nullptr;
        if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
            button->click();
        }
    }
    return true;
}

bool BoardKeys::keyDoesSomething(const QKeyEvent& key) const
{
    const int k = key.key();
    // The focused button takes the space bar whatever is held with it.
    if (k == Qt::Key_Space) {
        return true;
    }
    if ((key.modifiers() & CommandModifiers) != 0) {
        return false;
    }
    switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Escape:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    default: return k >= Qt::Key_1 && k < Qt::Key_1 + m_state.ColorCount;
    }
}

bool BoardKeys::handleBoardKey(const QKeyEvent& key)
{
    const int k = key.key();
    const bool colorKey = k >= Qt::Key_1 && k < Qt::Key_1 + ColorTotal;
    if (!colorKey && k != Qt::Key_Left && k != Qt::Key_Right && k != Qt::Key_Backspace && k != Qt::Key_Delete) {
        return false;
    }
    showFrame();
    if (colorKey) {
        putPeg(k - Qt::Key_0);
    } else if (k == Qt::Key_Left) {
        select(std::int16_t(std::max(1, m_selected - 1)));
    } else if (k == Qt::Key_Right) {
        select(std::int16_t(std::min<int>(PositionCount, m_selected + 1)));
    } else {
        takeOut(k == Qt::Key_Backspace);
    }
    m_announcer.sendPendingNews();
    return true;
}

void BoardKeys::select(std::int16_t position)
{
    m_selected = position;
    showFrame();
    m_announcer.holeSelected(position);
}

bool BoardKeys::holeFilled(std::int16_t position) const
{
    return !m_state.Board(m_state.CurrentRow, position).Color.empty();
}

void BoardKeys::putPeg(int number)
{
    switch (m_pegs.dropNewPeg(colorOfNumber(number), m_selected)) {
    case DropResult::Placed: break;
    case DropResult::HoleTaken: m_announcer.holeTaken(m_selected); return;
    case DropResult::ColorNotInPlay: m_announcer.colorNotInPlay(); return;
    case DropResult::GameOver: m_announcer.gameOver(); return;
    case DropResult::Refused: return;
    }
    // The next empty hole on the right, else the first empty one.
    for (const int from : {m_selected + 1, 1}) {
        for (int p = from; p <= PositionCount; ++p) {
            if (!holeFilled(std::int16_t(p))) {
                select(std::int16_t(p));
                return;
            }
        }
    }
}

// Backspace takes out the nearest peg on the left when the selected hole
// is empty, and selects its hole.
void BoardKeys::takeOut(bool backspace)
{
    std::int16_t hole = m_selected;
    while (backspace && hole > 1 && !holeFilled(hole)) {
        --hole;
    }
    switch (m_pegs.dropOffBoard(hole)) {
    case TakeOutResult::TakenOut:
        if (hole != m_selected) {
            select(hole);
        }
        break;
    case TakeOutResult::HoleEmpty: m_announcer.nothingToTakeOut(); break;
    case TakeOutResult::GameOver: m_announcer.gameOver(); break;
    }
}

void BoardKeys::showFrame()
{
    const geometry::Box band = geometry::holeBand(m_selected, m_state.CurrentRow);
    m_frame.surround(band.Left, band.Top, band.Width, band.Height);
    m_frame.raise();
    m_frame.show();
}

} // namespace pegvault

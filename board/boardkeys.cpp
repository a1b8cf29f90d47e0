#include "boardkeys.h"

#include "announcer.h"
#include "board/forms/dragcontroller.h"
#include "board/forms/focusframe.h"
#include "board/forms/imagecontrol.h"
#include "geometry.h"
#include "pegboard.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace pegvault {

namespace {

// Held with one of these, a key means something else (menus, the desktop).
constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

} // namespace

BoardKeys::BoardKeys(GameState& state, PegBoard& pegs, forms::DragController& drag, Announcer& announcer,
                     forms::FocusFrame& frame)
    : m_state(state),
      m_pegs(pegs),
      m_drag(drag),
      m_announcer(announcer),
      m_frame(frame)
{
}

void BoardKeys::watch(QAbstractButton& button) { button.installEventFilter(this); }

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
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (m_drag.dragging() && acts(key)) {
        m_drag.abandon();
    }
    if ((key.modifiers() & CommandModifiers) != 0) {
        return false;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        // Pressed once per stroke, as Space does.
        if (!key.isAutoRepeat()) {
            static_cast<QAbstractButton*>(watched)->click();
        }
        return true;
    }
    return boardKey(key);
}

bool BoardKeys::acts(const QKeyEvent& key) const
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

bool BoardKeys::boardKey(const QKeyEvent& key)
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
    m_announcer.tell();
    return true;
}

void BoardKeys::select(std::int16_t position)
{
    m_selected = position;
    showFrame();
    m_announcer.holeSelected(position);
}

bool BoardKeys::filled(std::int16_t position) const
{
    return !m_state.Board(m_state.CurrentRow, position).Color.empty();
}

void BoardKeys::putPeg(int number)
{
    if (number > m_state.ColorCount) {
        return;
    }
    const bool wasEmpty = !filled(m_selected);
    m_pegs.dropNewPeg(colorOfNumber(number), m_selected);
    if (!wasEmpty || !filled(m_selected)) {
        return;
    }
    // The next empty hole on the right, else the first empty one.
    for (const int from : {m_selected + 1, 1}) {
        for (int p = from; p <= PositionCount; ++p) {
            if (!filled(std::int16_t(p))) {
                select(std::int16_t(p));
                return;
            }
        }
    }
}

void BoardKeys::takeOut(bool backspace)
{
    if (!filled(m_selected)) {
        if (!backspace) {
            return;
        }
        std::int16_t left = m_selected;
        while (left > 1 && !filled(left)) {
            --left;
        }
        if (!filled(left)) {
            return;
        }
        select(left);
    }
    m_pegs.dropOffBoard(m_selected);
}

void BoardKeys::showFrame()
{
    const geometry::Box band = geometry::holeBand(m_selected, m_state.CurrentRow);
    m_frame.surround(band.Left, band.Top, band.Width, band.Height);
    m_frame.raise();
    m_frame.show();
}

} // namespace pegvault

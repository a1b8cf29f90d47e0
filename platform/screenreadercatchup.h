// Platform: the active window and its focus told to a screen reader that Qt's bridge reaches late.
#pragma once

#include <QAccessible>
#include <QPointer>
#include <QWidget>

namespace pegvault::platform {

// Qt's accessibility bridge tells a screen reader that a window has become
// active, and where the keyboard focus is, only as each happens. A bridge
// that comes up after that (the desktop's accessibility bus answers it late
// on a busy machine, or the screen reader is started after the game) leaves
// the screen reader knowing of no window of the game's, and it says
// nothing. Once the bridge is up, this tells it that the window is active,
// if it is, and which of its widgets has the focus.
class ScreenReaderCatchUp : public QAccessible::ActivationObserver {
public:
    // For `window`, a top-level widget that outlives it.
    explicit ScreenReaderCatchUp(QWidget& window);
    ~ScreenReaderCatchUp() override;
    ScreenReaderCatchUp(const ScreenReaderCatchUp&) = delete;
    ScreenReaderCatchUp& operator=(const ScreenReaderCatchUp&) = delete;
    ScreenReaderCatchUp(ScreenReaderCatchUp&&) = delete;
    ScreenReaderCatchUp& operator=(ScreenReaderCatchUp&&) = delete;

    void accessibilityActiveChanged(bool active) override;

private:
    QPointer<QWidget> m_window;
};

} // namespace pegvault::platform

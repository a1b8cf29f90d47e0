// Platform: the room a window has on its screen, and the frame it is given.
#pragma once

#include <QObject>
#include <QSize>

class QScreen;
class QWidget;
class QWindow;

namespace pegvault::platform {

// The screen's free area in the pixels the window is measured in. Qt takes it
// from the window system, but GNOME's mutter, where it lays its monitors out
// in their own pixels (its way unless fractional scaling is on), tells a
// Wayland client a scaled monitor's size in the monitor's pixels: a 1600 x
// 960 monitor at scale 2 is told as 1600 x 960, not as the 800 x 480 that a
// window's pixels fill. There the free area is divided by the monitor's
// scale, as mutter's display configuration gives it.
QSize roomOn(const QScreen& screen);

// The frame to allow for around a window's contents: `estimate`, or the
// frame the window system tells of where that is larger. KWin draws the
// frame of a Wayland window itself and tells the window nothing of its size:
// there a title bar as high as KWin's is allowed for.
/* window may be nullptr: not made yet */
QSize frameAround(const QWindow* window, QSize estimate);

// mutter leaves a window whose size changes where it stood, and a Wayland
// window cannot move itself: one drawn anew for a screen of another room may
// hang over the screen's edge. There the window, shown, is mapped anew, for
// mutter to place it where it fits; elsewhere the window system keeps it on
// the screen (KWin), or the window moves itself (X11).
void placeAnew(QWidget& window);

// Tells of a change of the screens that Qt does not tell of: mutter's
// monitors changed (a new scale keeps the size Qt is told, as above).
class ScreenChanges : public QObject {
    Q_OBJECT

public:
    explicit ScreenChanges(QObject* parent);

signals:
    void changed();

private slots:
    void monitorsChanged();
};

} // namespace pegvault::platform

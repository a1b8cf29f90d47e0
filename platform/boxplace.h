// Platform: where a message box stands, by what the window system does with it.
#pragma once

#include <QString>
#include <QVersionNumber>

namespace pegvault::platform {

enum class BoxPlace {
    // A window of its own over the window that asked, as the platform shows it.
    OwnWindow,
    // The same, staying up after its answer until the answer has been acted
    // on: a box that follows takes the keyboard from it, not from the window.
    OwnWindowUntilActedOn,
    // The same, but answered, it stays on the screen until the window that
    // asked has the keyboard back.
    OwnWindowUntilTheKeyboardIsBack,
    // Drawn inside the window that asked, under a title of its own.
    InsideWindow,
};

// Weston fades a closed window out for about a second and gives the keyboard
// to no window meanwhile, so that the keys typed right after a box is
// answered are lost: there a box is drawn inside the window that asked.
// KWin sends keys to an answered box's window until it has taken in that the
// window went, and Qt's Wayland client drops the keys that come for a window
// it has let go: there the box stays until the window that asked has the
// keyboard.
// GNOME's mutter gives the keyboard back to the window the moment a box
// goes, and to the box that follows it only as that one maps, 10 to 20 ms
// later, so that a screen reader hears the window come back between the two
// boxes and the second box twice: there a box stays up until its answer has
// been acted on, from Qt 6.8 on (with Qt 6.4 and mutter 43, a box that goes
// that much later now and then loses a key typed right after its answer,
// as Qt 6.4's client does with KWin). Everywhere else (X11) it is a window
// of its own.
BoxPlace boxPlaceHere();

// The same choice for a Qt platform ("xcb", "wayland"), a compositor (as
// waylandCompositor() names it) and the version of Qt that runs.
BoxPlace boxPlaceOn(const QString& platform, const QString& compositor, const QVersionNumber& qt);

// The name of the program at the other end of the Wayland socket that the
// environment names ("weston", "mutter", "kwin_wayland"), or an empty string
// where there is none or it cannot be told (another user's, another
// namespace's, a socket handed over rather than named).
QString waylandCompositor();

// Whether that program is GNOME's compositor, bare or as GNOME Shell.
bool isMutter(const QString& compositor);

} // namespace pegvault::platform

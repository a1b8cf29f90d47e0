// Platform: where a message box stands, by what the window system does with it.
#pragma once

#include <QString>

namespace pegvault::platform {

enum class BoxPlace {
    // A window of its own over the window that asked, as the platform shows it.
    OwnWindow,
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
// keyboard. Everywhere else (X11, GNOME's mutter) it is a window of its own.
BoxPlace boxPlaceHere();

// The name of the program at the other end of the Wayland socket that the
// environment names ("weston", "mutter", "kwin_wayland"), or an empty string
// where there is none or it cannot be told (another user's, another
// namespace's, a socket handed over rather than named).
QString waylandCompositor();

} // namespace pegvault::platform

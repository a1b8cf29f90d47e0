// Platform: how spoken news reaches a screen reader, by what the Qt the game is built with offers.
#pragma once

#include <QString>

#include <memory>

class QWidget;

namespace pegvault::platform {

// Carries a message of a window to the screen reader, whatever the keyboard
// focus is on, and leaves the focus where it is; a widget the focus comes
// back to tells no old news. Where Qt sends announcements (6.8 on), the
// focused widget announces the message; where it does not, the message is
// a notification of the window's news bar. The words are the caller's.
class NewsCarrier {
public:
    // The carrier of this Qt, for messages of `window` (a top-level widget
    // that outlives it).
    static std::unique_ptr<NewsCarrier> make(QWidget& window);

    NewsCarrier() = default;
    virtual ~NewsCarrier() = default;
    NewsCarrier(const NewsCarrier&) = delete;
    NewsCarrier& operator=(const NewsCarrier&) = delete;

    // Speaks `message` now; while the window is away (a message box has just
    // closed, or the window is not yet shown), once the focus is back in it.
    // The same words again are said again.
    virtual void say(const QString& message) = 0;
    // A message kept for the window's return is not said after all: a
    // message box says it, or a new game makes it old.
    virtual void dropKept() = 0;
    // Whether the screen reader reads a message box's text by itself before
    // its description, however short the text is; where it does not, the
    // description is to carry the text too.
    virtual bool readsBoxText() const = 0;
};

} // namespace pegvault::platform

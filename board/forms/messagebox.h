// Forms: the modal message box.
#pragma once

#include "game/msgbox.h"
#include "platform/boxplace.h"

#include <QString>

#include <optional>

class QWidget;

namespace pegvault::forms {

// A modal box with a text, a title and OK or Yes/No buttons, and no icon.
// A carriage return in the text starts a new line. `heard` is what a screen
// reader says of the box before its buttons: its text, and whatever else
// has to be heard with it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MsgBoxResult show(QWidget* parent, const QString& prompt, MsgBoxButtons buttons, const QString& title,
                              const QString& heard) = 0;
};

// The real one, the platform's question to the player: waits until the
// player answers. Yes, or the only button, is the default button and has
// the focus when the box opens.
class QtMessageBox : public MessageBox {
public:
    // Without a place, the window system's own, asked when the first box shows.
    QtMessageBox() = default;
    explicit QtMessageBox(platform::BoxPlace place);

    MsgBoxResult show(QWidget* parent, const QString& prompt, MsgBoxButtons buttons, const QString& title,
                      const QString& heard) override;

private:
    std::optional<platform::BoxPlace> m_place;
};

} // namespace pegvault::forms

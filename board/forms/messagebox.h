#pragma once

#include <QString>

class QWidget;

namespace pegvault::forms {

enum class MsgBoxStyle { OK, YesNo };
enum class MsgBoxAnswer { OK, Yes, No };

// A modal box with a text, a title and OK or Yes/No buttons, and no icon.
// A carriage return in the text starts a new line. `heard` is what a screen
// reader says of the box before its buttons: its text, and whatever else
// has to be heard with it.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MsgBoxAnswer show(QWidget* parent, const QString& prompt, MsgBoxStyle style, const QString& title,
                              const QString& heard) = 0;
};

// The real one: waits until the player answers. Yes is the default button.
class QtMessageBox : public MessageBox {
public:
    MsgBoxAnswer show(QWidget* parent, const QString& prompt, MsgBoxStyle style, const QString& title,
                      const QString& heard) override;
};

} // namespace pegvault::forms

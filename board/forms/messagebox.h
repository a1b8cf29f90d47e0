#pragma once

#include <QString>

class QWidget;

namespace pegvault::forms {

enum class MsgBoxStyle { OK, YesNo };
enum class MsgBoxAnswer { OK, Yes, No };

// A modal box with a text, a title and OK or Yes/No buttons, and no icon.
// A carriage return in the text starts a new line.
class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MsgBoxAnswer show(QWidget* parent, const QString& prompt, MsgBoxStyle style, const QString& title) = 0;
};

// The real one: waits until the player answers. Yes is the default button.
class QtMessageBox : public MessageBox {
public:
    MsgBoxAnswer show(QWidget* parent, const QString& prompt, MsgBoxStyle style, const QString& title) override;
};

} // namespace pegvault::forms

// Forms: the message box that answers the moment its button's letter is typed.
#pragma once

#include <QMessageBox>

namespace pegvault::forms {

// Qt's box presses a button whose underlined letter is typed (Y for Yes) a
// tenth of a second later, to show it going down; keys typed in that time
// go to the box and are lost to the game. This one presses it at once, as
// Return does.
class AnswerBox : public QMessageBox {
    Q_OBJECT

public:
    AnswerBox(const QString& title, const QString& text, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace pegvault::forms

#include "messagebox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace pegvault::forms {

namespace {

// The box has no icon, and its buttons show their text only, whatever icons
// the desktop puts on standard buttons.
void showTextOnly(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
}

} // namespace

MsgBoxResult QtMessageBox::show(QWidget* parent, const QString& prompt, MsgBoxButtons buttons, const QString& title)
{
    QString text = prompt;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MsgBoxButtons::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        showTextOnly(box);
        box.exec();
        return MsgBoxResult::OK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    showTextOnly(box);
    return box.exec() == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
}

} // namespace pegvault::forms

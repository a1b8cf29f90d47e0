#include "messagebox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace pegvault::forms {

namespace {

// The box has no icon, and its buttons show their text only, whatever icons
// the desktop puts on standard buttons.
void ShowTextOnly(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
}

} // namespace

MsgBoxAnswer QtMessageBox::Show(QWidget* parent, const QString& prompt, MsgBoxStyle style, const QString& title)
{
    QString text = prompt;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (style == MsgBoxStyle::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        ShowTextOnly(box);
        box.exec();
        return MsgBoxAnswer::OK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    ShowTextOnly(box);
    return box.exec() == QMessageBox::Yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
}

} // namespace pegvault::forms

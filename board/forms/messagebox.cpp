#include "messagebox.h"

#include <QMessageBox>

namespace pegvault::forms {

MsgBoxAnswer QtMessageBox::Show(QWidget* parent, const QString& prompt, MsgBoxStyle style, const QString& title)
{
    QString text = prompt;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (style == MsgBoxStyle::OK) {
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
        return MsgBoxAnswer::OK;
    }
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No;
}

} // namespace pegvault::forms

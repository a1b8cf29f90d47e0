// Forms: the modal message box.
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

MsgBoxResult QtMessageBox::show(QWidget* parent, const QString& prompt, MsgBoxButtons buttons, const QString& title,
                                const QString& heard)
{
    QString text = prompt;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    // Screen readers say the box's title, then its description, then the
    // texts they find in it; a short text alone is not said at all.
    box.setAccessibleDescription(heard);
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

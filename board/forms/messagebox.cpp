// Forms: the modal message box.
#include "messagebox.h"

#include "platform/askplayer.h"

namespace pegvault::forms {

QtMessageBox::QtMessageBox(platform::BoxPlace place)
    : m_place(place)
{
}

MsgBoxResult QtMessageBox::show(QWidget* parent, const QString& prompt, MsgBoxButtons buttons, const QString& title,
                                const QString& heard)
{
    QString text = prompt;
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    platform::Question question{title, text, QMessageBox::Ok, QMessageBox::Ok, heard};
    if (buttons == MsgBoxButtons::YesNo) {
        question.buttons = QMessageBox::Yes | QMessageBox::No;
        question.defaultButton = QMessageBox::Yes;
    }
    if (!m_place) {
        m_place = platform::boxPlaceHere();
    }
    const QMessageBox::StandardButton answer = platform::askPlayer(parent, question, *m_place);
    if (buttons == MsgBoxButtons::OK) {
        return MsgBoxResult::OK;
    }
    return answer == QMessageBox::Yes ? MsgBoxResult::Yes : MsgBoxResult::No;
}

} // namespace pegvault::forms

// Forms: the message box that answers the moment its button's letter is typed.
#include "answerbox.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QKeySequence>

namespace pegvault::forms {

AnswerBox::AnswerBox(const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent)
{
}

void AnswerBox::keyPressEvent(QKeyEvent* event)
{
    const Qt::KeyboardModifiers chord = Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier;
    if ((event->modifiers() & chord) == 0 && !event->isAutoRepeat()) {
        for (QAbstractButton* button : buttons()) {
            const QKeySequence letter = button->shortcut();
            if (!letter.isEmpty() && letter[0].key() == event->key() && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QMessageBox::keyPressEvent(event);
}

} // namespace pegvault::forms

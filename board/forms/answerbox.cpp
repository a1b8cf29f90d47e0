// Forms: the message box that answers at once and passes on the keys typed after it.
#include "answerbox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QTimer>

namespace pegvault::forms {

AnswerBox::AnswerBox(const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent)
{
    // A button closes the box without done().
    connect(this, &QMessageBox::buttonClicked, this, &AnswerBox::hold);
}

void AnswerBox::done(int result)
{
    QMessageBox::done(result);
    hold();
}

void AnswerBox::hold()
{
    if (!m_holding) {
        m_holding = true;
        qApp->installEventFilter(this);
    }
}

void AnswerBox::passOnHeldKeys(QWidget* window)
{
    qApp->removeEventFilter(this);
    m_holding = false;
    if (m_held.isEmpty()) {
        return;
    }
    // Queued: the caller acts on the answer before the event loop comes back.
    QTimer::singleShot(0, qApp, [keys = std::exchange(m_held, {}), window = QPointer<QWidget>(window)] {
        for (const std::shared_ptr<QKeyEvent>& key : keys) {
            QWidget* target = window != nullptr ? window->focusWidget() : QApplication::focusWidget();
            if (target == nullptr) {
                target = window;
            }
            if (target != nullptr) {
                QApplication::sendEvent(target, key.get());
            }
        }
    });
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

bool AnswerBox::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_holding) {
        return QMessageBox::eventFilter(watched, event);
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // No shortcut acts before the answer has been acted on.
        event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        m_held.append(std::shared_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event)->clone()));
        return true;
    default: return QMessageBox::eventFilter(watched, event);
    }
}

} // namespace pegvault::forms

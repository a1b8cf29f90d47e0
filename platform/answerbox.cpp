// Platform: the message box that answers at once and passes on the keys typed after it.
#include "answerbox.h"

#include "focuswait.h"
#include "keyboardhandback.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include <utility>

namespace pegvault::platform {

AnswerBox::AnswerBox(const QString& title, const QString& text, QWidget* parent)
    : QMessageBox(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent)
{
    // A button closes the box without done(), after telling it was clicked.
    connect(this, &QMessageBox::buttonClicked, this, &AnswerBox::hold);
}

// The box hears no more keys while its widgets go.
AnswerBox::~AnswerBox() { qApp->removeEventFilter(this); }

void AnswerBox::done(int result)
{
    hold();
    QMessageBox::done(result);
}

QWidget* AnswerBox::stayingFor() const
{
    QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    const bool stays = m_staysUntilTheKeyboardIsBack && m_holding && !m_keyboardBack && owner != nullptr &&
                       isWindow() && isVisible() && windowHandle() != nullptr && owner->windowHandle() != nullptr;
    return stays ? owner : nullptr;
}

void AnswerBox::setVisible(bool visible)
{
    // Answered, a box that stays up is hidden only once it is let go.
    if (!visible && m_staysUp) {
        return;
    }
    QWidget* owner = visible ? nullptr : stayingFor();
    if (owner == nullptr) {
        QMessageBox::setVisible(visible);
    } else {
        stay(*owner);
    }
}

QMessageBox::StandardButton AnswerBox::askStayingUp()
{
    m_staysUp = true;
    setResult(0);
    QEventLoop answered;
    connect(this, &QDialog::finished, &answered, &QEventLoop::quit);
    show();
    answered.exec(QEventLoop::DialogExec);
    return QMessageBox::StandardButton(result());
}

void AnswerBox::stay(QWidget& window)
{
    if (!std::exchange(m_leaving, true)) {
        leaveOnceTheKeyboardIsBack(window);
    }
}

void AnswerBox::leaveOnceTheKeyboardIsBack(QWidget& window)
{
    QWindow* box = windowHandle();
    QWindow* handle = window.windowHandle();
    // Modal to itself alone, the box no longer keeps the window from the
    // keys the window system now sends it; Qt looks again at what blocks
    // the window when its transient parent is set.
    box->setModality(Qt::WindowModal);
    box->setTransientParent(nullptr);
    handle->setTransientParent(handle->transientParent());
    handle->requestActivate();
    onceFocused(*this, handle, [this] {
        m_keyboardBack = true;
        QMessageBox::setVisible(false);
    });
}

void AnswerBox::hold()
{
    if (!m_holding) {
        m_holding = true;
        qApp->installEventFilter(this);
        if (QWidget* owner = parentWidget(); owner != nullptr && isWindow()) {
            handKeyboardBack(*this, *owner->window());
        }
    }
}

void AnswerBox::handOverHeldKeys(std::unique_ptr<AnswerBox> box, QWidget* window)
{
    box->m_window = window;
    if (box->m_staysUp) {
        // From the event loop, once the caller has acted on the answer.
        AnswerBox* up = box.release();
        QTimer::singleShot(0, up, [up] { up->goOnceTheNextBoxHasTheKeyboard(); });
        return;
    }
    passOnOnceBack(std::move(box));
}

void AnswerBox::passOnOnceBack(std::unique_ptr<AnswerBox> box)
{
    const QWindow* handle = box->m_window != nullptr ? box->m_window->windowHandle() : nullptr;
    if (handle == nullptr || QGuiApplication::focusWindow() == handle) {
        // Queued: the caller acts on the answer before the event loop comes back.
        QTimer::singleShot(0, qApp, [keys = box->stopHolding(), window = box->m_window] { replay(keys, window); });
        return;
    }
    // Once the window has given the focus back to the widget that had it.
    AnswerBox* waiting = box.release();
    onceFocused(*waiting, handle, [waiting] {
        waiting->passOn();
        waiting->deleteLater();
    });
}

void AnswerBox::goOnceTheNextBoxHasTheKeyboard()
{
    const QWidget* next = QApplication::activeModalWidget();
    const auto go = [this] {
        m_staysUp = false;
        hide();
        // Deleted from the event loop, not in the middle of its own call.
        QTimer::singleShot(0, qApp, [gone = QPointer<AnswerBox>(this)] {
            if (gone != nullptr) {
                passOnOnceBack(std::unique_ptr<AnswerBox>(gone.data()));
            }
        });
    };
    if (next == nullptr || next == this || next->windowHandle() == nullptr) {
        go();
        return;
    }
    onceFocused(*this, next->windowHandle(), go);
}

AnswerBox::HeldKeys AnswerBox::stopHolding()
{
    m_holding = false;
    return std::exchange(m_held, {});
}

void AnswerBox::passOn() { replay(stopHolding(), m_window); }

void AnswerBox::replay(const HeldKeys& keys, const QPointer<QWidget>& window)
{
    for (const std::shared_ptr<QKeyEvent>& key : keys) {
        QWidget* to = QApplication::activeModalWidget();
        if (to == nullptr) {
            to = window;
        }
        QWidget* target = to != nullptr ? to->focusWidget() : QApplication::focusWidget();
        if (target == nullptr) {
            target = to;
        }
        if (target != nullptr) {
            QApplication::sendEvent(target, key.get());
        }
    }
}

bool AnswerBox::addressedHere(const QObject* watched) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return watched == windowHandle() || (widget != nullptr && widget->window() == this);
}

bool AnswerBox::anotherBoxShows(const QObject* watched, const QEvent& event) const
{
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return event.type() == QEvent::Show && widget != nullptr && widget != this && widget->isWindow() &&
           widget->isModal();
}

void AnswerBox::showEvent(QShowEvent* event)
{
    QMessageBox::showEvent(event);
    // Drawn inside another window, the box is not activated as a window of
    // its own is, and its default button does not take the focus by itself.
    if (!isWindow() && defaultButton() != nullptr) {
        defaultButton()->setFocus(Qt::ActiveWindowFocusReason);
    }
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
    // Qt closes an answered box's window, and a closed window is let go.
    if (event->type() == QEvent::Close && watched == windowHandle()) {
        if (m_staysUp) {
            // A box that stays up goes only once it is let go.
            event->ignore();
            return true;
        }
        if (QWidget* owner = stayingFor()) {
            event->ignore();
            stay(*owner);
            return true;
        }
    }
    if (m_holding && anotherBoxShows(watched, *event)) {
        // What was typed after the answer is for the box that comes next.
        QTimer::singleShot(0, this, [this] { passOn(); });
    }
    const QEvent::Type type = event->type();
    const bool key = type == QEvent::ShortcutOverride || type == QEvent::KeyPress || type == QEvent::KeyRelease;
    if (!key || (!m_holding && !addressedHere(watched))) {
        return QMessageBox::eventFilter(watched, event);
    }
    if (type == QEvent::ShortcutOverride) {
        // No shortcut acts before the answer has been acted on.
        event->accept();
        return true;
    }
    auto copy = std::shared_ptr<QKeyEvent>(static_cast<QKeyEvent*>(event)->clone());
    if (m_holding) {
        m_held.append(std::move(copy));
    } else {
        // Sent to the box by the window system after the held keys went on.
        replay({std::move(copy)}, m_window);
    }
    return true;
}

} // namespace pegvault::platform

// Platform: the message box that answers at once and passes on the keys typed after it.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QPointer>

#include <memory>

class QKeyEvent;

namespace pegvault::platform {

// Qt's box presses a button whose underlined letter is typed (Y for Yes) a
// tenth of a second later, to show it going down; this one presses it at
// once, as Return does. Keys typed right after the answer may reach the
// program in the same batch as the answer itself, before the answer has been
// acted on, or be sent to the box by the window system until it has given
// the keyboard back to the window: the box holds them from its answer on,
// and passes them on to the window once the answer has been acted on and
// the window has the keyboard again.
class AnswerBox : public QMessageBox {
    Q_OBJECT

public:
    AnswerBox(const QString& title, const QString& text, QWidget* parent);
    ~AnswerBox() override;
    AnswerBox(const AnswerBox&) = delete;
    AnswerBox& operator=(const AnswerBox&) = delete;

    void done(int result) override;
    void setVisible(bool visible) override;

    // Shows the box and waits for its answer, as exec() does, but the box
    // stays up after the answer, holding keys, until handOverHeldKeys() lets
    // it go: where a window system gives the keyboard back to the window the
    // moment a box goes, a box that follows at once then takes the keyboard
    // from this one, and the window never has it in between.
    QMessageBox::StandardButton askStayingUp();

    // Answered, the box stays on the screen until the window that asked has
    // the keyboard, rather than letting its window go at once: where the
    // window system sends keys to the box's window until it has taken in
    // that it went, and the keys that come for a window let go are lost.
    // Meanwhile the box no longer keeps that window from its keys (they are
    // held with the rest), and the window is asked to take the keyboard.
    void stayUntilTheKeyboardIsBack() { m_staysUntilTheKeyboardIsBack = true; }

    // Called once the box has been answered, before the answer is acted on.
    // The held keys go, from the event loop, to the widget that then has the
    // focus in `window` (or anywhere, without one). Keys the window system
    // sent to the box are lost if the box is gone when they are read: where
    // `window` does not have the keyboard yet, the box lives on, holding
    // keys, until it has (or, at the most, half a second), then deletes
    // itself; `window` owns it meanwhile. A box that stays up (askStayingUp)
    // goes once the answer has been acted on: when the event loop comes back
    // with no other box up, or once the box asked meanwhile has the keyboard.
    static void handOverHeldKeys(std::unique_ptr<AnswerBox> box, QWidget* window);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using HeldKeys = QList<std::shared_ptr<QKeyEvent>>;

    // From the answer on, before the box goes, keys are held.
    void hold();
    HeldKeys stopHolding();
    void passOn();
    static void passOnOnceBack(std::unique_ptr<AnswerBox> box);
    void goOnceTheNextBoxHasTheKeyboard();
    // Each key to the focus of the box that is up, or of `window`.
    static void replay(const HeldKeys& keys, const QPointer<QWidget>& window);
    bool addressedHere(const QObject* watched) const;
    bool anotherBoxShows(const QObject* watched, const QEvent& event) const;
    // The window that asked, where the box has to stay after its answer.
    QWidget* stayingFor() const;
    void leaveOnceTheKeyboardIsBack(QWidget& window);
    void stay(QWidget& window);

    QPointer<QWidget> m_window;
    bool m_holding = false;
    bool m_staysUp = false;
    bool m_staysUntilTheKeyboardIsBack = false;
    bool m_leaving = false;
    bool m_keyboardBack = false;
    HeldKeys m_held;
};

} // namespace pegvault::platform

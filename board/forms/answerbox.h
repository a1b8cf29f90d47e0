// Forms: the message box that answers at once and passes on the keys typed after it.
#pragma once

#include <QList>
#include <QMessageBox>

#include <memory>

class QKeyEvent;

namespace pegvault::forms {

// Qt's box presses a button whose underlined letter is typed (Y for Yes) a
// tenth of a second later, to show it going down; this one presses it at
// once, as Return does. Keys typed right after the answer may reach the
// program in the same batch as the answer itself, before the answer has been
// acted on: the box holds them from its answer on, and passes them on to the
// window once the answer has been acted on.
class AnswerBox : public QMessageBox {
    Q_OBJECT

public:
    AnswerBox(const QString& title, const QString& text, QWidget* parent);

    void done(int result) override;

    // Once the caller has acted on the answer, the held keys go to the
    // widget that then has the focus in `window` (or anywhere, without one).
    void passOnHeldKeys(QWidget* window);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // From the answer on, keys are held.
    void hold();

    bool m_holding = false;
    QList<std::shared_ptr<QKeyEvent>> m_held;
};

} // namespace pegvault::forms

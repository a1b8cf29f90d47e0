// Platform: a question put to the player in a modal box, and the answer.
#include "askplayer.h"

#include "answerbox.h"
#include "windowsheet.h"

#include <QAbstractButton>
#include <QLabel>

#include <memory>
#include <optional>
#include <utility>

namespace pegvault::platform {

namespace {

// The box has no icon, and its buttons show their text only, whatever icons
// the desktop puts on standard buttons.
void showTextOnly(QMessageBox& box)
{
    for (QAbstractButton* button : box.buttons()) {
        button->setIcon(QIcon());
    }
}

// A screen reader that has lost track of the focus (Orca 51 when a box opens
// right after another one closed) takes the box for what the player is on
// already: it says the title, but not the description, then only the texts
// in the box that take no focus. The text takes none (it is still selected
// with the mouse, and a click on it leaves the focus on the button), and
// says what the box says whenever that tells more than the text; otherwise
// it says itself, for the screen readers that read the text and the
// description both.
void heardInText(QMessageBox& box, const QString& heard)
{
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr) {
        return;
    }
    label->setFocusPolicy(Qt::NoFocus);
    if (heard.contains(box.text().simplified())) {
        label->setAccessibleName(heard);
    }
}

} // namespace

QMessageBox::StandardButton askPlayer(QWidget* parent, const Question& question, BoxPlace place)
{
    auto box = std::make_unique<AnswerBox>(question.title, question.text, parent);
    box->setTextFormat(Qt::PlainText);
    // The buttons are set before the box can first be shown: a box shown
    // without buttons makes an OK button of its own for Escape, which the
    // real buttons then delete.
    box->setStandardButtons(question.buttons);
    box->setDefaultButton(question.defaultButton);
    // Screen readers say the box's title, then its description, then the
    // texts they find in it; a short text alone is not said at all.
    box->setAccessibleDescription(question.heard);
    heardInText(*box, question.heard);
    if (place == BoxPlace::OwnWindowUntilTheKeyboardIsBack) {
        box->stayUntilTheKeyboardIsBack();
    }
    std::optional<WindowSheet> sheet;
    if (parent != nullptr && place == BoxPlace::InsideWindow) {
        sheet.emplace(*parent->window(), *box, question.title);
    }
    showTextOnly(*box);
    const auto answer =
        place == BoxPlace::OwnWindowUntilActedOn ? box->askStayingUp() : QMessageBox::StandardButton(box->exec());
    // The focus goes back to where it was in the window before the keys do.
    sheet.reset();
    AnswerBox::handOverHeldKeys(std::move(box), parent != nullptr ? parent->window() : nullptr);
    return answer;
}

} // namespace pegvault::platform

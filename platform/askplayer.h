// Platform: a question put to the player in a modal box, and the answer.
#pragma once

#include "platform/boxplace.h"

#include <QMessageBox>
#include <QString>

class QWidget;

namespace pegvault::platform {

struct Question {
    QString title;
    // Plain text; a line feed starts a new line.
    QString text;
    // Ok, or Yes and No.
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    // The default button, which has the focus when the box opens.
    QMessageBox::StandardButton defaultButton = QMessageBox::Ok;
    // What a screen reader says of the box before its buttons: its text,
    // and whatever else has to be heard with it.
    QString heard;
};

// Shows the question in a modal box with no icon over `parent` (a window
// of its own or drawn inside `parent`'s window, as `place` says) and waits
// until the player answers; returns the button that answered. Whatever the
// platform, the box opens with the focus on its default button, a button's
// underlined letter answers it at once, and the keys typed right after the
// answer reach `parent`'s window, in the order typed, once the answer has
// been acted on. A box that stays up until its answer is acted on
// (BoxPlace::OwnWindowUntilActedOn) is still on the screen when this
// returns; a box asked then takes the keyboard from it.
QMessageBox::StandardButton askPlayer(QWidget* parent, const Question& question, BoxPlace place = boxPlaceHere());

} // namespace pegvault::platform

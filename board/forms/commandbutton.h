// Forms: a command button placed in twips, grown about its centre where its text needs it.
#pragma once

#include <QPushButton>

namespace pegvault::forms {

class Scale;

// A command button placed in twips, in the platform's interface font, both
// at the window's scale, and placed anew when the scale changes. Where
// its text does not fit the designed box (a larger font), the button grows
// about the box's centre as far as its room allows; a text that fits leaves
// the box as it was designed.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    /* the box and its room in twips; the room contains the box */
    CommandButton(const QString& text, QWidget* parent, const Scale& scale, QRectF box, QRectF room);

protected:
    void changeEvent(QEvent* event) override;

private:
    void takeScale();
    void fitText();

    const Scale& m_scale;
    QRectF m_box;
    QRectF m_room;
};

} // namespace pegvault::forms

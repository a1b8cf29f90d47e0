// Forms: a command button placed in twips, grown about its centre where its text needs it.
#pragma once

#include <QPushButton>

namespace pegvault::forms {

class Scale;

// A command button placed in twips, in the platform's interface font, both
// at the window's scale, and placed anew when the scale changes. Where
// its text does not fit the designed box (a larger font), the button grows
// about the box's centre as far as its room allows, and breaks its text
// between words where even the room is too narrow for one line; a text that
// fits leaves the box as it was designed.
class CommandButton : public QPushButton {
    Q_OBJECT

public:
    /* the box and its room in twips; the room contains the box */
    CommandButton(const QString& text, QWidget* parent, const Scale& scale, QRectF box, QRectF room);

    // The text as it is drawn: its lines broken where the room is too narrow.
    const QString& shownText() const { return m_shown; }
    // The size the style asks for the text as it is drawn.
    QSize sizeHint() const override;

protected:
    void changeEvent(QEvent* event) override;
    void initStyleOption(QStyleOptionButton* option) const override;

private:
    void takeScale();
    void fitText();
    /* the size the style asks for a button showing `shown` */
    QSize sizeFor(const QString& shown) const;

    const Scale& m_scale;
    QRectF m_box;
    QRectF m_room;
    QString m_shown;
    QSize m_needed;
};

} // namespace pegvault::forms

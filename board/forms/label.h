// Forms: a label, its caption's lines broken at carriage returns, grown where its text outgrows it.
#pragma once

#include "dropforwarder.h"

#include <QLabel>
#include <QRectF>

#include <optional>

namespace pegvault::forms {

class Scale;

// A label placed in twips, at the window's scale, and placed anew when the
// scale changes (its font is its owner's to set). A carriage return in its Caption starts a new
// line; the Caption itself keeps the carriage return.
//
// Given a room around it, a label whose text no longer fits its box (a
// larger font) grows about the box's centre inside that room, and breaks its
// lines between words when even the room is too narrow, and is drawn
// smaller when even the room is too small; a text that fits leaves the box
// as it was designed.
class Label : public QLabel, public DropForwarder {
    Q_OBJECT

public:
    Label(QWidget* parent, const Scale& scale, double left, double top, double width, double height);

    /* the place where the label stands now, in twips */
    double Left() const { return m_left; }
    double Top() const { return m_top; }
    const QString& Caption() const { return m_caption; }
    void setCaption(const QString& caption);
    bool FontItalic() const { return font().italic(); }
    void setFontItalic(bool italic);

    /* in twips; contains the label's design box */
    void setRoom(double left, double top, double width, double height);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void fitText();

    const Scale& m_scale;
    QRectF m_design;
    std::optional<QRectF> m_room;
    std::optional<QFont> m_drawnFont;
    double m_left;
    double m_top;
    QString m_caption;
};

} // namespace pegvault::forms

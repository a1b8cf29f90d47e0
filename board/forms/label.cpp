// Forms: a label, its caption's lines broken at carriage returns, grown where its text outgrows it.
#include "label.h"

#include "boxfortext.h"
#include "twips.h"

#include <QEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

namespace pegvault::forms {

namespace {

// Whether `text`, drawn in `font` into a box of `size` as a label draws it,
// shows whole: a line alone keeps its ink a pixel clear of the box's edges
// (a tall font's line is higher than its ink), more lines keep their lines
// inside the box. No text has nothing to hide, whatever its font.
bool showsWhole(const QFont& font, QSize size, int flags, const QString& text)
{
    if (text.isEmpty()) {
        return true;
    }
    const QFontMetrics metrics(font);
    const QRect box(QPoint(0, 0), size);
    const QRect laid = metrics.boundingRect(box, flags, text);
    if (text.contains(QLatin1Char('\n')) || (flags & Qt::TextWordWrap) != 0) {
        return box.contains(laid);
    }
    const QRect ink = metrics.tightBoundingRect(text).translated(laid.left(), laid.top() + metrics.ascent());
    return box.adjusted(1, 1, -1, -1).contains(ink);
}

} // namespace

Label::Label(QWidget* parent, const Scale& scale, double left, double top, double width, double height)
    : QLabel(parent),
      m_scale(scale),
      m_design{left, top, width, height},
      m_left(left),
      m_top(top)
{
    setGeometry(m_scale.pixelRect(m_design));
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(false);
    connect(&m_scale, &Scale::changed, this, [this] {
        if (m_room) {
            fitText();
        } else {
            setGeometry(m_scale.pixelRect(m_design));
        }
    });
}

void Label::setCaption(const QString& caption)
{
    m_caption = caption;
    QString shown = caption;
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    setText(shown);
    fitText();
}

void Label::setFontItalic(bool italic)
{
    QFont changed = font();
    changed.setItalic(italic);
    setFont(changed);
}

void Label::setRoom(double left, double top, double width, double height)
{
    m_room = QRectF(left, top, width, height);
    fitText();
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitText();
    }
}

void Label::paintEvent(QPaintEvent* event)
{
    if (!m_drawnFont) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setFont(*m_drawnFont);
    const int flags = int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
}

void Label::fitText()
{
    if (!m_room) {
        return;
    }
    const QRect design = m_scale.pixelRect(m_design);
    const QRect room = m_scale.pixelRect(*m_room);
    const QFontMetrics metrics(font());
    const int flags = int(alignment());
    QSize needed = metrics.boundingRect(QRect(), flags, text()).size();
    const bool breaks = needed.width() > room.width();
    setWordWrap(breaks);
    if (breaks) {
        needed =
            metrics.boundingRect(QRect(0, 0, room.width(), QWIDGETSIZE_MAX), flags | Qt::TextWordWrap, text()).size();
    }
    const QRect box = boxForText(design, needed, room);
    setGeometry(box);
    // Where even the room is too small (a number taller than its row), the
    // text is drawn as large as the room allows; the font stays its owner's.
    m_drawnFont.reset();
    const int drawnFlags = flags | (breaks ? Qt::TextWordWrap : 0);
    if (!showsWhole(font(), box.size(), drawnFlags, text())) {
        QFont smaller = font();
        for (int pixels = QFontInfo(font()).pixelSize() - 1; pixels > 0; --pixels) {
            smaller.setPixelSize(pixels);
            if (showsWhole(smaller, box.size(), drawnFlags, text())) {
                break;
            }
        }
        m_drawnFont = smaller;
    }
    update();
    if (box == design) {
        m_left = m_design.x();
        m_top = m_design.y();
    } else {
        const QPointF corner = m_scale.toTwips(box.topLeft());
        m_left = corner.x();
        m_top = corner.y();
    }
}

} // namespace pegvault::forms

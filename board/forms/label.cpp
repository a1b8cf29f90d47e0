// Forms: a label, its caption's lines broken at carriage returns, grown where its text outgrows it.
#include "label.h"

#include "roomybox.h"
#include "twips.h"

#include <QEvent>
#include <QFontMetrics>

namespace pegvault::forms {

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
    const QRect box = roomyBox(design, needed, room);
    setGeometry(box);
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

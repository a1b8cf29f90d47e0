// Forms: a command button placed in twips, grown about its centre where its text needs it.
#include "commandbutton.h"

#include "roomybox.h"
#include "twips.h"

#include <QEvent>

#include <algorithm>

namespace pegvault::forms {

CommandButton::CommandButton(const QString& text, QWidget* parent, const Scale& scale, QRectF box, QRectF room)
    : QPushButton(text, parent),
      m_scale(scale),
      m_box(box),
      m_room(room)
{
    takeScale();
    connect(&m_scale, &Scale::changed, this, &CommandButton::takeScale);
}

// The window drawn smaller draws its buttons' text smaller by as much; at
// the design's scale the button keeps the font it inherits.
void CommandButton::takeScale()
{
    if (testAttribute(Qt::WA_SetFont)) {
        setFont(QFont());
    }
    const double factor = m_scale.factor();
    if (factor != 1.0) {
        QFont smaller = font();
        if (smaller.pointSizeF() > 0) {
            smaller.setPointSizeF(smaller.pointSizeF() * factor);
        } else {
            smaller.setPixelSize(std::max(1, qRound(smaller.pixelSize() * factor)));
        }
        setFont(smaller);
    }
    fitText();
}

void CommandButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        fitText();
    }
}

void CommandButton::fitText()
{
    setGeometry(roomyBox(m_scale.pixelRect(m_box), sizeHint(), m_scale.pixelRect(m_room)));
}

} // namespace pegvault::forms

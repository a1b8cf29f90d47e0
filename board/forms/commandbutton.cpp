// Forms: a command button placed in twips, grown about its centre where its text needs it.
#include "commandbutton.h"

#include "roomybox.h"
#include "twips.h"

#include <QEvent>

#include <algorithm>

namespace pegvault::forms {

CommandButton::CommandButton(const QString& text, QWidget* parent, QRectF box, QRectF room)
    : QPushButton(text, parent),
      m_box(box),
      m_room(room)
{
    // The window drawn smaller draws its buttons' text smaller by as much.
    if (boardScale() != 1.0) {
        QFont smaller = font();
        if (smaller.pointSizeF() > 0) {
            smaller.setPointSizeF(smaller.pointSizeF() * boardScale());
        } else {
            smaller.setPixelSize(std::max(1, qRound(smaller.pixelSize() * boardScale())));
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

void CommandButton::fitText() { setGeometry(roomyBox(pixelRect(m_box), sizeHint(), pixelRect(m_room))); }

} // namespace pegvault::forms

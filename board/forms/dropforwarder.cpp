// Forms: drops on a control handed to its drop handler.
#include "dropforwarder.h"

#include <utility>

namespace pegvault::forms {

void DropForwarder::onDragDrop(DragDropHandler handler) { m_dragDrop = std::move(handler); }

void DropForwarder::DragDrop(ImageControl& Source, float X, float Y)
{
    if (m_dragDrop) {
        m_dragDrop(Source, X, Y);
    }
}

} // namespace pegvault::forms

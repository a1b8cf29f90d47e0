// Forms: drops on a control handed to its drop handler.
#pragma once

#include "droptarget.h"

#include <functional>

namespace pegvault::forms {

// A drop target that hands every drop on to the handler it is given, and
// lets drops fall through to nothing while it has none.
class DropForwarder : public DropTarget {
public:
    using DragDropHandler = std::function<void(ImageControl& Source, float X, float Y)>;

    void onDragDrop(DragDropHandler handler);
    void DragDrop(ImageControl& Source, float X, float Y) override;

private:
    DragDropHandler m_dragDrop;
};

} // namespace pegvault::forms

// Forms: a control that takes drops.
#pragma once

namespace pegvault::forms {

class ImageControl;

// A control that takes drops. X and Y are twips from its own top-left corner.
class DropTarget {
public:
    virtual ~DropTarget() = default;
    virtual void DragDrop(ImageControl& Source, float X, float Y) = 0;
};

} // namespace pegvault::forms

// Forms: a control's accessible name, renamed only when it changes.
#pragma once

#include <QString>
#include <QWidget>

namespace pegvault::forms {

// Qt tells the accessibility bus of every renaming, even to the name a
// widget has already, and a screen reader hears each one: a widget is
// renamed only when its name really changes.
inline void setAccessibleNameOnChange(QWidget& widget, const QString& name)
{
    if (widget.accessibleName() != name) {
        widget.setAccessibleName(name);
    }
}

} // namespace pegvault::forms

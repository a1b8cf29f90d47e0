// Forms: a widget's box kept in twips, placed anew whenever the window's scale changes.
#pragma once

#include <QRectF>

#include <optional>

class QWidget;

namespace pegvault::forms {

class Scale;

// Where a widget without a place of its own in twips (a frame, a spot a
// screen reader finds) stands: the box it was last given, in twips, by the
// scale of now, and again each time the scale changes. Held by the widget
// it places.
class TwipsPlace {
public:
    TwipsPlace(QWidget& widget, const Scale& scale);

    const Scale& scale() const { return m_scale; }
    /* twips: the box in twips */
    void set(const QRectF& twips);

private:
    void stand();

    QWidget& m_widget;
    const Scale& m_scale;
    std::optional<QRectF> m_box;
};

} // namespace pegvault::forms

#pragma once

#include "droptarget.h"

#include <QLabel>

#include <functional>

namespace pegvault::forms {

// A label placed in twips. A carriage return in its Caption starts a new
// line; the Caption itself keeps the carriage return.
class Label : public QLabel, public DropTarget {
    Q_OBJECT

public:
    using DragDropHandler = std::function<void(ImageControl& Source, float X, float Y)>;

    Label(QWidget* parent, double Left, double Top, double Width, double Height);

    double Left() const { return m_left; }
    double Top() const { return m_top; }
    const QString& Caption() const { return m_caption; }
    void SetCaption(const QString& caption);
    bool FontItalic() const { return font().italic(); }
    void SetFontItalic(bool italic);

    void OnDragDrop(DragDropHandler handler) { m_dragDrop = std::move(handler); }
    void DragDrop(ImageControl& Source, float X, float Y) override;

private:
    double m_left;
    double m_top;
    QString m_caption;
    DragDropHandler m_dragDrop;
};

} // namespace pegvault::forms

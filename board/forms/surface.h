#pragma once

#include "droptarget.h"

#include <QWidget>

#include <functional>
#include <vector>

namespace pegvault::forms {

// A straight line from (X1, Y1) to (X2, Y2), in twips; horizontal or vertical.
struct Line {
    double X1, Y1, X2, Y2;
};

// The window's own client area: it draws the lines and takes drops that no
// control above it takes.
class Surface : public QWidget, public DropTarget {
    Q_OBJECT

public:
    using DragDropHandler = std::function<void(ImageControl& Source, float X, float Y)>;

    explicit Surface(QWidget* parent = nullptr);

    void SetLines(std::vector<Line> lines);
    void OnDragDrop(DragDropHandler handler) { m_dragDrop = std::move(handler); }
    void DragDrop(ImageControl& Source, float X, float Y) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<Line> m_lines;
    DragDropHandler m_dragDrop;
};

} // namespace pegvault::forms

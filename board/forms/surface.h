// Forms: the client area, with its lines and its drops.
#pragma once

#include "dropforwarder.h"

#include <QWidget>

#include <vector>

namespace pegvault::forms {

// A straight line from (X1, Y1) to (X2, Y2), in twips; horizontal or vertical.
struct Line {
    double X1, Y1, X2, Y2;
};

class Scale;

// The window's own client area: it draws the lines, at the window's scale,
// and takes drops that no control above it takes.
class Surface : public QWidget, public DropForwarder {
    Q_OBJECT

public:
    Surface(QWidget* parent, const Scale& scale);

    void setLines(std::vector<Line> lines);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Scale& m_scale;
    std::vector<Line> m_lines;
};

} // namespace pegvault::forms

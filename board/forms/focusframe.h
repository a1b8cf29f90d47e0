// Forms: a thin frame around a place of the board.
#pragma once

#include "twipsplace.h"

#include <QWidget>

namespace pegvault::forms {

// A thin frame drawn just inside a box of the window, to show where the
// keyboard works. It paints nothing else and lets every mouse event through,
// so whatever lies under it is pressed and dropped on as before.
class FocusFrame : public QWidget {
    Q_OBJECT

public:
    FocusFrame(QWidget* parent, const Scale& scale);

    /* the box in twips; the frame stays hidden until shown */
    void surround(double left, double top, double width, double height);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TwipsPlace m_place;
};

} // namespace pegvault::forms

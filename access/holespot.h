// A hole of the current row as a screen reader finds it.
#pragma once

#include "board/forms/twipsplace.h"

#include <QWidget>

#include <cstdint>

namespace pegvault {

// One hole of the current row as a screen reader finds it: a named place
// over the hole that draws nothing, lets the mouse through and never takes
// the focus.
class HoleSpot : public QWidget {
    Q_OBJECT

public:
    /* 1 <= position <= 4 */
    HoleSpot(QWidget* surface, const forms::Scale& scale, std::int16_t position);

    std::int16_t position() const { return m_position; }

    // Over its hole of the row, named as the hole is now; the name is told
    // again only when it changes.
    /* 1 <= row <= 6 */
    void showInRow(std::int16_t row, const QString& name);

private:
    std::int16_t m_position;
    forms::TwipsPlace m_place;
};

} // namespace pegvault

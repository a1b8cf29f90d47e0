// A scored row's score as a screen reader reads it.
#pragma once

#include "board/forms/twipsplace.h"

#include <QWidget>

#include <cstdint>

namespace pegvault {

// The score of one scored row as a screen reader reads it, a score of
// nothing included. It lies across the row's score box, draws nothing and
// lets the mouse through to whatever is under it.
class ScoreReadout : public QWidget {
    Q_OBJECT

public:
    /* 1 <= row <= 6 */
    ScoreReadout(QWidget* surface, const forms::Scale& scale, std::int16_t row, std::int16_t black, std::int16_t white);

private:
    forms::TwipsPlace m_place;
};

} // namespace pegvault

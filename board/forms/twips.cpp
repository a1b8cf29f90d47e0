// Forms: the one mapping of twips to pixels, by the scale that fits a window to its screen.
#include "twips.h"

#include <algorithm>
#include <cmath>

namespace pegvault::forms {

namespace {

constexpr double ScaleSteps = 16;
constexpr double SmallestScale = 0.25;

} // namespace

void Scale::setFactor(double factor)
{
    if (factor == m_factor) {
        return;
    }
    m_factor = factor;
    emit changed();
}

double scaleToFit(QSize board, QSize fixed, QSize available)
{
    const QSize room = available - fixed;
    const double across = double(room.width()) / board.width();
    const double down = double(room.height()) / board.height();
    const double fit = std::min(across, down);
    if (fit >= 1.0) {
        return 1.0;
    }
    return std::max(SmallestScale, std::floor(fit * ScaleSteps) / ScaleSteps);
}

} // namespace pegvault::forms

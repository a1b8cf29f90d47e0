// A hole of the current row as a screen reader finds it.
#pragma once

#include <QWidget>

#include <cstdint>

namespace pegvault {

// One hole of the current row as a screen reader finds it: a named place
// over the hole that draws nothing, lets the mouse through and is never
// reached by Tab. Where a screen reader follows the keyboard focus alone,
// the board keys give it the focus, and what has just happened goes with it
// as its description.
class HoleSpot : public QWidget {
    Q_OBJECT

public:
    // A screen reader takes two objects of the same kind, name and place for
    // one: a second spot of a hole stands `inset` pixels inside the first.
    /* 1 <= position <= 4, inset >= 0 */
    HoleSpot(QWidget* surface, std::int16_t position, int inset);

    std::int16_t position() const { return m_position; }

    // Over its hole of the row, named as the hole is now; the name is told
    // again only when it changes.
    /* 1 <= row <= 6 */
    void stand(std::int16_t row, const QString& name);

private:
    std::int16_t m_position;
    int m_inset;
};

} // namespace pegvault

// What a screen reader finds on the board: pictures, texts, and the board read row by row.
#pragma once

#include <QAccessibleWidget>
#include <QList>
#include <QRect>

#include <functional>

namespace pegvault {

// What a screen reader finds on the board window: the client area lists its
// controls in the order the board is read (row by row, each row's label, the
// pegs in its holes and its score, then the revealed code, then the rest),
// pegs and the holes of the current row are pictures and each row's score is
// a text. A screen reader's review of the window reads it line by line from
// where things stand: each part of a row stands across the row's whole
// height, so that a row is one line, apart from the palette and the buttons
// beside it.
class BoardAccessible : public QAccessibleWidget {
public:
    using Order = std::function<QList<QWidget*>()>;
    // The band, in the client area's pixels, across which a control stands
    // for a screen reader; an empty one where it stands as it is drawn.
    using Line = std::function<QRect(const QWidget&)>;

    // Once per program, before the first window is made: a picture or text
    // a screen reader has met keeps what it was first found to be.
    static void install();
    // The client area's children are read in the order given until detach,
    // which the window calls before anything that the order reads is gone.
    static void attach(QWidget& surface, Order order, Line line);
    static void detach(QWidget& surface);

    explicit BoardAccessible(QWidget* surface);

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    /* the widgets' own order once detached */
    QList<QWidget*> children() const;
};

} // namespace pegvault

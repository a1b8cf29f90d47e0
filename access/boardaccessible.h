// What a screen reader finds on the board: pictures, texts, and the board read row by row.
#pragma once

#include <QAccessibleWidget>
#include <QList>

#include <functional>

namespace pegvault {

// What a screen reader finds on the board window: the client area lists its
// controls in the order the board is read (row by row, each row's label, the
// pegs in its holes and its score, then the revealed code, then the rest),
// pegs, score pegs and the holes of the current row are pictures and each
// row's score is a text.
class BoardAccessible : public QAccessibleWidget {
public:
    using Order = std::function<QList<QWidget*>()>;

    // Once per program, before the first window is made: a picture or text
    // a screen reader has met keeps what it was first found to be.
    static void install();
    // The client area's children are read in the order given until detach,
    // which comes before anything that the order reads is gone.
    static void attach(QWidget& surface, Order order);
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

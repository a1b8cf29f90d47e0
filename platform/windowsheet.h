// Platform: a box shown inside its window instead of as a window of its own.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class QFrame;

namespace pegvault::platform {

// Where the compositor fades a closed window out before it hands the keyboard
// back (Weston does, for about a second), keys typed right after a box is
// answered reach no window and are lost. A sheet keeps the box inside the
// window that asked, under a title of its own, so that the keyboard never
// leaves that window. While the sheet is up the rest of the window takes no
// input, and the window is told that it is blocked, as a box of its own
// would; when it goes, everything is given back and the focus returns to
// where it was, before the answer is acted on.
class WindowSheet : public QObject {
    Q_OBJECT

public:
    // window: a top-level widget; box: not yet shown, and shown by the caller.
    WindowSheet(QWidget& window, QWidget& box, const QString& title);
    ~WindowSheet() override;
    WindowSheet(const WindowSheet&) = delete;
    WindowSheet& operator=(const WindowSheet&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centre();

    QWidget& m_window;
    QWidget& m_box;
    QPointer<QWidget> m_focus;
    QWidget* m_boxParent;
    Qt::WindowFlags m_boxFlags;
    QList<QPointer<QWidget>> m_disabled;
    QWidget* m_cover;
    QFrame* m_sheet;
};

} // namespace pegvault::platform

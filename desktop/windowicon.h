// The window's icon, given once the first frame is drawn.
#pragma once

#include <QObject>
#include <QTimer>

class QWidget;

namespace pegvault {

// The application's icon on a window, given to it just after the window's
// first frame: reading the pictures and handing them to the desktop would
// otherwise hold up that frame. A window shown minimised, which draws no
// frame, gets it as it is shown. Lives as long as `window`, or until the
// icon is given.
class WindowIcon : public QObject {
    Q_OBJECT

public:
    static void giveAfterFirstFrame(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit WindowIcon(QWidget& window);
    void give();

    QWidget& m_window;
    QTimer m_afterFrame;
};

} // namespace pegvault

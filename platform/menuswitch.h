// Platform: Left and Right from one menu of the menu bar to the next.
#pragma once

#include <QObject>
#include <QPointer>

class QEvent;
class QMenu;
class QMenuBar;

namespace pegvault::platform {

// Left or Right in an open menu closes it and opens its neighbour on the
// bar. A compositor that hands the keyboard to a menu only with the next key
// (KWin) leaves the program without the keyboard the moment the first menu
// closes; Qt then takes the program for inactive and closes every menu, the
// neighbour just opened among them, and the bar highlights nothing. The
// neighbour closed so is opened again, once, its first entry current, as
// Right had opened it. Where the program stays active (X11, Weston, mutter)
// nothing is done. Watches the menus the bar has when it is made.
class MenuSwitch : public QObject {
    Q_OBJECT

public:
    explicit MenuSwitch(QMenuBar& bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void reopen(QMenu& menu);

    QMenuBar& m_bar;
    bool m_switching = false;
    QPointer<QMenu> m_opened;
};

} // namespace pegvault::platform

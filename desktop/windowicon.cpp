// The window's icon, given once the first frame is drawn.
#include "windowicon.h"

#include <QEvent>
#include <QIcon>
#include <QWidget>

#include <array>

namespace pegvault {

namespace {

// The application's installed icon; the same pictures are built in for a
// game that runs where it is not installed.
const QString AppIconName = QStringLiteral("org.pegvault.Pegvault");
constexpr std::array AppIconSizes{48, 64, 128, 256};

QIcon appIcon()
{
    QIcon builtIn;
    for (const int size : AppIconSizes) {
        builtIn.addFile(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(AppIconName), QSize(size, size));
    }
    return QIcon::fromTheme(AppIconName, builtIn);
}

} // namespace

void WindowIcon::giveAfterFirstFrame(QWidget& window) { new WindowIcon(window); }

WindowIcon::WindowIcon(QWidget& window)
    : QObject(&window),
      m_window(window)
{
    m_afterFrame.setSingleShot(true);
    connect(&m_afterFrame, &QTimer::timeout, this, &WindowIcon::give);
    m_window.installEventFilter(this);
}

bool WindowIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window) {
        return false;
    }
    // The paint of the top level starts the frame; the zero timer fires once
    // the whole frame has been handed to the platform.
    if (event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        m_afterFrame.start(0);
    } else if (event->type() == QEvent::Show && m_window.isMinimized()) {
        m_window.removeEventFilter(this);
        give();
    }
    return false;
}

void WindowIcon::give()
{
    m_window.setWindowIcon(appIcon());
    deleteLater();
}

} // namespace pegvault

// Platform: where a message box stands, by what the window system does with it.
#include "boxplace.h"

#include <QFile>
#include <QGuiApplication>
#include <QtGlobal>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

namespace pegvault::platform {

namespace {

QByteArray waylandSocketPath()
{
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = QByteArrayLiteral("wayland-0");
    }
    if (name.startsWith('/')) {
        return name;
    }
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    return runtime.isEmpty() ? QByteArray() : runtime + '/' + name;
}

// The process that listens on the socket: a connection of our own, closed
// at once, tells it.
pid_t listenerOf(const QByteArray& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof(address.sun_path)) {
        return 0;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return 0;
    }
    ucred peer{};
    socklen_t length = sizeof(peer);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket call takes any address
    const bool known = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 &&
                       ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0;
    ::close(fd);
    return known ? peer.pid : 0;
}

} // namespace

QString waylandCompositor()
{
    const pid_t pid = listenerOf(waylandSocketPath());
    if (pid <= 0) {
        return {};
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (!comm.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
}

bool isMutter(const QString& compositor)
{
    return compositor == QLatin1String("mutter") || compositor == QLatin1String("gnome-shell");
}

BoxPlace boxPlaceHere()
{
    const QString platform = QGuiApplication::platformName();
    return boxPlaceOn(platform, platform.startsWith(QLatin1String("wayland")) ? waylandCompositor() : QString(),
                      QVersionNumber::fromString(QString::fromLatin1(qVersion())));
}

BoxPlace boxPlaceOn(const QString& platform, const QString& compositor, const QVersionNumber& qt)
{
    if (!platform.startsWith(QLatin1String("wayland"))) {
        return BoxPlace::OwnWindow;
    }
    if (compositor == QLatin1String("weston")) {
        return BoxPlace::InsideWindow;
    }
    // A Plasma session's socket is KWin's wrapper's, "kwin_wayland_wrapper"
    // cut to the 15 letters a process name keeps.
    if (compositor.startsWith(QLatin1String("kwin_wayland"))) {
        return BoxPlace::OwnWindowUntilTheKeyboardIsBack;
    }
    if (isMutter(compositor) && qt >= QVersionNumber(6, 8)) {
        return BoxPlace::OwnWindowUntilActedOn;
    }
    return BoxPlace::OwnWindow;
}

} // namespace pegvault::platform

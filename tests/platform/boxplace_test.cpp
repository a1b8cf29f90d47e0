// Tests: where a message box stands: which compositor the game talks to.
#include "platform/boxplace.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>

#include <gtest/gtest.h>

using namespace pegvault::platform;

namespace {

// A socket in a folder of its own that this process listens on, as a
// compositor listens on its Wayland socket.
class ListeningSocket {
public:
    explicit ListeningSocket(const QByteArray& path)
        : m_fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket call takes any address
        m_listening =
            ::bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0 && ::listen(m_fd, 4) == 0;
    }
    ~ListeningSocket() { ::close(m_fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    bool listening() const { return m_listening; }

private:
    int m_fd;
    bool m_listening = false;
};

QString ownName()
{
    QFile comm(QStringLiteral("/proc/self/comm"));
    return comm.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(comm.readAll()).trimmed() : QString();
}

// The environment of one case, put back as it was afterwards.
class Environment {
public:
    Environment(const char* runtime, const char* display)
        : m_runtime(qgetenv("XDG_RUNTIME_DIR")),
          m_display(qgetenv("WAYLAND_DISPLAY"))
    {
        qputenv("XDG_RUNTIME_DIR", runtime);
        qputenv("WAYLAND_DISPLAY", display);
    }
    ~Environment()
    {
        restore("XDG_RUNTIME_DIR", m_runtime);
        restore("WAYLAND_DISPLAY", m_display);
    }
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    static void restore(const char* name, const QByteArray& value)
    {
        if (value.isNull()) {
            qunsetenv(name);
        } else {
            qputenv(name, value);
        }
    }

    QByteArray m_runtime;
    QByteArray m_display;
};

// The compositor is known by the program listening on the socket that the
// environment names, by its name in the runtime folder or by its whole
// path; a socket that nobody listens on, or none, names nobody.
TEST(WaylandCompositor, IsTheProgramListeningOnTheNamedSocket)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const QByteArray folder = QFile::encodeName(runtime.path());
    const ListeningSocket socket(folder + "/wayland-9");
    ASSERT_TRUE(socket.listening());
    const QByteArray whole = folder + "/wayland-9";
    struct Case {
        QByteArray runtime;
        QByteArray display;
        QString compositor;
    };
    const std::array cases{
        Case{folder, "wayland-9", ownName()},
        Case{"", whole, ownName()},
        Case{folder, "wayland-8", QString()},
        Case{"", "wayland-9", QString()},
    };
    for (const Case& c : cases) {
        const Environment environment(c.runtime.constData(), c.display.constData());
        EXPECT_EQ(waylandCompositor(), c.compositor) << c.runtime.constData() << " " << c.display.constData();
    }
}

// Weston draws a box inside the window, mutter (bare or as GNOME Shell)
// keeps a box up until its answer has been acted on from Qt 6.8 on, and
// every other window system shows the platform's own box.
TEST(BoxPlace, IsChosenByTheWindowSystemTheCompositorAndQt)
{
    struct Case {
        const char* platform;
        const char* compositor;
        QVersionNumber qt;
        BoxPlace place;
    };
    const QVersionNumber qt68(6, 8, 2);
    const std::array cases{
        Case{"xcb", "", qt68, BoxPlace::OwnWindow},
        Case{"xcb", "mutter", qt68, BoxPlace::OwnWindow},
        Case{"wayland", "weston", qt68, BoxPlace::InsideWindow},
        Case{"wayland", "weston", QVersionNumber(6, 4, 2), BoxPlace::InsideWindow},
        Case{"wayland", "mutter", qt68, BoxPlace::OwnWindowUntilActedOn},
        Case{"wayland", "gnome-shell", qt68, BoxPlace::OwnWindowUntilActedOn},
        Case{"wayland-egl", "mutter", QVersionNumber(6, 11), BoxPlace::OwnWindowUntilActedOn},
        Case{"wayland", "mutter", QVersionNumber(6, 4, 2), BoxPlace::OwnWindow},
        Case{"wayland", "kwin_wayland", qt68, BoxPlace::OwnWindowUntilTheKeyboardIsBack},
        Case{"wayland", "kwin_wayland_wr", qt68, BoxPlace::OwnWindowUntilTheKeyboardIsBack},
        Case{"wayland", "kwin_wayland", QVersionNumber(6, 4, 2), BoxPlace::OwnWindowUntilTheKeyboardIsBack},
        Case{"xcb", "kwin_wayland", qt68, BoxPlace::OwnWindow},
        Case{"wayland", "", qt68, BoxPlace::OwnWindow},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(boxPlaceOn(QString::fromLatin1(c.platform), QString::fromLatin1(c.compositor), c.qt), c.place)
            << c.platform << " " << c.compositor << " Qt " << c.qt.toString().toStdString();
    }
}

} // namespace

// Platform: the room a window has on its screen, and the frame it is given.
#include "screenroom.h"

#include "boxplace.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QVariantMap>
#include <QWidget>
#include <QWindow>

#include <optional>

namespace pegvault::platform {

namespace {

const QString DisplayConfig = QStringLiteral("org.gnome.Mutter.DisplayConfig");
const QString DisplayConfigPath = QStringLiteral("/org/gnome/Mutter/DisplayConfig");
// A question to mutter at a screen's change waits no longer than this.
constexpr int AnswerMostMs = 1000;
// GetCurrentState's layout mode where logical monitors are measured in the
// pixels of their modes.
constexpr uint PhysicalLayout = 2;
// The title bar that KWin 5.27 draws over a Wayland window with Plasma's own
// decoration (Breeze), measured on its virtual screen; Breeze draws no
// border at the sides or the bottom.
constexpr int KWinTitleBar = 37;

bool onWayland() { return QGuiApplication::platformName().startsWith(QLatin1String("wayland")); }

const QString& compositor()
{
    static const QString name = onWayland() ? waylandCompositor() : QString();
    return name;
}

bool onMutter() { return isMutter(compositor()); }

struct Monitor {
    QSize mode;
    double scale = 1.0;
};

// The connector's current mode and its logical monitor's scale, where
// mutter lays its monitors out in their own pixels.
std::optional<Monitor> physicalMonitor(const QString& connector)
{
    QDBusMessage ask = QDBusMessage::createMethodCall(DisplayConfig, DisplayConfigPath, DisplayConfig,
                                                      QStringLiteral("GetCurrentState"));
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, AnswerMostMs);
    const QList<QVariant> state = answer.arguments();
    if (answer.type() != QDBusMessage::ReplyMessage || state.size() != 4) {
        return std::nullopt;
    }
    if (qdbus_cast<QVariantMap>(state.at(3)).value(QStringLiteral("layout-mode")).toUInt() != PhysicalLayout) {
        return std::nullopt;
    }
    std::optional<Monitor> found;
    // a((ssss)a(siiddada{sv})a{sv}): each monitor, its modes, its properties
    const auto monitors = state.at(1).value<QDBusArgument>();
    monitors.beginArray();
    while (!monitors.atEnd()) {
        QString name;
        QString vendor;
        QString product;
        QString serial;
        QVariantMap properties;
        monitors.beginStructure();
        monitors.beginStructure();
        monitors >> name >> vendor >> product >> serial;
        monitors.endStructure();
        monitors.beginArray();
        while (!monitors.atEnd()) {
            QString id;
            int width = 0;
            int height = 0;
            double refresh = 0.0;
            double preferred = 0.0;
            QList<double> scales;
            QVariantMap modeProperties;
            monitors.beginStructure();
            monitors >> id >> width >> height >> refresh >> preferred >> scales >> modeProperties;
            monitors.endStructure();
            if (name == connector && modeProperties.value(QStringLiteral("is-current")).toBool()) {
                found = Monitor{QSize(width, height)};
            }
        }
        monitors.endArray();
        monitors >> properties;
        monitors.endStructure();
    }
    monitors.endArray();
    if (!found) {
        return std::nullopt;
    }
    // a(iiduba(ssss)a{sv}): each logical monitor, with the monitors it holds
    const auto logical = state.at(2).value<QDBusArgument>();
    logical.beginArray();
    while (!logical.atEnd()) {
        int x = 0;
        int y = 0;
        double scale = 1.0;
        uint transform = 0;
        bool primary = false;
        bool holds = false;
        QVariantMap properties;
        logical.beginStructure();
        logical >> x >> y >> scale >> transform >> primary;
        logical.beginArray();
        while (!logical.atEnd()) {
            QString name;
            QString vendor;
            QString product;
            QString serial;
            logical.beginStructure();
            logical >> name >> vendor >> product >> serial;
            logical.endStructure();
            holds = holds || name == connector;
        }
        logical.endArray();
        logical >> properties;
        logical.endStructure();
        if (holds) {
            found->scale = scale;
        }
    }
    logical.endArray();
    return found;
}

} // namespace

QSize roomOn(const QScreen& screen)
{
    const QSize free = screen.availableGeometry().size();
    if (!onMutter()) {
        return free;
    }
    const std::optional<Monitor> monitor = physicalMonitor(screen.name());
    // Only where mutter still tells the monitor's own pixels: a mutter that
    // tells the window's pixels needs nothing.
    const QSize told = screen.geometry().size();
    if (!monitor || monitor->scale <= 1.0 || (told != monitor->mode && told != monitor->mode.transposed())) {
        return free;
    }
    return {int(free.width() / monitor->scale), int(free.height() / monitor->scale)};
}

QSize frameAround(const QWindow* window, QSize estimate)
{
    const QMargins told = window != nullptr ? window->frameMargins() : QMargins();
    QSize frame = estimate.expandedTo(QSize(told.left() + told.right(), told.top() + told.bottom()));
    if (told.isNull() && compositor() == QLatin1String("kwin_wayland")) {
        frame = frame.expandedTo(QSize(0, KWinTitleBar));
    }
    return frame;
}

void placeAnew(QWidget& window)
{
    if (!onMutter() || !window.isVisible()) {
        return;
    }
    // Once the new size is drawn.
    QMetaObject::invokeMethod(
        &window,
        [&window] {
            if (window.isVisible()) {
                window.hide();
                window.show();
            }
        },
        Qt::QueuedConnection);
}

ScreenChanges::ScreenChanges(QObject* parent)
    : QObject(parent)
{
    if (onMutter()) {
        QDBusConnection::sessionBus().connect(DisplayConfig, DisplayConfigPath, DisplayConfig,
                                              QStringLiteral("MonitorsChanged"), this, SLOT(monitorsChanged()));
    }
}

void ScreenChanges::monitorsChanged() { emit changed(); }

} // namespace pegvault::platform

// Starting the window system, and the one line said when it cannot start.
#include "app/windowsystemstart.h"

#include "app/version.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pegvault {

const char* const WindowSystemStart::NoDisplay = "needs a graphical display (X11 or Wayland) and could not open one";
const char* const WindowSystemStart::UnknownPlatform = "knows no window system platform called";

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler earlierHandler = nullptr;
QList<HeldMessage> held;

// How Qt tells, platform by platform, why it could not start: it has no
// plugin of that name, or the plugin it has could not start; its last
// message lists the platforms there are.
constexpr QLatin1StringView PluginCategory("qt.qpa.plugin");
constexpr QLatin1StringView NotFound("Could not find the Qt platform plugin \"");
constexpr QLatin1StringView NotStarted("Could not load the Qt platform plugin \"");
constexpr QLatin1StringView Available("Available platform plugins are: ");

// The line the program prints when Qt could not start: the platforms asked
// for are unknown only when none of them was found.
QString couldNotStart(const QString& lastWord)
{
    QStringList unknown;
    bool found = false;
    for (const HeldMessage& message : std::as_const(held)) {
        if (QLatin1StringView(message.category) != PluginCategory) {
            continue;
        }
        if (message.text.startsWith(NotFound)) {
            unknown << message.text.mid(NotFound.size()).section(QLatin1Char('"'), 0, 0);
        } else if (message.text.startsWith(NotStarted)) {
            found = true;
        }
    }
    const QString program = QString::fromLatin1(ProgramName);
    if (unknown.isEmpty() || found) {
        return QStringLiteral("%1: %2").arg(program, QLatin1StringView(WindowSystemStart::NoDisplay));
    }
    QString line =
        QStringLiteral("%1: %2 '%3'")
            .arg(program, QLatin1StringView(WindowSystemStart::UnknownPlatform), unknown.join(QStringLiteral("', '")));
    const qsizetype at = lastWord.indexOf(Available);
    if (at >= 0) {
        const QString there = lastWord.mid(at + Available.size()).section(QLatin1Char('\n'), 0, 0);
        line += QStringLiteral(" (there are: %1)").arg(there.endsWith(QLatin1Char('.')) ? there.chopped(1) : there);
    }
    return line;
}

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        const QByteArray line = couldNotStart(text).toLocal8Bit();
        std::fprintf(stderr, "%s\n", line.constData());
        // Qt is half started: nothing of it is to be torn down.
        std::_Exit(1);
    }
    held.append({type, QByteArray(context.category), text});
}

} // namespace

WindowSystemStart::WindowSystemStart() { earlierHandler = qInstallMessageHandler(hold); }

WindowSystemStart::~WindowSystemStart() { finish(); }

void WindowSystemStart::finish()
{
    if (m_finished) {
        return;
    }
    m_finished = true;
    qInstallMessageHandler(earlierHandler);
    const QList<HeldMessage> messages = std::exchange(held, {});
    for (const HeldMessage& message : messages) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace pegvault

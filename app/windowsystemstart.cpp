// Starting the window system, and the one line said when there is none.
#include "app/windowsystemstart.h"

#include "app/version.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <utility>

namespace pegvault {

const char* const WindowSystemStart::NoDisplay = "needs a graphical display (X11 or Wayland) and could not open one";

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler earlierHandler = nullptr;
QList<HeldMessage> held;

void hold(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: %s\n", ProgramName, WindowSystemStart::NoDisplay);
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

// Test harness: Qt warnings a test provokes on purpose, kept quiet.
#include "tests/support/quietwarnings.h"

namespace pegvault::testing {

namespace {

QStringList quieted;
QtMessageHandler passOn = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg) {
        for (const QString& noise : std::as_const(quieted)) {
            if (message.contains(noise)) {
                return;
            }
        }
    }
    if (passOn != nullptr) {
        passOn(type, context, message);
    }
}

} // namespace

QuietWarnings::QuietWarnings(const QStringList& noise)
{
    quieted = noise;
    passOn = qInstallMessageHandler(filter);
}

QuietWarnings::~QuietWarnings()
{
    qInstallMessageHandler(passOn);
    passOn = nullptr;
    quieted.clear();
}

} // namespace pegvault::testing

// Test harness: the platform and screen the window tests run on.
#include "tests/support/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace pegvault::testing {

// The offscreen platform on one screen large enough for the window as designed at every scale the
// tests set (QT_SCALE_FACTOR up to 2).
void useOffscreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PEGVAULT_SCREENS_DIR "/large.json");
    }
}

} // namespace pegvault::testing

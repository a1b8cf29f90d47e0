#include "tests/support/platform.h"

#include <QByteArray>
#include <QtGlobal>

namespace pegvault::testing {

void useOffscreenUnlessTold()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

} // namespace pegvault::testing

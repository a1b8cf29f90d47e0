// Platform: how spoken news reaches a screen reader, by what the Qt the game is built with offers.
#include "newscarrier.h"

#include "announcementcarrier.h"
#include "newsbarcarrier.h"

#include <QtGlobal>

namespace pegvault::platform {

std::unique_ptr<NewsCarrier> NewsCarrier::make(QWidget& window)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return std::make_unique<AnnouncementCarrier>(window);
#else
    return std::make_unique<NewsBarCarrier>(window);
#endif
}

} // namespace pegvault::platform

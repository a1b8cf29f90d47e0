// Test harness: what the window has told a screen reader.
#include "tests/support/heard.h"

#include "access/announcer.h"
#include "access/boardaccess.h"
#include "board/formmain.h"
#include "tests/support/gestures.h"

namespace pegvault::testing {

std::vector<std::string> Heard::sinceLast()
{
    const Announcer& announcer = access(*m_window).announcer();
    if (m_seen != m_window.get()) {
        m_seen = m_window.get();
        m_count = 0;
    }
    if (announcer.toldCount() == m_count) {
        return {};
    }
    m_count = announcer.toldCount();
    return {announcer.lastTold().toStdString()};
}

} // namespace pegvault::testing

// Test harness: what the window has told a screen reader.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace pegvault {
class FormMain;
} // namespace pegvault

namespace pegvault::testing {

// What the window has told a screen reader, message by message, as the
// player hears it (whether the real screen reader speaks it is the
// end-to-end Orca test's to prove).
class Heard {
public:
    /* follows whichever window `window` holds */
    explicit Heard(const std::unique_ptr<FormMain>& window)
        : m_window(window)
    {
    }

    /* the message told since the last call, if any */
    std::vector<std::string> sinceLast();

private:
    const std::unique_ptr<FormMain>& m_window;
    const FormMain* m_seen = nullptr;
    std::size_t m_count = 0;
};

} // namespace pegvault::testing

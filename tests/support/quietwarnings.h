// Test harness: Qt warnings a test provokes on purpose, kept quiet.
#pragma once

#include <QStringList>

namespace pegvault::testing {

// While it lives, drops Qt warnings that contain any of `noise` (warnings a
// harness provokes on purpose, or that every window on a platform prints);
// other messages pass on to the handler installed before. One at a time.
class QuietWarnings {
public:
    explicit QuietWarnings(const QStringList& noise);
    ~QuietWarnings();
    QuietWarnings(const QuietWarnings&) = delete;
    QuietWarnings& operator=(const QuietWarnings&) = delete;
};

// The offscreen platform's "does not support propagateSizeHints()", printed
// for every window shown on it.
inline const QString OffscreenSizeHints = QStringLiteral("does not support propagateSizeHints");

// QTest's notice that a pointer event lies outside the window, where a
// harness means to put it.
inline const QString OutsideTargetWindow = QStringLiteral("occurs outside target window");

} // namespace pegvault::testing

// Tests: the window system's start and the line said when it fails.
#include "app/windowsystemstart.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

using pegvault::WindowSystemStart;

namespace {

Q_LOGGING_CATEGORY(lcStart, "pegvault.test.start")

QStringList heard;

void listen(QtMsgType /*type*/, const QMessageLogContext& context, const QString& text)
{
    heard.append(QString::fromLatin1(context.category) + QStringLiteral(": ") + text);
}

// Qt's own handler again after each test.
class WindowSystemStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        heard.clear();
        qInstallMessageHandler(listen);
    }
    void TearDown() override { qInstallMessageHandler(nullptr); }
};

Q_LOGGING_CATEGORY(lcPlugin, "qt.qpa.plugin")
Q_LOGGING_CATEGORY(lcXcb, "qt.qpa.xcb")

// As Qt words it when no platform could start, with the platforms there are.
constexpr const char* QtLastWord = "This application failed to start because no Qt platform plugin could be "
                                   "initialized. Reinstalling the application may fix this problem.\n\n"
                                   "Available platform plugins are: offscreen, xcb, wayland.\n";

// The whole of standard error, as a regular expression.
std::string wholeLine(const std::string& text)
{
    std::string line = "^pegvault: ";
    for (const char c : text) {
        if (std::string_view("()").find(c) != std::string_view::npos) {
            line += '\\';
        }
        line += c;
    }
    return line + "\n$";
}

TEST_F(WindowSystemStartTest, ACouldNotStartIsOnePlainLineAndStatusOne)
{
    struct Message {
        const QLoggingCategory& category;
        const char* text;
    };
    struct Case {
        const char* what;
        std::vector<Message> messages;
        std::string said;
    };
    const std::string noDisplay = WindowSystemStart::NoDisplay;
    const std::string unknown = WindowSystemStart::UnknownPlatform;
    const std::vector<Case> cases{
        {"no display",
         {{lcXcb(), "could not connect to display"},
          {lcPlugin(), R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"}},
         noDisplay},
        {"an unknown platform",
         {{lcPlugin(), R"(Could not find the Qt platform plugin "nosuch" in "")"}},
         unknown + " 'nosuch' (there are: offscreen, xcb, wayland)"},
        {"two unknown platforms",
         {{lcPlugin(), R"(Could not find the Qt platform plugin "nosuch" in "")"},
          {lcPlugin(), R"(Could not find the Qt platform plugin "other" in "")"}},
         unknown + " 'nosuch', 'other' (there are: offscreen, xcb, wayland)"},
        {"an unknown platform, and one that is there without a display",
         {{lcPlugin(), R"(Could not find the Qt platform plugin "nosuch" in "")"},
          {lcXcb(), "could not connect to display"},
          {lcPlugin(), R"(Could not load the Qt platform plugin "xcb" in "" even though it was found.)"}},
         noDisplay},
        {"the same words from elsewhere",
         {{lcStart(), R"(Could not find the Qt platform plugin "nosuch")"}},
         noDisplay},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EXIT(
            {
                WindowSystemStart start;
                for (const Message& message : c.messages) {
                    qCWarning(message.category, "%s", message.text);
                }
                qFatal("%s", QtLastWord);
            },
            ::testing::ExitedWithCode(1), wholeLine(c.said));
    }
}

TEST_F(WindowSystemStartTest, MessagesOfAStartThatWorksArePassedOnInOrder)
{
    WindowSystemStart start;
    qCWarning(lcStart, "first");
    qCInfo(lcStart, "second");
    EXPECT_TRUE(heard.isEmpty()) << heard.join(QLatin1Char('\n')).toStdString();

    start.finish();
    EXPECT_EQ(heard, QStringList({QStringLiteral("pegvault.test.start: first"),
                                  QStringLiteral("pegvault.test.start: second")}));
    qCWarning(lcStart, "after");
    EXPECT_EQ(heard.size(), 3);
}

TEST_F(WindowSystemStartTest, EndsWithItsScopeWhenNotFinished)
{
    {
        const WindowSystemStart start;
        qCWarning(lcStart, "held");
    }
    EXPECT_EQ(heard, QStringList(QStringLiteral("pegvault.test.start: held")));
}

} // namespace

#include "app/windowsystemstart.h"

#include <gtest/gtest.h>

#include <QLoggingCategory>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <string>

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

TEST_F(WindowSystemStartTest, ACouldNotStartIsOnePlainLineAndStatusOne)
{
    // The whole of standard error, as a regular expression.
    std::string line = std::string("^pegvault: ") + WindowSystemStart::NoDisplay + "\n$";
    for (std::size_t at = line.find_first_of("()"); at != std::string::npos; at = line.find_first_of("()", at + 2)) {
        line.insert(at, 1, '\\');
    }
    EXPECT_EXIT(
        {
            WindowSystemStart start;
            qCWarning(lcStart, "could not connect to display");
            qFatal("This application failed to start because no Qt platform plugin could be initialized.");
        },
        ::testing::ExitedWithCode(1), line);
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

// Test harness: the environment every window test runs in, and how much it may print.
#include "tests/support/testenvironment.h"

#include <QByteArray>
#include <QFileInfo>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace pegvault::testing {

namespace {

// What a shell or desktop session may export that changes how Qt draws, or
// where it looks for a screen, a theme, fonts or keys.
constexpr auto ShellsQt = std::to_array<const char*>({
    "QT_SCALE_FACTOR",
    "QT_SCREEN_SCALE_FACTORS",
    "QT_FONT_DPI",
    "QT_ENABLE_HIGHDPI_SCALING",
    "QT_USE_PHYSICAL_DPI",
    "QT_AUTO_SCREEN_SCALE_FACTOR",
    "QT_DEVICE_PIXEL_RATIO",
    "QT_SCALE_FACTOR_ROUNDING_POLICY",
    "QT_QPA_PLATFORMTHEME",
    "QT_QPA_FONTDIR",
    "QT_QPA_GENERIC_PLUGINS",
    "QT_STYLE_OVERRIDE",
    "QT_IM_MODULE",
    "XDG_SESSION_TYPE",
    "XDG_CURRENT_DESKTOP",
    "DESKTOP_SESSION",
    "WAYLAND_DISPLAY",
    "DISPLAY",
});

// The locale's categories, each of which overrides LANG.
constexpr auto LocaleCategories = std::to_array<const char*>({
    "LC_ALL",
    "LC_CTYPE",
    "LC_NUMERIC",
    "LC_TIME",
    "LC_COLLATE",
    "LC_MONETARY",
    "LC_MESSAGES",
    "LC_PAPER",
    "LC_NAME",
    "LC_ADDRESS",
    "LC_TELEPHONE",
    "LC_MEASUREMENT",
    "LC_IDENTIFICATION",
});

[[noreturn]] void refuse(const QByteArray& why)
{
    std::fprintf(stderr, "%s\n", why.constData());
    std::exit(2);
}

// What one test may print: a test that goes wrong in a loop over pixels or
// events says so in its first messages; the rest are counted, not printed.
constexpr int MessagesShown = 100;
constexpr int FailuresShown = 50;

int messagesThisTest = 0;
int messagesDropped = 0;
QtMessageHandler qtsOwn = nullptr;

void boundedMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtFatalMsg && messagesThisTest >= MessagesShown) {
        ++messagesDropped;
        return;
    }
    ++messagesThisTest;
    qtsOwn(type, context, message);
}

// gtest's own printer, with each test's failures after the first few
// counted instead of printed. Only the printing is bounded: every failure
// still fails its test.
class BoundedPrinter : public ::testing::TestEventListener {
public:
    explicit BoundedPrinter(::testing::TestEventListener* printer)
        : m_printer(printer)
    {
    }

    void OnTestProgramStart(const ::testing::UnitTest& unit) override { m_printer->OnTestProgramStart(unit); }
    void OnTestIterationStart(const ::testing::UnitTest& unit, int iteration) override
    {
        m_printer->OnTestIterationStart(unit, iteration);
    }
    void OnEnvironmentsSetUpStart(const ::testing::UnitTest& unit) override
    {
        m_printer->OnEnvironmentsSetUpStart(unit);
    }
    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest& unit) override { m_printer->OnEnvironmentsSetUpEnd(unit); }
    void OnTestSuiteStart(const ::testing::TestSuite& suite) override { m_printer->OnTestSuiteStart(suite); }
#ifndef GTEST_REMOVE_LEGACY_TEST_CASEAPI_
    void OnTestCaseStart(const ::testing::TestCase& suite) override { m_printer->OnTestCaseStart(suite); }
    void OnTestCaseEnd(const ::testing::TestCase& suite) override { m_printer->OnTestCaseEnd(suite); }
#endif
    void OnTestStart(const ::testing::TestInfo& test) override
    {
        m_failuresThisTest = 0;
        m_failuresDropped = 0;
        messagesThisTest = 0;
        messagesDropped = 0;
        m_printer->OnTestStart(test);
    }
    void OnTestDisabled(const ::testing::TestInfo& test) override { m_printer->OnTestDisabled(test); }
    void OnTestPartResult(const ::testing::TestPartResult& result) override
    {
        if (result.failed() && ++m_failuresThisTest > FailuresShown) {
            ++m_failuresDropped;
            return;
        }
        m_printer->OnTestPartResult(result);
    }
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (m_failuresDropped > 0) {
            std::printf("(%d more failures of this test not shown)\n", m_failuresDropped);
        }
        if (messagesDropped > 0) {
            std::printf("(%d more Qt messages of this test not shown)\n", messagesDropped);
        }
        std::fflush(stdout);
        m_printer->OnTestEnd(test);
    }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override { m_printer->OnTestSuiteEnd(suite); }
    void OnEnvironmentsTearDownStart(const ::testing::UnitTest& unit) override
    {
        m_printer->OnEnvironmentsTearDownStart(unit);
    }
    void OnEnvironmentsTearDownEnd(const ::testing::UnitTest& unit) override
    {
        m_printer->OnEnvironmentsTearDownEnd(unit);
    }
    void OnTestIterationEnd(const ::testing::UnitTest& unit, int iteration) override
    {
        m_printer->OnTestIterationEnd(unit, iteration);
    }
    void OnTestProgramEnd(const ::testing::UnitTest& unit) override { m_printer->OnTestProgramEnd(unit); }

private:
    std::unique_ptr<::testing::TestEventListener> m_printer;
    int m_failuresThisTest = 0;
    int m_failuresDropped = 0;
};

} // namespace

void boundTestOutput()
{
    qtsOwn = qInstallMessageHandler(boundedMessages);
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    ::testing::TestEventListener* printer = listeners.Release(listeners.default_result_printer());
    if (printer != nullptr) {
        listeners.Append(new BoundedPrinter(printer));
    }
}

double testScale()
{
    if (qEnvironmentVariableIsEmpty("PEGVAULT_TEST_SCALE")) {
        return 1.0;
    }
    bool ok = false;
    const double scale = qEnvironmentVariable("PEGVAULT_TEST_SCALE").toDouble(&ok);
    if (!ok || scale <= 0) {
        refuse("PEGVAULT_TEST_SCALE is not a scale: " + qgetenv("PEGVAULT_TEST_SCALE"));
    }
    return scale;
}

void setUpTestEnvironment(TestLanguage language)
{
    const QByteArray screen =
        qEnvironmentVariableIsEmpty("PEGVAULT_TEST_SCREEN") ? QByteArray("large") : qgetenv("PEGVAULT_TEST_SCREEN");
    const QByteArray screens = PEGVAULT_SCREENS_DIR "/" + screen + ".json";
    if (!QFileInfo::exists(QString::fromLocal8Bit(screens))) {
        refuse("PEGVAULT_TEST_SCREEN names no screen of the tests: " + screens + " is missing");
    }
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens);
    for (const char* variable : ShellsQt) {
        qunsetenv(variable);
    }
    const double scale = testScale();
    if (scale != 1.0) {
        qputenv("QT_SCALE_FACTOR", QByteArray::number(scale));
    }

    for (const char* variable : LocaleCategories) {
        qunsetenv(variable);
    }
    if (language == TestLanguage::English) {
        qputenv("LANG", "C.UTF-8");
        qunsetenv("LANGUAGE");
    }
    boundTestOutput();
}

} // namespace pegvault::testing

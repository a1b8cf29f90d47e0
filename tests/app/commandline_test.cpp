// Tests: the command line's answers and the options it takes.
#include "app/commandline.h"
#include "app/version.h"

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <string>
#include <vector>

using pegvault::CommandLine;

namespace {

// The program names itself before it reads its command line.
CommandLine parse(const std::vector<std::string>& options)
{
    QCoreApplication::setApplicationName(QStringLiteral("Pegvault"));
    QStringList arguments{QStringLiteral("pegvault")};
    for (const std::string& option : options) {
        arguments.append(QString::fromStdString(option));
    }
    return CommandLine(arguments);
}

struct Case {
    std::vector<std::string> options;
    CommandLine::Action action;
    std::string inText; // a part of what the program prints; empty: prints nothing
};

void PrintTo(const Case& c, std::ostream* os)
{
    for (const std::string& option : c.options) {
        *os << option << ' ';
    }
}

class CommandLineCases : public ::testing::TestWithParam<Case> {};

TEST_P(CommandLineCases, TellsWhatToDoAndWhatToPrint)
{
    const Case& c = GetParam();
    const CommandLine commandLine = parse(c.options);
    EXPECT_EQ(commandLine.action(), c.action);
    if (c.inText.empty()) {
        EXPECT_TRUE(commandLine.text().isEmpty()) << commandLine.text().toStdString();
    } else {
        EXPECT_TRUE(commandLine.text().contains(QString::fromStdString(c.inText))) << commandLine.text().toStdString();
    }
}

const std::string VersionLine = std::string("Pegvault ") + pegvault::Version + "\n";

INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineCases,
    ::testing::Values(
        Case{{}, CommandLine::Action::Play, ""},
        // Qt's own options, with their values, are left to QApplication.
        Case{{"-style", "fusion"}, CommandLine::Action::Play, ""},
        Case{{"-platform", "offscreen", "-reverse"}, CommandLine::Action::Play, ""},
        Case{{"--style=fusion", "-qwindowgeometry", "500x600+10+20"}, CommandLine::Action::Play, ""},
        Case{{"-display", ":1", "-name", "board", "-title", "Game"}, CommandLine::Action::Play, ""},
        Case{{"--help"}, CommandLine::Action::ShowHelp, "Usage: pegvault [options]\n"},
        Case{{"-h"}, CommandLine::Action::ShowHelp, "-v, --version"},
        Case{{"-style", "fusion", "--help"}, CommandLine::Action::ShowHelp, "Qt's standard options"},
        Case{{"--help"}, CommandLine::Action::ShowHelp, "--numbered-pegs  Shows on every coloured peg"},
        Case{{"--numbered-pegs"}, CommandLine::Action::Play, ""},
        Case{{"--numbered-pegs=yes"}, CommandLine::Action::Refuse, "Unexpected value after '--numbered-pegs'."},
        Case{{"--version"}, CommandLine::Action::ShowVersion, VersionLine},
        Case{{"-v", "-platform", "xcb"}, CommandLine::Action::ShowVersion, VersionLine},
        Case{{"--frobnicate"}, CommandLine::Action::Refuse, "pegvault: Unknown option 'frobnicate'."},
        Case{{"-fullscreen"}, CommandLine::Action::Refuse, "'fullscreen'"},
        Case{{"--version", "--colours"}, CommandLine::Action::Refuse, "'colours'"},
        // A Qt option without its value is refused here, before Qt would.
        Case{{"-style"}, CommandLine::Action::Refuse, "Missing value after '-style'."}));

// Qt's own options, as Qt 6.4, 6.8 and 6.11 take them out of the arguments
// (qcoreapplication.cpp, qguiapplication.cpp, qapplication.cpp and the xcb
// plugin's qxcbintegration.cpp), with their documented X11 forms. This table
// is how the game's list is kept complete: an option a new Qt takes is added
// here first, and the game refuses it until commandline.cpp lets it through.
struct QtOption {
    std::string name;
    std::string value; // empty: the option takes none
};

void PrintTo(const QtOption& qt, std::ostream* os) { *os << '-' << qt.name; }

const std::vector<QtOption> QtOwnOptions{
    {"qmljsdebugger", "port:3768"},
    {"platform", "offscreen"},
    {"platformpluginpath", "/usr/lib/plugins"},
    {"platformtheme", "gtk3"},
    {"plugin", "evdevkeyboard"},
    {"qwindowgeometry", "500x600+10+20"},
    {"qwindowicon", "pegvault"},
    {"qwindowtitle", "Game"},
    {"geometry", "500x600"},
    {"icon", "pegvault"},
    {"title", "Game"},
    {"reverse", ""},
    {"session", "1234_5678"},
    {"style", "fusion"},
    {"testability", ""},
    {"display", ":1"},
    {"name", "board"},
    {"visual", "0x21"},
    {"nograb", ""},
    {"dograb", ""},
    {"sync", ""},
    {"stylesheet", "board.qss"},
    {"widgetcount", ""},
    {"qdevel", ""},
    {"qdebug", ""},
};

class QtOptions : public ::testing::TestWithParam<QtOption> {};

TEST_P(QtOptions, IsLeftToQtInEachOfItsForms)
{
    const QtOption& qt = GetParam();
    std::vector<std::vector<std::string>> forms;
    for (const char* dashes : {"-", "--"}) {
        if (qt.value.empty()) {
            forms.push_back({std::string(dashes) + qt.name});
        } else {
            forms.push_back({std::string(dashes) + qt.name, qt.value});
            forms.push_back({std::string(dashes) + qt.name + "=" + qt.value});
        }
    }
    for (const std::vector<std::string>& form : forms) {
        const CommandLine commandLine = parse(form);
        EXPECT_EQ(commandLine.action(), CommandLine::Action::Play)
            << form.front() << ": " << commandLine.text().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Qt, QtOptions, ::testing::ValuesIn(QtOwnOptions),
                         [](const ::testing::TestParamInfo<QtOption>& info) { return info.param.name; });

TEST(CommandLine, HelpListsOnlyTheGamesOwnOptions)
{
    const QString help = parse({"--help"}).text();
    EXPECT_TRUE(help.contains(QStringLiteral("--help")));
    EXPECT_FALSE(help.contains(QStringLiteral("-platformtheme")));
    EXPECT_FALSE(help.contains(QStringLiteral("-stylesheet")));
}

TEST(CommandLine, NumberedPegsOnlyWhenAsked)
{
    const std::vector<std::pair<std::vector<std::string>, bool>> cases{
        {{}, false},
        {{"-style", "fusion"}, false},
        {{"--numbered-pegs"}, true},
        {{"-numbered-pegs"}, true},
        {{"-platform", "xcb", "--numbered-pegs", "-reverse"}, true},
    };
    for (const auto& [options, numbered] : cases) {
        const CommandLine commandLine = parse(options);
        EXPECT_EQ(commandLine.action(), CommandLine::Action::Play);
        EXPECT_EQ(commandLine.wantsNumberedPegs(), numbered) << ::testing::PrintToString(options);
    }
}

TEST(CommandLine, ExitStatusIsOneOnlyForARefusal)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    EXPECT_EQ(parse({"--bogus"}).answer(), 1);
    EXPECT_EQ(parse({"--version"}).answer(), 0);
    const std::string out = testing::internal::GetCapturedStdout();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(out, VersionLine);
    EXPECT_NE(err.find("'bogus'"), std::string::npos) << err;
}

} // namespace

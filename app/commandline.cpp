#include "app/commandline.h"

#include "app/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace pegvault {

namespace {

const QString ProgramName = QStringLiteral("pegvault");

struct QtOption {
    const char* name;
    bool takesValue;
};

// The command-line options that QCoreApplication, QGuiApplication (with the
// X11 ones of its xcb plugin) and QApplication document and take out of the
// arguments themselves.
constexpr std::array QtOptions{
    QtOption{"qmljsdebugger", true}, QtOption{"platform", true},     QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true}, QtOption{"plugin", true},       QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},   QtOption{"qwindowtitle", true}, QtOption{"reverse", false},
    QtOption{"session", true},       QtOption{"display", true},      QtOption{"geometry", true},
    QtOption{"name", true},          QtOption{"title", true},        QtOption{"icon", true},
    QtOption{"visual", true},        QtOption{"nograb", false},      QtOption{"dograb", false},
    QtOption{"sync", false},         QtOption{"style", true},        QtOption{"stylesheet", true},
    QtOption{"widgetcount", false},
};

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash, as in -style fusion.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("A code-breaking game: find the hidden code of four coloured pegs in six rows.\n"
                       "Qt's standard options, such as -style and -platform, are accepted too."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Displays version information."));
    parser.addOption(help);
    parser.addOption(version);
    for (const QtOption& qt : QtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }

    if (!parser.parse(arguments)) {
        m_action = Action::Refuse;
        m_text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(ProgramName, parser.errorText());
    } else if (parser.isSet(help)) {
        m_action = Action::ShowHelp;
        // The parser names the program only when an application object exists.
        m_text =
            QStringLiteral("Usage: %1 [options]\n").arg(ProgramName) + parser.helpText().section(QLatin1Char('\n'), 1);
    } else if (parser.isSet(version)) {
        m_action = Action::ShowVersion;
        m_text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QLatin1String(Version));
    }
}

QStringList CommandLine::fromArgv(int argc, const char* const* argv)
{
    QStringList arguments;
    arguments.reserve(argc);
    for (int i = 0; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    return arguments;
}

int CommandLine::answer() const
{
    const QByteArray bytes = m_text.toLocal8Bit();
    std::fputs(bytes.constData(), m_action == Action::Refuse ? stderr : stdout);
    return m_action == Action::Refuse ? 1 : 0;
}

} // namespace pegvault

// The command line: --help, --version, the game's own options and Qt's.
#include "app/commandline.h"

#include "app/version.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <array>
#include <cstdio>

namespace pegvault {

namespace {

struct QtOption {
    const char* name;
    bool takesValue;
};

// Every option that Qt takes out of the arguments itself, in Qt 6.4 to 6.11:
// QCoreApplication's, QGuiApplication's (with the X11 names its xcb plugin
// gives -qwindowgeometry, -qwindowtitle and -qwindowicon), those of the xcb
// plugin and QApplication's. -sync is documented for X11 too, and -qdevel
// and -qdebug are taken out, unused.
constexpr std::array QtOptions{
    // QCoreApplication
    QtOption{"qmljsdebugger", true},
    // QGuiApplication
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},
    QtOption{"geometry", true},
    QtOption{"icon", true},
    QtOption{"title", true},
    QtOption{"reverse", false},
    QtOption{"session", true},
    QtOption{"style", true},
    QtOption{"testability", false},
    // The xcb plugin
    QtOption{"display", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
    QtOption{"sync", false},
    // QApplication
    QtOption{"stylesheet", true},
    QtOption{"widgetcount", false},
    QtOption{"qdevel", false},
    QtOption{"qdebug", false},
};

} // namespace

CommandLine::CommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Qt's options are single words after one dash, as in -style fusion.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QString description = QCoreApplication::translate(
        "CommandLine", "A code-breaking game: find the hidden code of four coloured pegs in six rows.");
    //: The second line of the help's description; -style and -platform are Qt's option names.
    const QString qtOptions = QCoreApplication::translate(
        "CommandLine", "Qt's standard options, such as -style and -platform, are accepted too.");
    parser.setApplicationDescription(description + QLatin1Char('\n') + qtOptions);
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Displays help on commandline options."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("CommandLine", "Displays version information."));
    const QCommandLineOption numberedPegs(
        QStringLiteral("numbered-pegs"),
        QCoreApplication::translate("CommandLine",
                                    "Shows on every coloured peg the number of the key that places it: 1 Red, 2 Green, "
                                    "3 Blue, 4 Yellow, 5 Orange, 6 Brown, 7 Purple."));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(numberedPegs);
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
        m_text = QStringLiteral("%1: %2\n").arg(QLatin1String(ProgramName), parser.errorText()) +
                 //: The line after the reason an option is refused; %1 is the program's name, pegvault.
                 QCoreApplication::translate("CommandLine", "Try '%1 --help' for more information.")
                     .arg(QLatin1String(ProgramName)) +
                 QLatin1Char('\n');
    } else if (parser.isSet(help)) {
        m_action = Action::ShowHelp;
        // The parser names the program only when an application object exists.
        m_text =
            //: The help's first line; %1 is the program's name, pegvault, and [options] stands for any options.
            QCoreApplication::translate("CommandLine", "Usage: %1 [options]").arg(QLatin1String(ProgramName)) +
            QLatin1Char('\n') + parser.helpText().section(QLatin1Char('\n'), 1);
    } else if (parser.isSet(version)) {
        m_action = Action::ShowVersion;
        m_text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(), QLatin1String(Version));
    } else {
        m_numberedPegs = parser.isSet(numberedPegs);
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

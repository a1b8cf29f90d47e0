// The command line: --help, --version, the game's own options and Qt's.
#pragma once

#include <QString>
#include <QStringList>

namespace pegvault {

// The program's command line, read before the window system starts so that
// --help and --version work without a display. Qt's own options (-style,
// -platform, ...) are let through for QApplication to act on. Its texts are
// in the language of the translators installed when it is read.
class CommandLine {
public:
    enum class Action { Play, ShowHelp, ShowVersion, Refuse };

    explicit CommandLine(const QStringList& arguments);

    static QStringList fromArgv(int argc, const char* const* argv);

    Action action() const { return m_action; }
    // --numbered-pegs: every coloured peg carries the number of the key that
    // places it.
    bool wantsNumberedPegs() const { return m_numberedPegs; }

    // What the program prints for the action: the help or the version on
    // standard output, the reason for refusing on standard error.
    QString text() const { return m_text; }

    // Prints text() where it belongs; the program's exit status, unless the
    // action is to play.
    int answer() const;

private:
    Action m_action = Action::Play;
    QString m_text;
    bool m_numberedPegs = false;
};

} // namespace pegvault

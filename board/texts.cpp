// The rules' texts in the player's language.
#include "texts.h"

#include "board/forms/text.h"
#include "game/view.h"

#include <QCoreApplication>
#include <QStringList>

#include <array>

namespace pegvault {

namespace {

constexpr QChar LineBreak = QLatin1Char(CR);
constexpr QChar LF = QLatin1Char('\n');

// The texts that the rules hand the window, for lupdate to find; the window
// translates them where it shows them.
[[maybe_unused]] constexpr std::array RulesTexts{
    //: The level caption, three lines at most of about 120 pixels; keep the leading space.
    QT_TRANSLATE_NOOP("LevelCaption", " 6 Colors\nNo Doubles"),
    //: The level caption, three lines at most of about 120 pixels; keep the leading space.
    QT_TRANSLATE_NOOP("LevelCaption", " 6 Colors\nOne Double\nAllowed"),
    //: The level caption, three lines at most of about 120 pixels; keep the leading space.
    QT_TRANSLATE_NOOP("LevelCaption", " 6 Colors\nMore Doubles\nAllowed"),
    //: The level caption, three lines at most of about 120 pixels; keep the leading space.
    QT_TRANSLATE_NOOP("LevelCaption", " 7 Colors\nNo Doubles"),
    //: The level caption, three lines at most of about 120 pixels; keep the leading space.
    QT_TRANSLATE_NOOP("LevelCaption", " 7 Colors\nOne Double\nAllowed"),
    //: The level caption, three lines at most of about 120 pixels; keep the leading space.
    QT_TRANSLATE_NOOP("LevelCaption", " 7 Colors\nMore Doubles\nAllowed"),
    //: Title of every message box: the game's name.
    QT_TRANSLATE_NOOP("MessageBox", "PegVault"),
    QT_TRANSLATE_NOOP("MessageBox", "Yes! You're a winner!"),
    QT_TRANSLATE_NOOP("MessageBox", "Sorry... You lose!"),
    //: Second line after "Sorry... You lose!"; OK is the box's only button.
    QT_TRANSLATE_NOOP("MessageBox", "Click OK to watch the code"),
    //: "realy" is the game's own spelling of the English; translate as "really".
    QT_TRANSLATE_NOOP("MessageBox", "Do you realy want to cheat and watch the code?"),
    //: Second line after the question whether to cheat.
    QT_TRANSLATE_NOOP("MessageBox", "You will lose this game!"),
    QT_TRANSLATE_NOOP("PegColor", "Red"),
    QT_TRANSLATE_NOOP("PegColor", "Green"),
    QT_TRANSLATE_NOOP("PegColor", "Blue"),
    QT_TRANSLATE_NOOP("PegColor", "Yellow"),
    QT_TRANSLATE_NOOP("PegColor", "Orange"),
    QT_TRANSLATE_NOOP("PegColor", "Brown"),
    QT_TRANSLATE_NOOP("PegColor", "Purple"),
};

} // namespace

QString translated(const char* context, std::string_view text)
{
    QStringList lines;
    for (const QString& line : forms::toQString(text).split(LineBreak)) {
        lines.push_back(QCoreApplication::translate(context, line.toUtf8().constData()));
    }
    return lines.join(LineBreak);
}

QString levelCaptionText(std::string_view caption)
{
    // The translations write the lines apart with line feeds, which read
    // well in a translation file.
    QString text = forms::toQString(caption);
    text.replace(LineBreak, LF);
    return QCoreApplication::translate("LevelCaption", text.toUtf8().constData()).replace(LF, LineBreak);
}

QString colorText(std::string_view name) { return translated("PegColor", name); }

} // namespace pegvault

// The player's language: the game's translation and Qt's, chosen from the desktop's languages.
#include "translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <array>

namespace pegvault {

namespace {

const QString GameTranslations = QStringLiteral(":/i18n/");
const QString GamePrefix = QStringLiteral("pegvault_");
const QString QtPrefix = QStringLiteral("qtbase_");
const QString QmSuffix = QStringLiteral(".qm");

// The desktop's texts of the game: its desktop entry (Name, GenericName,
// Comment, Keywords, and the Name of its action) and its AppStream metainfo
// (name, summary), translated into those files at build time (cmake/DesktopTranslations.cmake). Each must
// stand here exactly as it stands in data/.
[[maybe_unused]] constexpr std::array DesktopTexts{
    //: The game's name, in the desktop's menus and software centres.
    QT_TRANSLATE_NOOP("Desktop", "Pegvault"),
    //: What kind of program the game is, beside its name in a menu.
    QT_TRANSLATE_NOOP("Desktop", "Code-Breaking Game"),
    //: The desktop entry's tooltip.
    QT_TRANSLATE_NOOP("Desktop", "Find the hidden code of four coloured pegs in six rows"),
    //: Words a desktop search finds the game by; keep the semicolons, one after each word.
    QT_TRANSLATE_NOOP("Desktop", "code;pegs;colours;colors;logic;puzzle;deduction;"),
    //: The line under the game's name in a software centre.
    QT_TRANSLATE_NOOP("Desktop", "Find the hidden code of four coloured pegs"),
    //: The desktop entry's action, in the launcher's menu of the game: the game with every coloured peg
    //: showing the number of the key that places it.
    QT_TRANSLATE_NOOP("Desktop", "Play with numbered pegs"),
};

bool isEnglish(const QLocale& locale) { return locale.language() == QLocale::English || locale == QLocale::c(); }

// "de_Latn_DE", then "de_Latn", then "de": the first the game has.
QString translatedVariant(QString name)
{
    while (!name.isEmpty()) {
        if (QFile::exists(GameTranslations + GamePrefix + name + QmSuffix)) {
            return name;
        }
        name.truncate(qMax(name.lastIndexOf(QLatin1Char('_')), 0));
    }
    return {};
}

void install(QCoreApplication& app, const QString& file, const QString& directory)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(file, directory)) {
        QCoreApplication::installTranslator(translator);
    } else {
        delete translator;
    }
}

} // namespace

QString playerLanguage(const QStringList& uiLanguages)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        if (isEnglish(QLocale(wanted))) {
            return {};
        }
        if (QString language = translatedVariant(wanted); !language.isEmpty()) {
            return language;
        }
    }
    return {};
}

void installTranslators(QCoreApplication& app)
{
    const QString language = playerLanguage(QLocale().uiLanguages());
    if (language.isEmpty()) {
        return;
    }
    install(app, QtPrefix + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(app, GamePrefix + language, GameTranslations);
}

} // namespace pegvault

// The player's language: the game's translation and Qt's, chosen from the desktop's languages.
#pragma once

#include <QString>
#include <QStringList>

#include <string_view>

class QCoreApplication;

namespace pegvault {

// The player's language, as the name of the game's translation ("de"): the
// first of `uiLanguages` (most wanted first, as QLocale::uiLanguages gives
// them) that the game is translated into. Empty when English, the game's own
// language, comes first, or when none of them is translated.
QString playerLanguage(const QStringList& uiLanguages);

// Installs the game's translation and Qt's own (the message boxes' buttons)
// for the desktop's language; in English, or in a language the game is not
// translated into, every text stays the game's English. Call it once, after
// the application is created and before the window is.
void installTranslators(QCoreApplication& app);

} // namespace pegvault

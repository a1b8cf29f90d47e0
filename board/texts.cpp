// The rules' texts in the player's language.
#include "texts.h"

#include "board/forms/text.h"
#include "game/view.h"

#include <QCoreApplication>
#include <QStringList>

namespace pegvault {

namespace {

constexpr QChar LineBreak = QLatin1Char(CR);
constexpr QChar LF = QLatin1Char('\n');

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

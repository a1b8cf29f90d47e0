// The seven numbered peg pictures as the game draws them on this machine,
// for the end-to-end test to compare with what the screen shows.
//
// Usage: pegvault_peg_pictures FOLDER
// Writes FOLDER/Red.ppm ... FOLDER/Purple.ppm, 31 x 31 pixels each.

#include "board/pegartwork.h"

#include <QDir>
#include <QGuiApplication>

#include <array>
#include <cstdio>
#include <utility>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fputs("usage: pegvault_peg_pictures FOLDER\n", stderr);
        return 2;
    }
    // The fonts come from the platform: any will do, none is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication app(argc, argv);
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    using pegvault::PegPicture;
    const std::array<std::pair<PegPicture, const char*>, 7> pictures{{
        {PegPicture::Red, "Red"},
        {PegPicture::Green, "Green"},
        {PegPicture::Blue, "Blue"},
        {PegPicture::Yellow, "Yellow"},
        {PegPicture::Orange, "Orange"},
        {PegPicture::Brown, "Brown"},
        {PegPicture::Purple, "Purple"},
    }};
    for (const auto& [picture, name] : pictures) {
        const QString file = folder.filePath(QString::fromLatin1(name) + QStringLiteral(".ppm"));
        if (!pegvault::drawPegPicture(picture, 1.0, pegvault::PegMarks::Numbered).save(file, "PPM")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// The window's icon, given once the first frame is drawn.
#include "windowicon.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <array>
#include <utility>

namespace pegvault {

namespace {

// The application's installed icon; the same pictures are built in for a
// game that runs where it is not installed.
const QString AppIconName = QStringLiteral("org.pegvault.Pegvault");
constexpr std::array AppIconSizes{48, 64, 128, 256};

// The file types an icon theme holds its pictures in.
constexpr std::array IconSuffixes{".png", ".svg", ".svgz", ".xpm"};

// The folders an icon theme's index names, each a size of its pictures.
QStringList themeFolders(const QString& index)
{
    QFile file(index);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QStringList folders;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        for (const QByteArrayView key : {QByteArrayView("Directories="), QByteArrayView("ScaledDirectories=")}) {
            if (line.startsWith(key)) {
                folders += QString::fromUtf8(line.mid(key.size())).split(QLatin1Char(','), Qt::SkipEmptyParts);
            }
        }
    }
    return folders;
}

// Whether any icon theme, or a folder of plain pictures, has a picture of the
// icon's name. Without one the theme gives no icon, and reading its whole
// index, which takes more memory than anything else the game does, is left
// out; a few file names are looked at instead.
bool themesMayHaveIcon()
{
    const auto holds = [](const QString& folder) {
        return std::any_of(IconSuffixes.cbegin(), IconSuffixes.cend(), [&folder](const char* suffix) {
            return QFileInfo::exists(folder + QLatin1Char('/') + AppIconName + QLatin1String(suffix));
        });
    };
    const QStringList fallbacks = QIcon::fallbackSearchPaths();
    if (std::any_of(fallbacks.cbegin(), fallbacks.cend(), holds)) {
        return true;
    }
    for (const QString& root : QIcon::themeSearchPaths()) {
        for (const QString& theme : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QString themeFolder = root + QLatin1Char('/') + theme;
            const QStringList folders = themeFolders(themeFolder + QStringLiteral("/index.theme"));
            if (std::any_of(folders.cbegin(), folders.cend(), [&](const QString& folder) {
                    return holds(themeFolder + QLatin1Char('/') + folder.trimmed());
                })) {
                return true;
            }
        }
    }
    return false;
}

// The icon of the desktop's theme where it has one, else the built-in
// pictures, which are then read only once the theme has been asked: reading
// the theme's index and holding the decoded pictures at once would be the
// largest heap the game ever has.
QIcon appIcon()
{
    if (themesMayHaveIcon()) {
        QIcon installed = QIcon::fromTheme(AppIconName);
        if (!installed.isNull() && !installed.availableSizes().isEmpty()) {
            return installed;
        }
    }
    // Each picture becomes a pixmap in the memory it was decoded into.
    QIcon builtIn;
    for (const int size : AppIconSizes) {
        QImage picture(QStringLiteral(":/icons/%1/%2.png").arg(size).arg(AppIconName));
        builtIn.addPixmap(QPixmap::fromImage(std::move(picture)));
    }
    return builtIn;
}

} // namespace

void WindowIcon::giveAfterFirstFrame(QWidget& window) { new WindowIcon(window); }

WindowIcon::WindowIcon(QWidget& window)
    : QObject(&window),
      m_window(window)
{
    m_afterFrame.setSingleShot(true);
    connect(&m_afterFrame, &QTimer::timeout, this, &WindowIcon::give);
    m_window.installEventFilter(this);
}

bool WindowIcon::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &m_window) {
        return false;
    }
    // The paint of the top level starts the frame; the zero timer fires once
    // the whole frame has been handed to the platform.
    if (event->type() == QEvent::Paint) {
        m_window.removeEventFilter(this);
        m_afterFrame.start(0);
    } else if (event->type() == QEvent::Show && m_window.isMinimized()) {
        m_window.removeEventFilter(this);
        give();
    }
    return false;
}

void WindowIcon::give()
{
    m_window.setWindowIcon(appIcon());
    deleteLater();
}

} // namespace pegvault

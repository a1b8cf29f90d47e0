// The board window: the one window of the game.
#include "formmain.h"

#include "board/forms/commandbutton.h"
#include "board/forms/dragcontroller.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/menumarkstyle.h"
#include "board/forms/surface.h"
#include "board/forms/twips.h"
#include "boardcolors.h"
#include "game/texts.h"
#include "layout.h"
#include "pegboard.h"
#include "platform/framestate.h"
#include "platform/lastfocus.h"
#include "platform/menuswitch.h"
#include "platform/screenroom.h"
#include "texts.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <algorithm>

namespace pegvault {

namespace {

using forms::ImageControl;
using forms::MenuEntry;

struct LevelItem {
    LevelEntry entry;
    const char* name;
    const char* caption;
};

constexpr std::array<LevelItem, LevelEntries.size()> LevelItems{{
    {LevelEntry::Mnu6ColorsNoDoubles, "Mnu6ColorsNoDoubles", QT_TRANSLATE_NOOP("FormMain", "6 Colors, No Doubles")},
    {LevelEntry::Mnu6Colors1Double, "Mnu6Colors1Double", QT_TRANSLATE_NOOP("FormMain", "6 Colors, 1 Double Allowed")},
    {LevelEntry::Mnu6ColorsMoreDoubles, "Mnu6ColorsMoreDoubles",
     QT_TRANSLATE_NOOP("FormMain", "6 Colors, More Doubles Allowed")},
    {LevelEntry::Mnu7ColorsNoDoubles, "Mnu7ColorsNoDoubles", QT_TRANSLATE_NOOP("FormMain", "7 Colors, No Doubles")},
    {LevelEntry::Mnu7Colors1Double, "Mnu7Colors1Double", QT_TRANSLATE_NOOP("FormMain", "7 Colors, 1 Double Allowed")},
    {LevelEntry::Mnu7ColorsMoreDoubles, "Mnu7ColorsMoreDoubles",
     QT_TRANSLATE_NOOP("FormMain", "7 Colors, More Doubles Allowed")},
}};

// The board is one piece whatever the desktop's colours: grey with black
// ink, for its background, lines, row numbers and level caption. Buttons,
// menus and message boxes keep the desktop's colours.
const QColor BoardBackground(BoardGrey);
const QColor BoardInk(0x00, 0x00, 0x00);

// The layout is fixed: the frame offers minimising and closing, not
// maximising or full screen.
constexpr Qt::WindowFlags FrameFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                       Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowCloseButtonHint;

/* pointSize: the design's, drawn at `scale` */
QFont labelFont(bool bold, double pointSize, const forms::Scale& scale)
{
    QFont font;
    font.setFamilies(
        {QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setBold(bold);
    font.setItalic(false);
    font.setPointSizeF(pointSize * scale.factor());
    return font;
}

/* pointSize: the design's, drawn at `scale` */
void setPointSize(QWidget& widget, double pointSize, const forms::Scale& scale)
{
    QFont font = widget.font();
    font.setPointSizeF(pointSize * scale.factor());
    widget.setFont(font);
}

std::vector<forms::Line> boardLines()
{
    std::vector<forms::Line> lines;
    lines.reserve(layout::LinesAcross + layout::Line2X.size());
    for (int i = 0; i < layout::LinesAcross; ++i) {
        lines.push_back({geometry::GridLeft, layout::line1Y(i), geometry::ScoreStripRight, layout::line1Y(i)});
    }
    for (const double x : layout::Line2X) {
        lines.push_back({x, geometry::GridTop, x, geometry::GridBottom});
    }
    return lines;
}

std::size_t slot(LevelEntry entry) { return static_cast<std::size_t>(entry); }

} // namespace

FormMain::FormMain(RandomSource& random, forms::MessageBox& messageBox, const ListenerFactory& createListener,
                   PegMarks marks, QWidget* parent)
    : QMainWindow(parent),
      m_messageBox(messageBox),
      m_game(m_state, *this, random, *this),
      m_surface(new forms::Surface(this, m_scale)),
      m_drag(new forms::DragController(this, m_scale))
{
    setWindowFlags(FrameFlags);
    //: The window's title: the game's name.
    setWindowTitle(QCoreApplication::translate("FormMain", "Pegvault"));
    createMenus();
    m_scale.setFactor(scaleToFit());
    createControls(marks);
    connect(&m_scale, &forms::Scale::changed, this, &FormMain::takeScale);
    if (createListener) {
        m_listener = createListener(*this);
    }
    Form_Load();
    // The board keeps its own size at the top-left of a maximised frame.
    create();
    platform::followWindowState(*this);

    // The fit is chosen again whenever the window's screen changes, or its
    // screen's size, free area or scale of text: once the change is wholly
    // made, since the window system's move that took the window to another
    // screen sets the frame's size it had before.
    followScreen(windowHandle()->screen());
    connect(
        windowHandle(), &QWindow::screenChanged, this,
        [this] {
            followScreen(screen());
            refit();
        },
        Qt::QueuedConnection);
    connect(new platform::ScreenChanges(this), &platform::ScreenChanges::changed, this, &FormMain::refit,
            Qt::QueuedConnection);
}

void FormMain::followScreen(QScreen* screen)
{
    for (const QMetaObject::Connection& watch : m_screenWatch) {
        disconnect(watch);
    }
    if (screen == nullptr) {
        return;
    }
    m_screenWatch = {
        connect(screen, &QScreen::geometryChanged, this, &FormMain::refit, Qt::QueuedConnection),
        connect(screen, &QScreen::availableGeometryChanged, this, &FormMain::refit, Qt::QueuedConnection),
        connect(screen, &QScreen::logicalDotsPerInchChanged, this, &FormMain::refit, Qt::QueuedConnection),
    };
}

// The frame is known once the window is shown (on Wayland the toolkit draws
// it): the fit is chosen again with it.
void FormMain::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    QMetaObject::invokeMethod(this, &FormMain::refit, Qt::QueuedConnection);
}

// The game goes on as it was: only a drag, whose outline and grip were
// measured at the old scale, ends, and its peg goes back. A window that no
// longer fits where it stands is moved back onto the screen's free area, or
// placed anew by the window system where it cannot move itself.
void FormMain::refit()
{
    const double fit = scaleToFit();
    if (fit != m_scale.factor()) {
        m_drag->abandon();
        m_scale.setFactor(fit);
        layout()->activate();
        platform::placeAnew(*this);
    }
    m_surface->update();
    if (!isVisible() || windowState() != Qt::WindowNoState) {
        return;
    }
    const QRect free = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    if (!free.contains(frame)) {
        const int x = std::max(free.left(), std::min(frame.left(), free.right() + 1 - frame.width()));
        const int y = std::max(free.top(), std::min(frame.top(), free.bottom() + 1 - frame.height()));
        move(x, y);
    }
}

// The board is drawn smaller where the window would not fit the screen's
// free area as designed. Its frame is not known before it is shown: a title
// bar as high as the style draws one, and a border each side, are allowed for,
// or the frame the window system gives it where that is larger.
double FormMain::scaleToFit() const
{
    const QScreen* screen = this->screen();
    const QStyle* style = this->style();
    const int border = style->pixelMetric(QStyle::PM_DefaultFrameWidth);
    const QSize frame = platform::frameAround(
        windowHandle(), QSize(2 * border, style->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * border));
    const QSize menu(0, menuBar()->sizeHint().height());
    const QSize board(qRound(layout::ClientWidth / forms::TwipsPerPixel),
                      qRound(layout::ClientHeight / forms::TwipsPerPixel));
    return forms::scaleToFit(board, frame + menu, platform::roomOn(*screen));
}

void FormMain::takeScale()
{
    m_surface->setFixedSize(m_scale.toPixels(layout::ClientWidth), m_scale.toPixels(layout::ClientHeight));
    setPointSize(*m_label2, layout::CaptionPointSize, m_scale);
    for (forms::Label* label : m_label1) {
        setPointSize(*label, layout::RowNumberPointSize, m_scale);
    }
    fitCaptionRoom();
}

void FormMain::fitCaptionRoom()
{
    const layout::Box room = layout::Label2Room(m_scale.toTwips(QPointF(m_cmdStart->pos())).y());
    m_label2->setRoom(room.Left, room.Top, room.Width, room.Height);
}

// The listener goes first, while everything it follows is still there.
FormMain::~FormMain()
{
    // The focus still moves while the widgets go, and the screen may change
    // as the platform window goes.
    m_lastButton.reset();
    disconnect(windowHandle(), nullptr, this, nullptr);
    followScreen(nullptr);
    m_listener.reset();
}

void FormMain::createControls(PegMarks marks)
{
    m_surface->setObjectName(QStringLiteral("FormMain"));
    m_surface->setFixedSize(m_scale.toPixels(layout::ClientWidth), m_scale.toPixels(layout::ClientHeight));
    QPalette palette = m_surface->palette();
    palette.setColor(QPalette::Window, BoardBackground);
    palette.setColor(QPalette::WindowText, BoardInk);
    m_surface->setPalette(palette);
    m_surface->setAutoFillBackground(true);
    m_surface->setLines(boardLines());
    m_surface->onDragDrop([this](ImageControl& Source, float X, float Y) { Form_DragDrop(Source, X, Y); });
    setCentralWidget(m_surface);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    m_label2 = new forms::Label(m_surface, m_scale, layout::Label2.Left, layout::Label2.Top, layout::Label2.Width,
                                layout::Label2.Height);
    m_label2->setObjectName(QStringLiteral("Label2"));
    m_label2->setFont(labelFont(false, layout::CaptionPointSize, m_scale));
    m_label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_label2->onDragDrop([this](ImageControl& Source, float X, float Y) { Label2_DragDrop(Source, X, Y); });

    for (int i = 0; i < layout::RowLabelCount; ++i) {
        const layout::Box box = layout::Label1(i);
        auto* label = new forms::Label(m_surface, m_scale, box.Left, box.Top, box.Width, box.Height);
        label->setObjectName(QStringLiteral("Label1_%1").arg(i));
        label->setFont(labelFont(true, layout::RowNumberPointSize, m_scale));
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setCaption(QString::number(i + 1));
        const layout::Box room = layout::Label1Room(i);
        label->setRoom(room.Left, room.Top, room.Width, room.Height);
        label->onDragDrop([this, i](ImageControl& Source, float X, float Y) { Label1_DragDrop(i, Source, X, Y); });
        m_label1.at(i) = label;
    }

    const auto makeButton = [this](const char* name, const QString& text, const layout::Box& box,
                                   const layout::Box& room) {
        auto* button = new forms::CommandButton(text, m_surface, m_scale, {box.Left, box.Top, box.Width, box.Height},
                                                {room.Left, room.Top, room.Width, room.Height});
        button->setObjectName(QString::fromLatin1(name));
        button->setAutoDefault(false);
        return button;
    };
    m_cmdStart = makeButton("CmdStart", QCoreApplication::translate("FormMain", "(Re)Start"), layout::CmdStart,
                            layout::CmdStartRoom);
    m_cmdGetScores = makeButton("CmdGetScores", QCoreApplication::translate("FormMain", "Get Scores"),
                                layout::CmdGetScores, layout::CmdGetScoresRoom);
    fitCaptionRoom();
    connect(m_cmdStart, &QPushButton::clicked, this, [this] { CmdStart_Click(); });
    connect(m_cmdGetScores, &QPushButton::clicked, this, [this] { CmdGetScores_Click(); });
    setTabOrder(m_cmdGetScores, m_cmdStart);
    m_cmdGetScores->setFocus();
    m_lastButton = std::make_unique<platform::LastFocus>(QList<QWidget*>{m_cmdGetScores, m_cmdStart});

    m_pegs = std::make_unique<PegBoard>(m_surface, m_scale, m_state, *m_drag, marks);
    for (const auto& info : PegColors) {
        const PegColor color = info.color;
        forms::ImageArray& images = m_pegs->images(color);
        images.onMouseDown([this, color](std::int16_t Index) {
            m_pegs->Peg_MouseDown(color, Index);
            if (m_drag->dragging()) {
                m_listener->dragBegun();
            }
        });
        images.onDragDrop([this, color](std::int16_t Index, ImageControl& Source, float X, float Y) {
            Peg_DragDrop(color, Index, Source, X, Y);
        });
    }
}

void FormMain::createMenus()
{
    menuBar()->setNativeMenuBar(false);

    QMenu* mnuFile = menuBar()->addMenu(QCoreApplication::translate("FormMain", "&File"));
    mnuFile->setObjectName(QStringLiteral("MnuFile"));
    m_mnuQuit = new MenuEntry(QCoreApplication::translate("FormMain", "&Quit"), this, [this] { MnuQuit_Click(); });
    m_mnuQuit->setObjectName(QStringLiteral("MnuQuit"));
    mnuFile->addAction(m_mnuQuit);

    QMenu* mnuLevel = menuBar()->addMenu(QCoreApplication::translate("FormMain", "&Level"));
    mnuLevel->setObjectName(QStringLiteral("MnuLevel"));
    auto* markStyle = new forms::MenuMarkStyle;
    markStyle->setParent(this);
    mnuLevel->setStyle(markStyle);
    for (const auto& item : LevelItems) {
        const LevelEntry entry = item.entry;
        auto* action = new MenuEntry(QCoreApplication::translate("FormMain", item.caption), this,
                                     [this, entry] { MnuLevel_Click(entry); });
        action->setObjectName(QString::fromLatin1(item.name));
        action->setChecked(entry == LevelEntry::Mnu6ColorsNoDoubles);
        mnuLevel->addAction(action);
        m_levelEntries.at(slot(entry)) = action;
    }

    QMenu* mnuCheat = menuBar()->addMenu(QCoreApplication::translate("FormMain", "Cheat"));
    mnuCheat->setObjectName(QStringLiteral("MnuCheat"));
    m_mnuPeepCode =
        new MenuEntry(QCoreApplication::translate("FormMain", "Peep Code"), this, [this] { MnuPeepCode_Click(); });
    m_mnuPeepCode->setObjectName(QStringLiteral("MnuPeepCode"));
    mnuCheat->addAction(m_mnuPeepCode);
    new platform::MenuSwitch(*menuBar());
}

forms::ImageArray& FormMain::images(PegColor color) { return m_pegs->images(color); }

forms::ImageArray& FormMain::scorePegs(ScorePeg which)
{
    return which == ScorePeg::Black ? m_pegs->Black() : m_pegs->White();
}

forms::Label& FormMain::rowLabel(int row) { return *m_label1.at(row - 1); }

forms::Label& FormMain::levelCaptionLabel() { return *m_label2; }

MenuEntry& FormMain::menuEntry(LevelEntry entry) { return *m_levelEntries.at(slot(entry)); }

void FormMain::newGame()
{
    m_game.Initialize();
    for (const LevelEntry entry : LevelEntries) {
        if (menuEntry(entry).Checked()) {
            m_listener->newGame(menuEntry(entry).text());
        }
    }
    m_listener->actionFinished();
}

void FormMain::Form_Load()
{
    m_state.ColorCount = FirstLevelColorCount;
    newGame();
}

void FormMain::CmdStart_Click() { newGame(); }

void FormMain::CmdGetScores_Click()
{
    switch (m_game.scoreCurrentRow()) {
    case ScoreResult::NextRow: m_listener->currentRow(m_state.CurrentRow); break;
    case ScoreResult::RowNotFull: m_listener->rowNotFull(); break;
    case ScoreResult::GameOver: m_listener->gameOver(); break;
    case ScoreResult::Won:
    case ScoreResult::Lost: break;
    }
    m_listener->actionFinished();
}

void FormMain::MnuLevel_Click(LevelEntry chosen)
{
    if (MsgBox(QT_TRANSLATE_NOOP("MessageBox", "Restart game?"), MsgBoxButtons::YesNo, texts::MessageTitle) !=
        MsgBoxResult::Yes) {
        return;
    }
    m_state.ColorCount = levelColorCount(chosen);
    for (const LevelEntry entry : LevelEntries) {
        menuEntry(entry).setChecked(entry == chosen);
    }
    newGame();
}

void FormMain::MnuQuit_Click() { QCoreApplication::quit(); }

void FormMain::MnuPeepCode_Click()
{
    if (m_game.peepCode() == PeepResult::GameOver) {
        m_listener->gameOver();
    }
    m_listener->actionFinished();
}

void FormMain::Form_DragDrop(ImageControl& Source, float X, float Y)
{
    m_pegs->DragDropRoutine(Source, X, Y);
    m_listener->actionFinished();
}

// Drops on a label or a peg arrive measured from its own corner; the board
// works in window coordinates, so the control's place is added first.
void FormMain::Label1_DragDrop(int Index, ImageControl& Source, float X, float Y)
{
    const forms::Label& label = *m_label1.at(Index);
    m_pegs->DragDropRoutine(Source, X + float(label.Left()), Y + float(label.Top()));
    m_listener->actionFinished();
}

void FormMain::Label2_DragDrop(ImageControl& Source, float X, float Y)
{
    m_pegs->DragDropRoutine(Source, X + float(m_label2->Left()), Y + float(m_label2->Top()));
    m_listener->actionFinished();
}

// The peg dropped on is placed the same way, so a peg clicked without moving
// lands back on its own hole.
void FormMain::Peg_DragDrop(PegColor color, std::int16_t Index, ImageControl& Source, float X, float Y)
{
    const ImageControl* target = images(color)(Index);
    if (target == nullptr) {
        return;
    }
    m_pegs->DragDropRoutine(Source, X + float(target->Left()), Y + float(target->Top()));
    m_listener->actionFinished();
}

void FormMain::RemoveImages()
{
    m_pegs->RemoveImages();
    m_listener->boardCleared();
}

void FormMain::setRowLabelItalic(std::int16_t row, bool italic) { rowLabel(row).setFontItalic(italic); }

void FormMain::setLevelCaption(const std::string& caption)
{
    const QString text = levelCaptionText(caption);
    m_label2->setCaption(text);
}

void FormMain::setPurpleTemplateVisible(bool visible) { images(PegColor::Purple)(0)->setVisible(visible); }

void FormMain::placeTemplate(PegColor color, Place place)
{
    ImageControl& palettePeg = *images(color)(0);
    palettePeg.setTop(place.Top);
    palettePeg.setLeft(place.Left);
}

void FormMain::PutScore(std::int16_t Row, std::int16_t Black, std::int16_t White)
{
    if (!m_pegs->PutScore(Row, Black, White)) {
        return;
    }
    m_listener->scored(Row, Black, White);
}

// The code is shown when the game ends: no row is the current one any more.
void FormMain::PrintCode()
{
    m_pegs->PrintCode();
    m_listener->codeShown();
}

// A box takes the focus and the player's ear: what has changed is said by
// the box, with its text. It is asked from a button, where the focus comes
// back with the keys typed after the answer.
MsgBoxResult FormMain::MsgBox(const std::string& prompt, MsgBoxButtons buttons, std::string_view title)
{
    m_lastButton->restore();
    const QString text = translated("MessageBox", prompt);
    const QString heard = m_listener->takeMessageBoxDescription(text);
    return m_messageBox.show(this, text, buttons, translated("MessageBox", title), heard);
}

bool FormMain::isChecked(LevelEntry entry) const { return m_levelEntries.at(slot(entry))->Checked(); }

} // namespace pegvault

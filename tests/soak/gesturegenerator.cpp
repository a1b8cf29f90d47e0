// The soak: random events as a player would make them.
#include "tests/soak/gesturegenerator.h"

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/surface.h"
#include "board/geometry.h"
#include "tests/support/boardcheck.h"
#include "tests/support/gestures.h"
#include "tests/support/places.h"
#include "tests/support/scriptedmessagebox.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>

namespace pegvault::soak {

namespace {

using forms::ImageControl;

std::string text(const QString& text) { return text.toStdString(); }

std::string pointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

// QTest takes (0,0) to mean the middle of the window.
QPoint notNull(QPoint p) { return p.isNull() ? QPoint(1, 1) : p; }

} // namespace

const char* entryName(LevelEntry entry)
{
    switch (entry) {
    case LevelEntry::Mnu6ColorsNoDoubles: return "Mnu6ColorsNoDoubles";
    case LevelEntry::Mnu6Colors1Double: return "Mnu6Colors1Double";
    case LevelEntry::Mnu6ColorsMoreDoubles: return "Mnu6ColorsMoreDoubles";
    case LevelEntry::Mnu7ColorsNoDoubles: return "Mnu7ColorsNoDoubles";
    case LevelEntry::Mnu7Colors1Double: return "Mnu7Colors1Double";
    case LevelEntry::Mnu7ColorsMoreDoubles: return "Mnu7ColorsMoreDoubles";
    }
    return "?";
}

GestureGenerator::GestureGenerator(FormMain& window, testing::ScriptedMessageBox& boxes, std::uint64_t seed)
    : m_window(window),
      m_boxes(boxes),
      m_choices(seed)
{
    newGame();
}

// A button still held is let go outside the window.
GestureGenerator::~GestureGenerator()
{
    if (m_held != Qt::NoButton) {
        QTest::mouseRelease(handle(), m_held, {}, QPoint(-20, -20));
    }
}

const GameState& GestureGenerator::state() const { return m_window.state(); }

QWindow* GestureGenerator::handle() const { return m_window.windowHandle(); }

QPoint GestureGenerator::inClientTwips(double x, double y) const { return testing::inWindow(m_window, x, y); }

QPoint GestureGenerator::holeCentre(int row, int position) const
{
    return testing::holeCentre(m_window, row, position);
}

QPoint GestureGenerator::somewhereIn(const QWidget& widget, int margin)
{
    const int m = std::min({margin, (widget.width() - 1) / 2, (widget.height() - 1) / 2});
    return notNull(
        widget.mapTo(&m_window, QPoint(between(m, widget.width() - 1 - m), between(m, widget.height() - 1 - m))));
}

QPoint GestureGenerator::jitter(QPoint p, int by) { return notNull(p + QPoint(between(-by, by), between(-by, by))); }

std::vector<ImageControl*> GestureGenerator::visibleImages() const
{
    std::vector<ImageControl*> shown;
    for (ImageControl* image : m_window.clientArea().findChildren<ImageControl*>()) {
        if (image->isVisible()) {
            shown.push_back(image);
        }
    }
    return shown;
}

QPoint GestureGenerator::outside()
{
    const QSize size = m_window.size();
    switch (below(4)) {
    case 0: return {-between(1, 60), between(-30, size.height() + 30)};
    case 1: return {between(-30, size.width() + 30), -between(1, 60)};
    case 2: return {size.width() + between(0, 60), between(0, size.height() - 1)};
    default: return {between(0, size.width() - 1), size.height() + between(0, 60)};
    }
}

QPoint GestureGenerator::anyDropPoint()
{
    const int roll = int(below(100));
    if (roll < 30) {
        return jitter(holeCentre(state().CurrentRow, between(1, PositionCount)), 6);
    }
    if (roll < 45) {
        return jitter(holeCentre(between(1, RowCount), between(1, PositionCount)), 10);
    }
    if (roll < 52) {
        return somewhereIn(m_window.rowLabel(between(1, RowCount)));
    }
    if (roll < 57) {
        return somewhereIn(m_window.levelCaptionLabel());
    }
    if (roll < 68) {
        const auto images = visibleImages();
        return images.empty() ? somewhereIn(m_window.clientArea()) : somewhereIn(*pick(images));
    }
    if (roll < 73) {
        return somewhereIn(chance(0.5) ? m_window.startButton() : m_window.getScoresButton());
    }
    if (roll < 78) {
        const auto& score = m_window.scorePegs(chance(0.5) ? ScorePeg::Black : ScorePeg::White);
        const std::int16_t highest = score.highestIndex();
        if (highest > 0 && score(highest) != nullptr) {
            return somewhereIn(*score(highest));
        }
        return inClientTwips(geometry::ScoreColumnLeft + between(0, 900), geometry::GridTop + between(0, 7199));
    }
    if (roll < 82) {
        return somewhereIn(*m_window.menuBar());
    }
    if (roll < 86) {
        return outside();
    }
    return somewhereIn(m_window.clientArea());
}

std::string GestureGenerator::whatIsAt(QPoint inWindow) const
{
    const QWidget* under = QApplication::widgetAt(m_window.mapToGlobal(inWindow));
    if (under == nullptr) {
        return "nothing";
    }
    if (const auto* image = qobject_cast<const ImageControl*>(under)) {
        return testing::imageName(m_window, *image);
    }
    if (!under->objectName().isEmpty()) {
        return text(under->objectName());
    }
    return under->metaObject()->className();
}

void GestureGenerator::newGame()
{
    static const std::vector<double> skills{0.0, 0.0, 0.2, 0.5, 0.9};
    static const std::vector<double> purposes{0.3, 0.6, 0.8};
    m_skill = pick(skills);
    m_purpose = pick(purposes);
}

Gesture GestureGenerator::next()
{
    if (m_held != Qt::NoButton) {
        if (m_movesLeft > 0) {
            --m_movesLeft;
            return chance(0.04) ? interrupt() : move();
        }
        return release();
    }
    enum Action { Drag, GetScores, Restart, Level, PeepCode, Key };
    const bool over = state().GameOver;
    const bool full = !over && testing::rowFilledOnWindow(m_window, state().CurrentRow);
    const std::vector<std::pair<Action, double>> weights{
        {Drag, 100},
        {GetScores, full ? 40.0 : 4.0},
        {Restart, over ? 25.0 : 0.25},
        {Level, over ? 6.0 : 0.4},
        {PeepCode, 0.6},
        {Key, 1.0},
    };
    double total = 0;
    for (const auto& [action, weight] : weights) {
        total += weight;
    }
    double roll = double(m_choices() >> 11) * 0x1.0p-53 * total;
    Action chosen = Drag;
    for (const auto& [action, weight] : weights) {
        chosen = action;
        if (roll < weight) {
            break;
        }
        roll -= weight;
    }
    switch (chosen) {
    case Drag: return press();
    case GetScores: return click(m_window.getScoresButton(), "Get Scores");
    case Restart: return click(m_window.startButton(), "(Re)Start");
    case Level: return chooseLevel();
    case PeepCode: return peep();
    case Key: return keys();
    }
    return keys();
}

Gesture GestureGenerator::press()
{
    m_held = chance(0.05) ? Qt::RightButton : Qt::LeftButton;
    m_target.reset();
    std::vector<int> empty;
    if (!state().GameOver) {
        for (int p = 1; p <= PositionCount; ++p) {
            if (state().Board(state().CurrentRow, p).Color.empty()) {
                empty.push_back(p);
            }
        }
    }
    if (!empty.empty() && chance(m_purpose)) {
        // A peg for an empty hole: the code's colour as often as the
        // player is good, else any colour of the level.
        const int hole = pick(empty);
        const auto color =
            chance(m_skill) ? colorNamed(state().SecretCode(hole)) : colorOfNumber(between(1, state().ColorCount));
        const ImageControl* palettePeg = color ? m_window.images(*color)(0) : nullptr;
        if (palettePeg != nullptr && palettePeg->isVisible()) {
            m_from = somewhereIn(*palettePeg, 4);
            m_target = jitter(holeCentre(state().CurrentRow, hole), 6);
            m_movesLeft = between(1, 2);
        }
    }
    if (!m_target) {
        const auto images = visibleImages();
        m_from = images.empty() || chance(0.1) ? somewhereIn(m_window.clientArea()) : somewhereIn(*pick(images));
        m_movesLeft = between(0, 3);
    }
    const QPoint from = m_from;
    const Qt::MouseButton button = m_held;
    return {Gesture::Kind::Mouse,
            std::string(button == Qt::LeftButton ? "press left " : "press right ") + pointText(from) + " on " +
                whatIsAt(from),
            [this, button, from] { QTest::mousePress(handle(), button, {}, from); }};
}

Gesture GestureGenerator::move()
{
    QPoint to;
    if (m_target) {
        to = notNull(m_from + (*m_target - m_from) * between(1, 3) / 4);
    } else {
        to = chance(0.9) ? somewhereIn(m_window.clientArea()) : outside();
    }
    return {Gesture::Kind::Mouse, "move " + pointText(to) + " over " + whatIsAt(to),
            [this, to] { QTest::mouseMove(handle(), to); }};
}

Gesture GestureGenerator::release()
{
    const QPoint to = m_target ? *m_target : anyDropPoint();
    const Qt::MouseButton button = m_held;
    m_held = Qt::NoButton;
    m_target.reset();
    return {Gesture::Kind::Mouse,
            std::string(button == Qt::LeftButton ? "release left " : "release right ") + pointText(to) + " over " +
                whatIsAt(to),
            [this, button, to] {
                QTest::mouseMove(handle(), to);
                QTest::mouseRelease(handle(), button, {}, to);
            }};
}

// Between press and release: what the keyboard can do meanwhile.
Gesture GestureGenerator::interrupt()
{
    switch (below(3)) {
    case 0: return chooseLevel();
    case 1: return peep();
    default: return keys();
    }
}

Gesture GestureGenerator::click(QPushButton& button, const char* name)
{
    const QPoint at = somewhereIn(button, 3);
    return {Gesture::Kind::Mouse, std::string("click ") + name + " at " + pointText(at),
            [this, at] { QTest::mouseClick(handle(), Qt::LeftButton, {}, at); }};
}

Gesture GestureGenerator::chooseLevel()
{
    const LevelEntry entry = pick(std::vector<LevelEntry>(LevelEntries.begin(), LevelEntries.end()));
    const bool yes = chance(0.5);
    return {Gesture::Kind::Level, std::string("Level > ") + entryName(entry) + (yes ? ", Yes" : ", No"),
            [this, entry, yes] {
                m_boxes.answers = {yes ? MsgBoxResult::Yes : MsgBoxResult::No};
                testing::choose(m_window.menuEntry(entry));
            },
            entry, yes};
}

Gesture GestureGenerator::peep()
{
    const bool yes = chance(0.4);
    return {Gesture::Kind::Peep, std::string("Cheat > Peep Code, ") + (yes ? "Yes" : "No"),
            [this, yes] {
                m_boxes.answers.clear();
                if (!state().GameOver) {
                    m_boxes.answers = {yes ? MsgBoxResult::Yes : MsgBoxResult::No};
                }
                testing::choose(m_window.peepCodeEntry());
            },
            LevelEntry::Mnu6ColorsNoDoubles, yes};
}

Gesture GestureGenerator::keys()
{
    const bool tab = chance(0.3);
    const QWidget* focus = QApplication::focusWidget();
    return {Gesture::Kind::Key,
            std::string(tab ? "key Tab" : "key Space") + " on " + (focus ? text(focus->objectName()) : "nothing"),
            [this, tab] { QTest::keyClick(handle(), tab ? Qt::Key_Tab : Qt::Key_Space); }};
}

} // namespace pegvault::soak

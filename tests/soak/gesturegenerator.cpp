#include "tests/soak/gesturegenerator.h"

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/surface.h"
#include "board/geometry.h"
#include "tests/support/boardcheck.h"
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
using forms::MsgBoxAnswer;

std::string Text(const QString& text) { return text.toStdString(); }

std::string PointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

// QTest takes (0,0) to mean the middle of the window.
QPoint NotNull(QPoint p) { return p.isNull() ? QPoint(1, 1) : p; }

} // namespace

const char* EntryName(LevelEntry entry)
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
        QTest::mouseRelease(Handle(), m_held, {}, QPoint(-20, -20));
    }
}

const GameState& GestureGenerator::state() const { return m_window.state(); }

QWindow* GestureGenerator::Handle() const { return m_window.windowHandle(); }

QPoint GestureGenerator::InClientTwips(double x, double y) const { return testing::InWindow(m_window, x, y); }

QPoint GestureGenerator::holeCentre(int row, int position) const
{
    return testing::holeCentre(m_window, row, position);
}

QPoint GestureGenerator::SomewhereIn(const QWidget& widget, int margin)
{
    const int m = std::min({margin, (widget.width() - 1) / 2, (widget.height() - 1) / 2});
    return NotNull(
        widget.mapTo(&m_window, QPoint(Between(m, widget.width() - 1 - m), Between(m, widget.height() - 1 - m))));
}

QPoint GestureGenerator::Jitter(QPoint p, int by) { return NotNull(p + QPoint(Between(-by, by), Between(-by, by))); }

std::vector<ImageControl*> GestureGenerator::VisibleImages() const
{
    std::vector<ImageControl*> shown;
    for (ImageControl* image : m_window.clientArea().findChildren<ImageControl*>()) {
        if (image->isVisible()) {
            shown.push_back(image);
        }
    }
    return shown;
}

QPoint GestureGenerator::Outside()
{
    const QSize size = m_window.size();
    switch (Below(4)) {
    case 0: return {-Between(1, 60), Between(-30, size.height() + 30)};
    case 1: return {Between(-30, size.width() + 30), -Between(1, 60)};
    case 2: return {size.width() + Between(0, 60), Between(0, size.height() - 1)};
    default: return {Between(0, size.width() - 1), size.height() + Between(0, 60)};
    }
}

QPoint GestureGenerator::AnyDropPoint()
{
    const int roll = int(Below(100));
    if (roll < 30) {
        return Jitter(holeCentre(state().CurrentRow, Between(1, PositionCount)), 6);
    }
    if (roll < 45) {
        return Jitter(holeCentre(Between(1, RowCount), Between(1, PositionCount)), 10);
    }
    if (roll < 52) {
        return SomewhereIn(m_window.rowLabel(Between(1, RowCount)));
    }
    if (roll < 57) {
        return SomewhereIn(m_window.levelCaption());
    }
    if (roll < 68) {
        const auto images = VisibleImages();
        return images.empty() ? SomewhereIn(m_window.clientArea()) : SomewhereIn(*Pick(images));
    }
    if (roll < 73) {
        return SomewhereIn(Chance(0.5) ? m_window.startButton() : m_window.getScoresButton());
    }
    if (roll < 78) {
        const auto& score = m_window.scorePegs(Chance(0.5));
        const std::int16_t highest = score.highestIndex();
        if (highest > 0 && score(highest) != nullptr) {
            return SomewhereIn(*score(highest));
        }
        return InClientTwips(geometry::ScoreColumnLeft + Between(0, 900), geometry::GridTop + Between(0, 7199));
    }
    if (roll < 82) {
        return SomewhereIn(*m_window.menuBar());
    }
    if (roll < 86) {
        return Outside();
    }
    return SomewhereIn(m_window.clientArea());
}

std::string GestureGenerator::WhatIsAt(QPoint inWindow) const
{
    const QWidget* under = QApplication::widgetAt(m_window.mapToGlobal(inWindow));
    if (under == nullptr) {
        return "nothing";
    }
    if (const auto* image = qobject_cast<const ImageControl*>(under)) {
        return testing::ImageName(m_window, *image);
    }
    if (!under->objectName().isEmpty()) {
        return Text(under->objectName());
    }
    return under->metaObject()->className();
}

void GestureGenerator::newGame()
{
    static const std::vector<double> skills{0.0, 0.0, 0.2, 0.5, 0.9};
    static const std::vector<double> purposes{0.3, 0.6, 0.8};
    m_skill = Pick(skills);
    m_purpose = Pick(purposes);
}

Gesture GestureGenerator::next()
{
    if (m_held != Qt::NoButton) {
        if (m_movesLeft > 0) {
            --m_movesLeft;
            return Chance(0.04) ? Interrupt() : Move();
        }
        return Release();
    }
    enum Action { Drag, GetScores, Restart, Level, PeepCode, Key };
    const bool over = state().GameOver;
    const bool full = !over && testing::RowFilledOnWindow(m_window, state().CurrentRow);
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
    case Drag: return Press();
    case GetScores: return Click(m_window.getScoresButton(), "Get Scores");
    case Restart: return Click(m_window.startButton(), "(Re)Start");
    case Level: return ChooseLevel();
    case PeepCode: return Peep();
    case Key: return keys();
    }
    return keys();
}

Gesture GestureGenerator::Press()
{
    m_held = Chance(0.05) ? Qt::RightButton : Qt::LeftButton;
    m_target.reset();
    std::vector<int> empty;
    if (!state().GameOver) {
        for (int p = 1; p <= PositionCount; ++p) {
            if (state().Board(state().CurrentRow, p).Color.empty()) {
                empty.push_back(p);
            }
        }
    }
    if (!empty.empty() && Chance(m_purpose)) {
        // A peg for an empty hole: the code's colour as often as the
        // player is good, else any colour of the level.
        const int hole = Pick(empty);
        const auto color =
            Chance(m_skill) ? colorNamed(state().SecretCode(hole)) : colorOfNumber(Between(1, state().ColorCount));
        const ImageControl* palettePeg = color ? m_window.images(*color)(0) : nullptr;
        if (palettePeg != nullptr && palettePeg->isVisible()) {
            m_from = SomewhereIn(*palettePeg, 4);
            m_target = Jitter(holeCentre(state().CurrentRow, hole), 6);
            m_movesLeft = Between(1, 2);
        }
    }
    if (!m_target) {
        const auto images = VisibleImages();
        m_from = images.empty() || Chance(0.1) ? SomewhereIn(m_window.clientArea()) : SomewhereIn(*Pick(images));
        m_movesLeft = Between(0, 3);
    }
    const QPoint from = m_from;
    const Qt::MouseButton button = m_held;
    return {Gesture::Kind::Mouse,
            std::string(button == Qt::LeftButton ? "press left " : "press right ") + PointText(from) + " on " +
                WhatIsAt(from),
            [this, button, from] { QTest::mousePress(Handle(), button, {}, from); }};
}

Gesture GestureGenerator::Move()
{
    QPoint to;
    if (m_target) {
        to = NotNull(m_from + (*m_target - m_from) * Between(1, 3) / 4);
    } else {
        to = Chance(0.9) ? SomewhereIn(m_window.clientArea()) : Outside();
    }
    return {Gesture::Kind::Mouse, "move " + PointText(to) + " over " + WhatIsAt(to),
            [this, to] { QTest::mouseMove(Handle(), to); }};
}

Gesture GestureGenerator::Release()
{
    const QPoint to = m_target ? *m_target : AnyDropPoint();
    const Qt::MouseButton button = m_held;
    m_held = Qt::NoButton;
    m_target.reset();
    return {Gesture::Kind::Mouse,
            std::string(button == Qt::LeftButton ? "release left " : "release right ") + PointText(to) + " over " +
                WhatIsAt(to),
            [this, button, to] {
                QTest::mouseMove(Handle(), to);
                QTest::mouseRelease(Handle(), button, {}, to);
            }};
}

// Between press and release: what the keyboard can do meanwhile.
Gesture GestureGenerator::Interrupt()
{
    switch (Below(3)) {
    case 0: return ChooseLevel();
    case 1: return Peep();
    default: return keys();
    }
}

Gesture GestureGenerator::Click(QPushButton& button, const char* name)
{
    const QPoint at = SomewhereIn(button, 3);
    return {Gesture::Kind::Mouse, std::string("click ") + name + " at " + PointText(at),
            [this, at] { QTest::mouseClick(Handle(), Qt::LeftButton, {}, at); }};
}

Gesture GestureGenerator::ChooseLevel()
{
    const LevelEntry entry = Pick(std::vector<LevelEntry>(LevelEntries.begin(), LevelEntries.end()));
    const bool yes = Chance(0.5);
    return {Gesture::Kind::Level, std::string("Level > ") + EntryName(entry) + (yes ? ", Yes" : ", No"),
            [this, entry, yes] {
                m_boxes.answers = {yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No};
                m_window.menuEntry(entry).trigger();
            },
            entry, yes};
}

Gesture GestureGenerator::Peep()
{
    const bool yes = Chance(0.4);
    return {Gesture::Kind::Peep, std::string("Cheat > Peep Code, ") + (yes ? "Yes" : "No"),
            [this, yes] {
                m_boxes.answers.clear();
                if (!state().GameOver) {
                    m_boxes.answers = {yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No};
                }
                m_window.peepCodeEntry().trigger();
            },
            LevelEntry::Mnu6ColorsNoDoubles, yes};
}

Gesture GestureGenerator::keys()
{
    const bool tab = Chance(0.3);
    const QWidget* focus = QApplication::focusWidget();
    return {Gesture::Kind::Key,
            std::string(tab ? "key Tab" : "key Space") + " on " + (focus ? Text(focus->objectName()) : "nothing"),
            [this, tab] { QTest::keyClick(Handle(), tab ? Qt::Key_Tab : Qt::Key_Space); }};
}

} // namespace pegvault::soak

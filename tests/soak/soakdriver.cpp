#include "tests/soak/soakdriver.h"

#include "board/formmain.h"
#include "board/forms/imagearray.h"
#include "board/forms/imagecontrol.h"
#include "board/forms/label.h"
#include "board/forms/menuentry.h"
#include "board/forms/surface.h"
#include "board/forms/twips.h"
#include "board/geometry.h"
#include "tests/support/fakes.h"

#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <deque>
#include <random>
#include <set>
#include <utility>

namespace pegvault::soak {

namespace {

using forms::ImageControl;
using forms::MsgBoxAnswer;
using forms::MsgBoxStyle;

const std::string WinPrompt = "Yes! You're a winner!";
const std::string RestartPrompt = "Restart game?";
constexpr std::size_t RecentKept = 16;
constexpr std::size_t TemplateCount = ColorTotal + 2; // the colours, black and white
constexpr std::uint64_t CodeSeedMix = 0x9E3779B97F4A7C15ULL;

// Answers Yes/No boxes from a queue and keeps what was shown during one event.
class Boxes : public forms::MessageBox {
public:
    struct Shown {
        std::string prompt;
        MsgBoxStyle style;
    };
    std::vector<Shown> shown;
    std::deque<MsgBoxAnswer> answers;
    std::string unexpected;

    MsgBoxAnswer Show(QWidget* /*parent*/, const QString& prompt, MsgBoxStyle style, const QString& /*title*/) override
    {
        shown.push_back({prompt.toStdString(), style});
        if (style == MsgBoxStyle::OK) {
            return MsgBoxAnswer::OK;
        }
        if (answers.empty()) {
            unexpected = shown.back().prompt;
            return MsgBoxAnswer::No;
        }
        const MsgBoxAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

// Pointer positions outside the window are meant; QTest need not warn of them.
QtMessageHandler previousHandler = nullptr;

void QuietAboutOutside(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("occurs outside target window"))) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}

std::string Text(const QString& text) { return text.toStdString(); }

std::string PointText(QPoint p) { return "(" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")"; }

std::string PegName(const ImageControl& peg) { return Text(peg.Tag()) + "#" + std::to_string(peg.Index()); }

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

bool SameBoard(const BoardGrid& a, const BoardGrid& b)
{
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            if (!(a(r, p) == b(r, p))) {
                return false;
            }
        }
    }
    return true;
}

bool SameCounters(const ColorCounters& a, const ColorCounters& b)
{
    for (const auto& info : PegColors) {
        if (a(info.color) != b(info.color)) {
            return false;
        }
    }
    return true;
}

bool RowFull(const BoardGrid& board, int row)
{
    for (int p = 1; p <= PositionCount; ++p) {
        if (board(row, p).Color.empty()) {
            return false;
        }
    }
    return true;
}

// The recorded board against the pegs on the window; "" when they agree.
std::string BoardFault(FormMain& window)
{
    const GameState& state = window.State();
    std::set<std::pair<std::string, int>> recorded;
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            const BoardCell& cell = state.Board(r, p);
            const std::string hole = "hole " + std::to_string(r) + "," + std::to_string(p);
            if (cell.Color.empty()) {
                if (cell.PegIndex != 0) {
                    return hole + " is empty but keeps index " + std::to_string(cell.PegIndex);
                }
                continue;
            }
            const std::string peg = cell.Color + "#" + std::to_string(cell.PegIndex);
            if (!recorded.insert({cell.Color, cell.PegIndex}).second) {
                return peg + " is recorded in two holes, one of them " + hole;
            }
            const auto color = ColorNamed(cell.Color);
            if (!color) {
                return hole + " holds the unknown colour '" + cell.Color + "'";
            }
            const ImageControl* image = window.Images(*color)(cell.PegIndex);
            if (image == nullptr) {
                return peg + " is recorded in " + hole + " but not loaded";
            }
            if (!image->isVisible()) {
                return peg + " in " + hole + " is hidden";
            }
            const Place place = geometry::HolePlace(p, r);
            const QPoint pixels(forms::ToPixels(place.Left), forms::ToPixels(place.Top));
            if (image->Left() != place.Left || image->Top() != place.Top || image->pos() != pixels) {
                return peg + " in " + hole + " stands at " + PointText(image->pos()) + ", not at " + PointText(pixels);
            }
        }
    }
    for (const auto& info : PegColors) {
        const std::int16_t highest = window.Images(info.color).HighestIndex();
        if (highest > state.LastPegIndex(info.color)) {
            return std::string(info.name) + " has element " + std::to_string(highest) + " loaded beyond LastPegIndex " +
                   std::to_string(state.LastPegIndex(info.color));
        }
    }
    for (const bool black : {true, false}) {
        const forms::ImageArray& pegs = window.ScorePegs(black);
        const std::int16_t count = black ? state.BlackPegCount : state.WhitePegCount;
        if (pegs.LoadedCount() != std::size_t(count) || pegs.HighestIndex() != count) {
            return std::string(black ? "BlackPegCount " : "WhitePegCount ") + std::to_string(count) + " but " +
                   std::to_string(pegs.LoadedCount()) + " score pegs loaded, highest " +
                   std::to_string(pegs.HighestIndex());
        }
    }
    return {};
}

} // namespace

class Soak::Player {
public:
    Player(std::uint64_t seed, Trace trace)
        : m_seed(seed),
          m_choices(seed),
          m_codes(seed ^ CodeSeedMix),
          m_trace(std::move(trace))
    {
        previousHandler = qInstallMessageHandler(QuietAboutOutside);
        m_window = std::make_unique<FormMain>(m_codes, m_boxes);
        m_window->show();
        if (!QTest::qWaitForWindowExposed(m_window.get())) {
            Fail("the window was never exposed");
        }
        QObject::connect(&m_window->StartButton(), &QPushButton::clicked, m_window.get(), [this] { ++m_startClicks; });
        QObject::connect(&m_window->GetScoresButton(), &QPushButton::clicked, m_window.get(),
                         [this] { ++m_scoreClicks; });
        m_totals.gamesStarted = 1;
        NewGame();
    }

    ~Player()
    {
        if (m_held != Qt::NoButton) {
            QTest::mouseRelease(Handle(), m_held, {}, QPoint(-20, -20));
        }
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        qInstallMessageHandler(previousHandler);
    }

    std::optional<Violation> Run(std::int64_t events)
    {
        const std::int64_t end = m_totals.events + events;
        while (!m_violation && m_totals.events < end) {
            Step();
        }
        return m_violation;
    }

    const Totals& Counts() const { return m_totals; }

private:
    enum class Kind { Mouse, Key, Level, Peep };

    struct Before {
        bool gameOver;
        std::int16_t row;
        BoardGrid board;
        ColorCounters last;
        std::int16_t black;
        std::int16_t white;
        int startClicks;
        int scoreClicks;
    };

    // --- choices

    std::uint64_t Below(std::uint64_t n) { return m_choices() % n; }
    int Between(int low, int high) { return low + int(Below(std::uint64_t(high - low + 1))); }
    bool Chance(double p) { return double(m_choices() >> 11) * 0x1.0p-53 < p; }
    template <class T> T Pick(const std::vector<T>& items) { return items.at(Below(items.size())); }

    const GameState& State() const { return m_window->State(); }
    QWindow* Handle() const { return m_window->windowHandle(); }

    QPoint InClient(QPoint pixels) const { return m_window->ClientArea().mapTo(m_window.get(), pixels); }
    QPoint InClientTwips(double x, double y) const { return InClient(QPoint(forms::ToPixels(x), forms::ToPixels(y))); }
    QPoint HoleCentre(int row, int position) const
    {
        const Place place = geometry::HolePlace(position, row);
        return InClientTwips(place.Left + geometry::PegSquare / 2, place.Top + geometry::PegSquare / 2);
    }

    // QTest takes (0,0) to mean the middle of the window.
    static QPoint NotNull(QPoint p) { return p.isNull() ? QPoint(1, 1) : p; }

    QPoint SomewhereIn(const QWidget& widget, int margin = 0)
    {
        const int m = std::min({margin, (widget.width() - 1) / 2, (widget.height() - 1) / 2});
        return NotNull(widget.mapTo(m_window.get(),
                                    QPoint(Between(m, widget.width() - 1 - m), Between(m, widget.height() - 1 - m))));
    }

    QPoint Jitter(QPoint p, int by) { return NotNull(p + QPoint(Between(-by, by), Between(-by, by))); }

    std::vector<ImageControl*> VisibleImages() const
    {
        std::vector<ImageControl*> shown;
        for (ImageControl* image : m_window->ClientArea().findChildren<ImageControl*>()) {
            if (image->isVisible()) {
                shown.push_back(image);
            }
        }
        return shown;
    }

    QPoint Outside()
    {
        const QSize size = m_window->size();
        switch (Below(4)) {
        case 0: return {-Between(1, 60), Between(-30, size.height() + 30)};
        case 1: return {Between(-30, size.width() + 30), -Between(1, 60)};
        case 2: return {size.width() + Between(0, 60), Between(0, size.height() - 1)};
        default: return {Between(0, size.width() - 1), size.height() + Between(0, 60)};
        }
    }

    QPoint AnyDropPoint()
    {
        const int roll = int(Below(100));
        if (roll < 30) {
            return Jitter(HoleCentre(State().CurrentRow, Between(1, PositionCount)), 6);
        }
        if (roll < 45) {
            return Jitter(HoleCentre(Between(1, RowCount), Between(1, PositionCount)), 10);
        }
        if (roll < 52) {
            return SomewhereIn(m_window->RowLabel(Between(1, RowCount)));
        }
        if (roll < 57) {
            return SomewhereIn(m_window->LevelCaption());
        }
        if (roll < 68) {
            const auto images = VisibleImages();
            return images.empty() ? SomewhereIn(m_window->ClientArea()) : SomewhereIn(*Pick(images));
        }
        if (roll < 73) {
            return SomewhereIn(Chance(0.5) ? m_window->StartButton() : m_window->GetScoresButton());
        }
        if (roll < 78) {
            const auto& score = m_window->ScorePegs(Chance(0.5));
            const std::int16_t highest = score.HighestIndex();
            if (highest > 0 && score(highest) != nullptr) {
                return SomewhereIn(*score(highest));
            }
            return InClientTwips(geometry::ScoreColumnLeft + Between(0, 900), geometry::GridTop + Between(0, 7199));
        }
        if (roll < 82) {
            return SomewhereIn(*m_window->menuBar());
        }
        if (roll < 86) {
            return Outside();
        }
        return SomewhereIn(m_window->ClientArea());
    }

    // Score pegs carry no Tag; they are told apart by their array.
    std::string Name(const ImageControl& image) const
    {
        if (image.Tag().isEmpty()) {
            const bool black = &image.Array() == &m_window->ScorePegs(true);
            return (black ? "Black#" : "White#") + std::to_string(image.Index());
        }
        return PegName(image);
    }

    std::string WhatIsAt(QPoint inWindow) const
    {
        const QWidget* under = QApplication::widgetAt(m_window->mapToGlobal(inWindow));
        if (under == nullptr) {
            return "nothing";
        }
        if (const auto* image = qobject_cast<const ImageControl*>(under)) {
            return Name(*image);
        }
        if (!under->objectName().isEmpty()) {
            return Text(under->objectName());
        }
        return under->metaObject()->className();
    }

    // --- one event per step

    void NewGame()
    {
        static const std::vector<double> skills{0.0, 0.0, 0.2, 0.5, 0.9};
        static const std::vector<double> purposes{0.3, 0.6, 0.8};
        m_skill = Pick(skills);
        m_purpose = Pick(purposes);
    }

    void Step()
    {
        if (m_held != Qt::NoButton) {
            if (m_movesLeft > 0) {
                --m_movesLeft;
                if (Chance(0.04)) {
                    Interrupt();
                } else {
                    Move();
                }
                return;
            }
            Release();
            return;
        }
        enum Action { Drag, GetScores, Restart, Level, PeepCode, Key };
        const bool over = State().GameOver;
        const bool full = !over && RowFull(State().Board, State().CurrentRow);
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
        case GetScores: return Click(m_window->GetScoresButton(), "Get Scores");
        case Restart: return Click(m_window->StartButton(), "(Re)Start");
        case Level: return ChooseLevel();
        case PeepCode: return Peep();
        case Key: return Keys();
        }
    }

    void Press()
    {
        m_held = Chance(0.05) ? Qt::RightButton : Qt::LeftButton;
        m_target.reset();
        std::vector<int> empty;
        if (!State().GameOver) {
            for (int p = 1; p <= PositionCount; ++p) {
                if (State().Board(State().CurrentRow, p).Color.empty()) {
                    empty.push_back(p);
                }
            }
        }
        if (!empty.empty() && Chance(m_purpose)) {
            // A peg for an empty hole: the code's colour as often as the
            // player is good, else any colour of the level.
            const int hole = Pick(empty);
            const auto color =
                Chance(m_skill) ? ColorNamed(State().SecretCode(hole)) : ColorOfNumber(Between(1, State().ColorCount));
            const ImageControl* palettePeg = color ? m_window->Images(*color)(0) : nullptr;
            if (palettePeg != nullptr && palettePeg->isVisible()) {
                m_from = SomewhereIn(*palettePeg, 4);
                m_target = Jitter(HoleCentre(State().CurrentRow, hole), 6);
                m_movesLeft = Between(1, 2);
            }
        }
        if (!m_target) {
            const auto images = VisibleImages();
            m_from = images.empty() || Chance(0.1) ? SomewhereIn(m_window->ClientArea()) : SomewhereIn(*Pick(images));
            m_movesLeft = Between(0, 3);
        }
        const QPoint from = m_from;
        const Qt::MouseButton button = m_held;
        Event(Kind::Mouse,
              std::string(button == Qt::LeftButton ? "press left " : "press right ") + PointText(from) + " on " +
                  WhatIsAt(from),
              [&] { QTest::mousePress(Handle(), button, {}, from); });
    }

    void Move()
    {
        QPoint to;
        if (m_target) {
            to = NotNull(m_from + (*m_target - m_from) * Between(1, 3) / 4);
        } else {
            to = Chance(0.9) ? SomewhereIn(m_window->ClientArea()) : Outside();
        }
        Event(Kind::Mouse, "move " + PointText(to) + " over " + WhatIsAt(to), [&] { QTest::mouseMove(Handle(), to); });
    }

    void Release()
    {
        const QPoint to = m_target ? *m_target : AnyDropPoint();
        const Qt::MouseButton button = m_held;
        m_held = Qt::NoButton;
        m_target.reset();
        Event(Kind::Mouse,
              std::string(button == Qt::LeftButton ? "release left " : "release right ") + PointText(to) + " over " +
                  WhatIsAt(to),
              [&] {
                  QTest::mouseMove(Handle(), to);
                  QTest::mouseRelease(Handle(), button, {}, to);
              });
    }

    // Between press and release: what the keyboard can do meanwhile.
    void Interrupt()
    {
        switch (Below(3)) {
        case 0: ChooseLevel(); break;
        case 1: Peep(); break;
        default: Keys(); break;
        }
    }

    void Click(QPushButton& button, const char* name)
    {
        const QPoint at = SomewhereIn(button, 3);
        Event(Kind::Mouse, std::string("click ") + name + " at " + PointText(at),
              [&] { QTest::mouseClick(Handle(), Qt::LeftButton, {}, at); });
    }

    void ChooseLevel()
    {
        const LevelEntry entry = Pick(std::vector<LevelEntry>(LevelEntries.begin(), LevelEntries.end()));
        const bool yes = Chance(0.5);
        m_chosen = entry;
        m_answeredYes = yes;
        Event(Kind::Level, std::string("Level > ") + EntryName(entry) + (yes ? ", Yes" : ", No"), [&] {
            m_boxes.answers = {yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No};
            m_window->Entry(entry).trigger();
        });
    }

    void Peep()
    {
        const bool yes = Chance(0.4);
        m_answeredYes = yes;
        Event(Kind::Peep, std::string("Cheat > Peep Code, ") + (yes ? "Yes" : "No"), [&] {
            m_boxes.answers.clear();
            if (!State().GameOver) {
                m_boxes.answers = {yes ? MsgBoxAnswer::Yes : MsgBoxAnswer::No};
            }
            m_window->PeepCodeEntry().trigger();
        });
    }

    void Keys()
    {
        const bool tab = Chance(0.3);
        const QWidget* focus = QApplication::focusWidget();
        Event(Kind::Key,
              std::string(tab ? "key Tab" : "key Space") + " on " + (focus ? Text(focus->objectName()) : "nothing"),
              [&] { QTest::keyClick(Handle(), tab ? Qt::Key_Tab : Qt::Key_Space); });
    }

    template <class Perform> void Event(Kind kind, std::string description, Perform perform)
    {
        ++m_totals.events;
        if (m_trace) {
            m_trace(m_totals.events, description);
        }
        m_recent.push_back(std::move(description));
        if (m_recent.size() > RecentKept) {
            m_recent.pop_front();
        }
        const GameState& s = State();
        const Before before{s.GameOver,      s.CurrentRow,    s.Board,       s.LastPegIndex,
                            s.BlackPegCount, s.WhitePegCount, m_startClicks, m_scoreClicks};
        m_boxes.shown.clear();
        m_boxes.unexpected.clear();
        perform();
        m_boxes.answers.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Check(kind, before);
    }

    // --- what must hold after every event

    void Fail(std::string what)
    {
        if (!m_violation) {
            m_violation = Violation{m_seed, m_totals.events, std::move(what), {m_recent.begin(), m_recent.end()}};
        }
    }

    bool ShownOnly(const std::string& prompt, MsgBoxStyle style) const
    {
        return m_boxes.shown.size() == 1 && m_boxes.shown[0].prompt == prompt && m_boxes.shown[0].style == style;
    }

    bool Shows(const std::string& prompt) const
    {
        for (const auto& box : m_boxes.shown) {
            if (box.prompt == prompt) {
                return true;
            }
        }
        return false;
    }

    void Check(Kind kind, const Before& before)
    {
        const GameState& s = State();
        if (!m_boxes.unexpected.empty()) {
            return Fail("a question nobody asked for: " + m_boxes.unexpected);
        }
        if (const std::string fault = BoardFault(*m_window); !fault.empty()) {
            return Fail(fault);
        }

        int checked = 0;
        std::int16_t checkedColors = 0;
        for (const LevelEntry entry : LevelEntries) {
            if (m_window->Entry(entry).Checked()) {
                ++checked;
                checkedColors = LevelColorCount(entry);
            }
        }
        if (checked != 1) {
            return Fail(std::to_string(checked) + " Level entries are checked");
        }
        if (s.ColorCount != checkedColors) {
            return Fail("ColorCount is " + std::to_string(s.ColorCount) + " under a " + std::to_string(checkedColors) +
                        "-colour entry");
        }
        if (!s.GameOver) {
            for (int r = 1; r <= RowCount; ++r) {
                if (m_window->RowLabel(r).FontItalic() != (r == s.CurrentRow)) {
                    return Fail("row label " + std::to_string(r) + (r == s.CurrentRow ? " is not" : " is") +
                                " italic with row " + std::to_string(s.CurrentRow) + " current");
                }
            }
        }
        if (m_window->Images(PegColor::Purple)(0)->isVisible() != (s.ColorCount == 7)) {
            return Fail("the Purple palette peg is " + std::string(s.ColorCount == 7 ? "hidden" : "shown") + " with " +
                        std::to_string(s.ColorCount) + " colours");
        }

        const bool levelYes = kind == Kind::Level && m_answeredYes;
        if (kind == Kind::Level && !ShownOnly(RestartPrompt, MsgBoxStyle::YesNo)) {
            return Fail("a Level entry did not ask \"" + RestartPrompt + "\" once, and only that");
        }
        if (levelYes && !m_window->Entry(m_chosen).Checked()) {
            return Fail(std::string(EntryName(m_chosen)) + " was chosen but is not checked");
        }
        if (m_startClicks != before.startClicks || levelYes) {
            return CheckRestart();
        }
        if (before.gameOver) {
            return CheckFrozen(kind, before);
        }
        if (m_scoreClicks != before.scoreClicks) {
            return CheckScored(before);
        }
        if (kind == Kind::Peep) {
            if (m_boxes.shown.empty() || m_boxes.shown[0].style != MsgBoxStyle::YesNo) {
                return Fail("Peep Code did not ask first");
            }
            if (s.GameOver != m_answeredYes) {
                return Fail(std::string("after a ") + (m_answeredYes ? "Yes" : "No") + " to Peep Code GameOver is " +
                            (s.GameOver ? "true" : "false"));
            }
            if (s.GameOver) {
                ++m_totals.peeks;
                return CheckCodeShown();
            }
            if (m_boxes.shown.size() != 1) {
                return Fail("a No to Peep Code still showed another box");
            }
            return;
        }
        if (s.GameOver || s.CurrentRow != before.row) {
            return Fail("the game moved on without Get Scores or Peep Code");
        }
        if (kind != Kind::Level && !m_boxes.shown.empty()) {
            return Fail("a box was shown: " + m_boxes.shown[0].prompt);
        }
    }

    void CheckRestart()
    {
        const GameState& s = State();
        ++m_totals.gamesStarted;
        NewGame();
        if (s.GameOver || s.CurrentRow != 1) {
            return Fail("a new game did not start at row 1");
        }
        const auto images = m_window->ClientArea().findChildren<ImageControl*>();
        if (images.size() != qsizetype(TemplateCount)) {
            std::string names;
            for (const ImageControl* image : images) {
                if (image->Index() != 0) {
                    names += " " + Name(*image);
                }
            }
            return Fail("a new game left " + std::to_string(images.size()) + " images on the window, beyond the " +
                        std::to_string(TemplateCount) + " templates:" + names);
        }
    }

    void CheckFrozen(Kind kind, const Before& before)
    {
        const GameState& s = State();
        if (!s.GameOver) {
            return Fail("the game came back to life without a restart");
        }
        if (!SameBoard(s.Board, before.board)) {
            return Fail("the board changed after the game was over");
        }
        if (!SameCounters(s.LastPegIndex, before.last)) {
            return Fail("a peg was made after the game was over");
        }
        if (s.BlackPegCount != before.black || s.WhitePegCount != before.white) {
            return Fail("score pegs were drawn after the game was over");
        }
        if (kind != Kind::Level && !m_boxes.shown.empty()) {
            return Fail("a box was shown after the game was over: " + m_boxes.shown[0].prompt);
        }
    }

    void CheckScored(const Before& before)
    {
        const GameState& s = State();
        if (!RowFull(before.board, before.row)) {
            if (s.GameOver || s.CurrentRow != before.row || s.BlackPegCount != before.black ||
                s.WhitePegCount != before.white || !m_boxes.shown.empty()) {
                return Fail("Get Scores did something with row " + std::to_string(before.row) + " not full");
            }
            return;
        }
        ++m_totals.rowsScored;
        bool guessed = true;
        for (int p = 1; p <= PositionCount; ++p) {
            guessed = guessed && before.board(before.row, p).Color == s.SecretCode(p);
        }
        const int blacks = s.BlackPegCount - before.black;
        const int whites = s.WhitePegCount - before.white;
        if (blacks < 0 || whites < 0 || blacks + whites > PositionCount || (blacks == PositionCount) != guessed) {
            return Fail("row " + std::to_string(before.row) + " got " + std::to_string(blacks) + " black and " +
                        std::to_string(whites) + " white score pegs");
        }
        if (guessed) {
            if (!s.GameOver || !ShownOnly(WinPrompt, MsgBoxStyle::OK)) {
                return Fail("the code was guessed but the game was not won");
            }
            ++m_totals.wins;
            return CheckCodeShown();
        }
        if (before.row == RowCount) {
            if (!s.GameOver || m_boxes.shown.size() != 1 || Shows(WinPrompt)) {
                return Fail("the sixth row missed but the game was not lost");
            }
            ++m_totals.losses;
            return CheckCodeShown();
        }
        if (s.GameOver || s.CurrentRow != before.row + 1 || !m_boxes.shown.empty()) {
            return Fail("after scoring row " + std::to_string(before.row) + " row " + std::to_string(s.CurrentRow) +
                        " is current");
        }
    }

    void CheckCodeShown()
    {
        const auto images = VisibleImages();
        for (int i = 1; i <= CodeLength; ++i) {
            const Place place = geometry::HolePlace(i, geometry::RevealRow);
            const QString color = QString::fromStdString(State().SecretCode(i));
            const bool shown = std::any_of(images.begin(), images.end(), [&](const ImageControl* image) {
                return image->Index() != 0 && image->Tag() == color && image->Left() == place.Left &&
                       image->Top() == place.Top;
            });
            if (!shown) {
                return Fail("code position " + std::to_string(i) + " (" + State().SecretCode(i) +
                            ") is not shown above the board");
            }
        }
    }

    std::uint64_t m_seed;
    std::mt19937_64 m_choices;
    testing::SeededRandom m_codes;
    Trace m_trace;
    Boxes m_boxes;
    std::unique_ptr<FormMain> m_window;
    Totals m_totals;
    std::optional<Violation> m_violation;
    std::deque<std::string> m_recent;

    int m_startClicks = 0;
    int m_scoreClicks = 0;
    double m_skill = 0;
    double m_purpose = 0;
    Qt::MouseButton m_held = Qt::NoButton;
    int m_movesLeft = 0;
    QPoint m_from;
    std::optional<QPoint> m_target;
    LevelEntry m_chosen = LevelEntry::Mnu6ColorsNoDoubles;
    bool m_answeredYes = false;
};

Soak::Soak(std::uint64_t seed, Trace trace)
    : m_player(std::make_unique<Player>(seed, std::move(trace)))
{
}

Soak::~Soak() = default;

std::optional<Violation> Soak::Run(std::int64_t events) { return m_player->Run(events); }

const Totals& Soak::Counts() const { return m_player->Counts(); }

std::string Describe(const Violation& violation)
{
    std::string text = "seed " + std::to_string(violation.seed) + ", event " + std::to_string(violation.event) + ": " +
                       violation.what + "\nlast events:";
    std::int64_t number = violation.event - std::int64_t(violation.recent.size());
    for (const std::string& event : violation.recent) {
        text += "\n  " + std::to_string(++number) + " " + event;
    }
    return text;
}

std::string Summary(std::uint64_t seed, const Totals& totals)
{
    return "seed " + std::to_string(seed) + ": " + std::to_string(totals.events) + " events, " +
           std::to_string(totals.gamesStarted) + " games started, " + std::to_string(totals.rowsScored) +
           " rows scored, " + std::to_string(totals.wins) + " wins, " + std::to_string(totals.losses) + " losses, " +
           std::to_string(totals.peeks) + " peeks";
}

} // namespace pegvault::soak

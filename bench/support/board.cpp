#include "board.h"

#include "board/forms/surface.h"
#include "board/forms/twips.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <stdexcept>

namespace pegvault::bench {

forms::MsgBoxAnswer AnsweringMessageBox::Show(QWidget* /*parent*/, const QString& /*prompt*/, forms::MsgBoxStyle style,
                                              const QString& /*title*/)
{
    ++shown;
    return style == forms::MsgBoxStyle::OK ? forms::MsgBoxAnswer::OK : forms::MsgBoxAnswer::Yes;
}

void FlushDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

namespace {
QtMessageHandler previousHandler = nullptr;

void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("does not support propagateSizeHints"))) {
        return;
    }
    if (previousHandler != nullptr) {
        previousHandler(type, context, message);
    }
}
} // namespace

void QuietOffscreenWarnings() { previousHandler = qInstallMessageHandler(QuietHandler); }

BoardPlayer::BoardPlayer(RandomSource& random, forms::MessageBox& boxes)
    : m_window(std::make_unique<FormMain>(random, boxes))
{
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get())) {
        throw std::runtime_error("the board window was not exposed");
    }
}

BoardPlayer::~BoardPlayer()
{
    m_window.reset();
    FlushDeferredDeletes();
}

QWindow* BoardPlayer::Handle() const { return m_window->windowHandle(); }

QPoint BoardPlayer::InWindow(double x, double y) const
{
    return m_window->ClientArea().mapTo(m_window.get(), QPoint(forms::ToPixels(x), forms::ToPixels(y)));
}

QPoint BoardPlayer::PalettePoint(PegColor color) const
{
    const Place home = PaletteHome(color);
    return InWindow(home.Left + 232, home.Top + 232);
}

QPoint BoardPlayer::HoleCentre(int row, int position) const
{
    return InWindow(1560 + 720.0 * (position - 1), 7320 - 1200.0 * (row - 1));
}

QPoint BoardPlayer::ScoreStripPoint() const { return InWindow(4800, 7320); }

void BoardPlayer::Drag(QPoint from, QPoint to)
{
    QTest::mousePress(Handle(), Qt::LeftButton, {}, from);
    const QPoint step = (to - from) / 3;
    QTest::mouseMove(Handle(), from + step);
    QTest::mouseMove(Handle(), from + 2 * step);
    QTest::mouseMove(Handle(), to);
    QTest::mouseRelease(Handle(), Qt::LeftButton, {}, to);
    FlushDeferredDeletes();
}

void BoardPlayer::FillRow(const Guess& guess)
{
    const int row = State().CurrentRow;
    for (int p = 0; p < 4; ++p) {
        Drag(PalettePoint(guess[std::size_t(p)]), HoleCentre(row, p + 1));
    }
}

void BoardPlayer::ClickGetScores()
{
    QPushButton& button = m_window->GetScoresButton();
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, button.mapTo(m_window.get(), button.rect().center()));
    FlushDeferredDeletes();
}

void BoardPlayer::ClickStart()
{
    QPushButton& button = m_window->StartButton();
    QTest::mouseClick(Handle(), Qt::LeftButton, {}, button.mapTo(m_window.get(), button.rect().center()));
    FlushDeferredDeletes();
}

Guess BoardPlayer::Code() const
{
    Guess code{};
    for (int i = 1; i <= 4; ++i) {
        const auto color = ColorNamed(State().SecretCode(i));
        if (!color) {
            throw std::runtime_error("the secret code holds no colour");
        }
        code[std::size_t(i - 1)] = *color;
    }
    return code;
}

Guess BoardPlayer::WrongGuess(int variant) const
{
    Guess guess = Code();
    switch (variant % 4) {
    case 0: // all four moved one hole on: four whites
        std::rotate(guess.begin(), guess.begin() + 1, guess.end());
        break;
    case 1: // the first two swapped: two blacks, two whites
        std::swap(guess[0], guess[1]);
        break;
    case 2: // moved two holes on: four whites
        std::rotate(guess.begin(), guess.begin() + 2, guess.end());
        break;
    default: { // one colour the code lacks in hole 1: three blacks
        for (const auto& info : PegColors) {
            if (std::find(guess.begin(), guess.end(), info.color) == guess.end() &&
                int(info.color) <= State().ColorCount) {
                guess[0] = info.color;
                break;
            }
        }
        break;
    }
    }
    return guess;
}

void BoardPlayer::PlayLosingGame()
{
    for (int row = 1; row <= RowCount; ++row) {
        FillRow(WrongGuess(row));
        ClickGetScores();
    }
    if (!State().GameOver) {
        throw std::runtime_error("the game did not end after six rows");
    }
}

} // namespace pegvault::bench

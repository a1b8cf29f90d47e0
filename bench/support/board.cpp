// A board window for the benchmarks, played as the tests play it.
#include "board.h"

#include "tests/support/gestures.h"
#include "tests/support/places.h"

#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace pegvault::bench {

BoardPlayer::BoardPlayer(RandomSource& random)
{
    m_boxes.answerEverything = true;
    m_window = testing::openWindow(random, m_boxes);
    if (!m_window) {
        throw std::runtime_error("the board window was not exposed");
    }
}

BoardPlayer::~BoardPlayer() { testing::closeWindow(m_window); }

QWindow* BoardPlayer::handle() const { return m_window->windowHandle(); }

QPoint BoardPlayer::palettePoint(PegColor color) const { return testing::palettePoint(*m_window, color); }

QPoint BoardPlayer::holeCentre(int row, int position) const { return testing::holeCentre(*m_window, row, position); }

QPoint BoardPlayer::scoreStripPoint() const { return testing::scoreStripPoint(*m_window); }

void BoardPlayer::drag(QPoint from, QPoint to) { testing::drag(*m_window, from, to); }

void BoardPlayer::fillRow(const Guess& guess) { testing::fillRow(*m_window, guess); }

void BoardPlayer::clickGetScores() { testing::click(*m_window, m_window->getScoresButton()); }

void BoardPlayer::clickStart() { testing::click(*m_window, m_window->startButton()); }

std::size_t BoardPlayer::forgetBoxes()
{
    const std::size_t shown = m_boxes.shown.size();
    m_boxes.shown.clear();
    return shown;
}

Guess BoardPlayer::code() const
{
    Guess code{};
    for (int i = 1; i <= 4; ++i) {
        const auto color = colorNamed(state().SecretCode(i));
        if (!color) {
            throw std::runtime_error("the secret code holds no colour");
        }
        code[std::size_t(i - 1)] = *color;
    }
    return code;
}

Guess BoardPlayer::wrongGuess(int variant) const
{
    Guess guess = code();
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
                int(info.color) <= state().ColorCount) {
                guess[0] = info.color;
                break;
            }
        }
        break;
    }
    }
    return guess;
}

void BoardPlayer::playLosingGame()
{
    for (int row = 1; row <= RowCount; ++row) {
        fillRow(wrongGuess(row));
        clickGetScores();
    }
    forgetBoxes();
    if (!state().GameOver) {
        throw std::runtime_error("the game did not end after six rows");
    }
}

} // namespace pegvault::bench

// The game's rules: a new game, Get Scores and Peep Code.
#include "game.h"

#include "score.h"
#include "texts.h"

#include <cmath>

namespace pegvault {

namespace {

const std::string WinMessage = texts::Winner;
const std::string LoseMessage = texts::YouLose;
const std::string LoseAfterLastRowMessage = LoseMessage + CR + texts::WatchTheCode;
const std::string PeepQuestion = std::string(texts::CheatQuestion) + CR + texts::CheatWarning;

constexpr std::int16_t FirstRow = 1;
constexpr std::int16_t LastRow = RowCount;
constexpr std::int16_t WinningBlacks = CodeLength;

} // namespace

Game::Game(GameState& state, View& view, RandomSource& random, const LevelMarks& marks)
    : m_state(state),
      m_view(view),
      m_random(random),
      m_marks(marks)
{
}

void Game::Initialize()
{
    m_random.reseed();
    m_view.RemoveImages();
    m_state.GameOver = false;
    for (int p = 1; p <= PositionCount; ++p) {
        for (std::int16_t r = FirstRow; r <= LastRow; ++r) {
            m_state.Board(r, p) = BoardCell{};
            m_view.setRowLabelItalic(r, false);
        }
    }
    CreateCode();
    m_state.BlackPegCount = 0;
    m_state.WhitePegCount = 0;
    for (const auto& info : PegColors) {
        m_state.LastPegIndex(info.color) = 0;
        m_view.placeTemplate(info.color, info.paletteHome);
    }
    m_state.CurrentRow = FirstRow;
    m_view.setRowLabelItalic(FirstRow, true);
}

std::int16_t Game::drawColorNumber()
{
    return static_cast<std::int16_t>(std::floor(m_state.ColorCount * m_random.next()) + 1);
}

void Game::CreateCode()
{
    std::array<std::int16_t, CodeLength + 1> number{};
    number[1] = drawColorNumber();
    bool DoubleUsed = false;
    m_view.setPurpleTemplateVisible(m_state.ColorCount != FirstLevelColorCount);

    const DoublesPolicy policy = policyFromMarks(m_marks);
    m_view.setLevelCaption(levelCaption(m_state.ColorCount, policy));

    for (int i = 2; i <= CodeLength; ++i) {
        bool rejected = false;
        do {
            number[i] = drawColorNumber();
            rejected = false;
            for (int j = 1; j < i && policy != DoublesPolicy::MoreDoubles; ++j) {
                if (number[i] != number[j]) {
                    continue;
                }
                if (policy == DoublesPolicy::NoDoubles || DoubleUsed) {
                    rejected = true;
                } else {
                    DoubleUsed = true;
                }
            }
        } while (rejected);
    }

    for (int i = 1; i <= CodeLength; ++i) {
        m_state.SecretCode(i) = std::string(colorName(colorOfNumber(number[i])));
    }
}

bool Game::rowIsFull() const
{
    for (int p = 1; p <= PositionCount; ++p) {
        if (m_state.Board(m_state.CurrentRow, p).Color.empty()) {
            return false;
        }
    }
    return true;
}

ScoreResult Game::scoreCurrentRow()
{
    if (m_state.GameOver) {
        return ScoreResult::GameOver;
    }
    if (!rowIsFull()) {
        return ScoreResult::RowNotFull;
    }
    const std::int16_t row = m_state.CurrentRow;
    static_assert(PositionCount == 4, "the guess is read from four named holes");
    const Code guess{m_state.Board(row, 1).Color, m_state.Board(row, 2).Color, m_state.Board(row, 3).Color,
                     m_state.Board(row, 4).Color};
    const Score score = ScoreGuess(guess, m_state.SecretCode);
    m_view.PutScore(row, score.black, score.white);

    if (score.black == WinningBlacks) {
        m_view.PrintCode();
        m_view.MsgBox(WinMessage, MsgBoxButtons::OK, texts::MessageTitle);
        m_state.GameOver = true;
        return ScoreResult::Won;
    }
    if (row == LastRow) {
        m_view.MsgBox(LoseAfterLastRowMessage, MsgBoxButtons::OK, texts::MessageTitle);
        m_view.PrintCode();
        m_state.GameOver = true;
        return ScoreResult::Lost;
    }
    m_view.setRowLabelItalic(m_state.CurrentRow, false);
    ++m_state.CurrentRow;
    m_view.setRowLabelItalic(m_state.CurrentRow, true);
    return ScoreResult::NextRow;
}

PeepResult Game::peepCode()
{
    if (m_state.GameOver) {
        return PeepResult::GameOver;
    }
    if (m_view.MsgBox(PeepQuestion, MsgBoxButtons::YesNo, texts::MessageTitle) != MsgBoxResult::Yes) {
        return PeepResult::Declined;
    }
    m_state.GameOver = true;
    m_view.PrintCode();
    m_view.MsgBox(LoseMessage, MsgBoxButtons::OK, texts::MessageTitle);
    return PeepResult::CodeShown;
}

} // namespace pegvault

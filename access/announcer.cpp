// The announcer: each change on the board told to a screen reader in words, through the platform's news carrier.
#include "announcer.h"

#include "board/texts.h"
#include "boardnames.h"
#include "holespot.h"
#include "platform/newscarrier.h"
#include "platform/screenreadercatchup.h"

#include <QCoreApplication>
#include <QWidget>

namespace pegvault {

Announcer::Announcer(QWidget& window, QWidget& surface, const forms::Scale& scale, const GameState& state,
                     BoardNames& names)
    : m_state(state),
      m_names(names),
      m_carrier(platform::NewsCarrier::make(window)),
      m_catchUp(std::make_unique<platform::ScreenReaderCatchUp>(window))
{
    for (std::int16_t p = 1; p <= PositionCount; ++p) {
        m_spots.at(p - 1) = new HoleSpot(&surface, scale, p);
    }
}

Announcer::~Announcer() = default;

QString Announcer::scoreNews(std::int16_t black, std::int16_t white)
{
    //: The score of the row just played, told first after Get Scores: %1 the black and %2 the white score pegs.
    return QCoreApplication::translate("Announcer", "%1 black, %2 white").arg(black).arg(white);
}

QString Announcer::scoreText(std::int16_t row, std::int16_t black, std::int16_t white)
{
    //: A scored row, told and read: %1 the row, %2 the black and %3 the white score pegs.
    return QCoreApplication::translate("Announcer", "Score of row %1: %2 black, %3 white")
        .arg(row)
        .arg(black)
        .arg(white);
}

void Announcer::newGame(const QString& level)
{
    m_told = m_state.Board;
    m_pending.clear();
    m_carrier->dropKept();
    m_rowNews = true;
    //: Told at each new game; %1 the level as the Level menu names it.
    m_pending << QCoreApplication::translate("Announcer", "New game, level %1").arg(level);
}

void Announcer::holeSelected(std::int16_t position)
{
    m_selected = position;
    m_holeNews = true;
}

void Announcer::scored(std::int16_t black, std::int16_t white) { m_pending << scoreNews(black, white); }

void Announcer::currentRow() { m_rowNews = true; }

void Announcer::codeShown()
{
    QStringList colors;
    for (int i = 1; i <= CodeLength; ++i) {
        colors << colorText(m_state.SecretCode(i));
    }
    static_assert(CodeLength == 4, "the code is told in four parts");
    //: Told when the code is shown: its four colours from the left.
    m_pending << QCoreApplication::translate("Announcer", "The code is %1, %2, %3, %4")
                     .arg(colors.at(0), colors.at(1), colors.at(2), colors.at(3));
}

void Announcer::holeTaken(std::int16_t position)
{
    //: A colour key on a hole that has a peg already.
    m_pending << QCoreApplication::translate("Announcer", "Hole %1 is taken").arg(position);
}

void Announcer::rowNotFull()
{
    //: Get Scores pressed before the four holes of the current row are filled.
    m_pending << QCoreApplication::translate("Announcer", "Row not full");
}

void Announcer::nothingToTakeOut()
{
    //: Backspace or Delete where there is no peg to take out.
    m_pending << QCoreApplication::translate("Announcer", "No peg to take out");
}

void Announcer::colorNotInPlay()
{
    //: A colour key beyond the colours of the level; %1 the number of colours.
    m_pending << QCoreApplication::translate("Announcer", "Only %1 colours are in play").arg(m_state.ColorCount);
}

void Announcer::gameOver()
{
    //: A key or command that plays, once the game is won or lost.
    m_pending << QCoreApplication::translate("Announcer", "The game is over");
    m_gameOverNews = true;
}

// Pegs go in and out of the current row only; elsewhere the row is named.
QString Announcer::placeText(std::int16_t row, std::int16_t position) const
{
    if (row == m_state.CurrentRow) {
        //: Where a peg went in or came out, in the current row.
        return QCoreApplication::translate("Announcer", "hole %1").arg(position);
    }
    //: Where a peg went in or came out, in another row than the current one.
    return QCoreApplication::translate("Announcer", "row %1, hole %2").arg(row).arg(position);
}

void Announcer::noteBoardChanges()
{
    QStringList out;
    QStringList in;
    m_selectedChanged = false;
    for (std::int16_t r = 1; r <= RowCount; ++r) {
        for (std::int16_t p = 1; p <= PositionCount; ++p) {
            const BoardCell& before = m_told(r, p);
            const BoardCell& now = m_state.Board(r, p);
            if (before == now) {
                continue;
            }
            m_selectedChanged = m_selectedChanged || (r == m_state.CurrentRow && p == m_selected);
            if (!before.Color.empty()) {
                //: A peg dragged off the board or taken out by a key: %1 its colour, %2 the hole.
                out << QCoreApplication::translate("Announcer", "%1 taken out of %2")
                           .arg(colorText(before.Color), placeText(r, p));
            }
            if (!now.Color.empty()) {
                //: A peg put into a hole: %1 its colour, %2 the hole.
                in << QCoreApplication::translate("Announcer", "%1 in %2").arg(colorText(now.Color), placeText(r, p));
            }
        }
    }
    m_told = m_state.Board;
    m_pending = out + in + m_pending;
}

QString Announcer::holeText(std::int16_t position, bool withRow) const
{
    const std::int16_t row = m_state.CurrentRow;
    const BoardCell& cell = m_state.Board(row, position);
    if (withRow) {
        if (cell.Color.empty()) {
            //: The selected hole when play has just come to its row.
            return QCoreApplication::translate("Announcer", "Row %1, hole %2, empty").arg(row).arg(position);
        }
        //: The selected hole when play has just come to its row, with the colour of its peg as %3.
        return QCoreApplication::translate("Announcer", "Row %1, hole %2, %3")
            .arg(row)
            .arg(position)
            .arg(colorText(cell.Color));
    }
    if (cell.Color.empty()) {
        //: A hole of the current row that has no peg.
        return QCoreApplication::translate("Announcer", "Hole %1, empty").arg(position);
    }
    //: A hole of the current row, with the colour of its peg as %2.
    return QCoreApplication::translate("Announcer", "Hole %1, %2").arg(position).arg(colorText(cell.Color));
}

QString Announcer::joined(const QStringList& sentences)
{
    QString message;
    for (const QString& sentence : sentences) {
        if (sentence.isEmpty()) {
            continue;
        }
        //: Two things told at once: %1 the first, %2 the next.
        message =
            message.isEmpty() ? sentence : QCoreApplication::translate("Announcer", "%1. %2").arg(message, sentence);
    }
    return message;
}

void Announcer::nameHoles()
{
    for (HoleSpot* spot : m_spots) {
        spot->showInRow(m_state.CurrentRow, holeText(spot->position(), false));
    }
}

// A filled hole is found as the peg in it.
QList<QWidget*> Announcer::holeSpots(std::int16_t position) const
{
    if (!m_state.Board(m_state.CurrentRow, position).Color.empty()) {
        return {};
    }
    return {m_spots.at(position - 1)};
}

QString Announcer::takeNews()
{
    noteBoardChanges();
    m_names.nameAll();
    nameHoles();
    QString news = joined(m_pending);
    m_pending.clear();
    return news;
}

// What the key did comes first, then where the selection is, if that is
// news: not once the game is over, nor when what was told is the selected
// hole's own peg going in or out.
QString Announcer::message(const QString& news) const
{
    const bool hole = m_holeNews && !m_gameOverNews && !m_selectedChanged;
    return hole ? joined({news, holeText(m_selected, m_rowNews)}) : news;
}

void Announcer::sendPendingNews()
{
    const QString news = takeNews();
    if (news.isEmpty() && !m_holeNews) {
        forgetNews();
        return;
    }
    m_lastTold = message(news);
    m_carrier->say(m_lastTold);
    ++m_toldCount;
    forgetNews();
}

void Announcer::forgetNews()
{
    m_holeNews = false;
    m_rowNews = false;
    m_gameOverNews = false;
    m_selectedChanged = false;
}

// The box says the news, and its text too where the screen reader leaves
// that out when it is short.
QString Announcer::takeMessageBoxDescription(const QString& text)
{
    const QString news = takeNews();
    m_carrier->dropKept();
    forgetNews();
    return m_carrier->readsBoxText() ? news : joined({news, text.simplified()});
}

} // namespace pegvault

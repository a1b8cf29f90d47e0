// The announcer: each change on the board told to a screen reader in words, through the one seam Qt's version decides.
#include "announcer.h"

#include "board/texts.h"
#include "holespot.h"
#include "newsbar.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleAnnouncementEvent>
#endif

namespace pegvault {

Announcer::Announcer(QWidget& window, QWidget& surface, const forms::Scale& scale, const GameState& state)
    : m_window(window),
      m_state(state)
{
    for (std::int16_t p = 1; p <= PositionCount; ++p) {
        m_spots.at(p - 1) = new HoleSpot(&surface, scale, p);
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    m_newsBar = new NewsBar(window);
#endif
    // News is news only while it is new: a widget the focus leaves forgets
    // what came with it. An announcement made while the window had no focus
    // is made when the focus is back in it.
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, &m_window, [this](QWidget* old, QWidget* now) {
        if (old != nullptr && old == m_speaker) {
            hush();
        }
        if (old != nullptr && old->window() == &m_window && (now == nullptr || now->window() != &m_window)) {
            seeAnew(*old);
        }
        if (now != nullptr && now->window() == &m_window && !m_unheard.isEmpty()) {
            // Once the focus has been told: a screen reader cuts short what
            // it is saying to read the newly focused widget.
            QTimer::singleShot(0, now,
                               [this, now, message = std::exchange(m_unheard, QString())] { announce(*now, message); });
        }
    });
}

Announcer::~Announcer() { QObject::disconnect(m_focusWatch); }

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
    m_unheard.clear();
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

void Announcer::tell()
{
    const QString news = takeNews();
    if (news.isEmpty() && !m_holeNews) {
        forgetNews();
        return;
    }
    speak(message(news));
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

QString Announcer::boxSays(const QString& text)
{
    const QString news = takeNews();
    hush();
    forgetNews();
    return boxDescription(news, text.simplified());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

// The focused widget announces the message; the same words again are
// announced again. While the window is away, the widget that takes the focus
// when it is back announces it.
void Announcer::speak(const QString& message)
{
    m_lastTold = message;
    QWidget* speaker = QApplication::focusWidget();
    if (!m_window.isActiveWindow() || speaker == nullptr || speaker->window() != &m_window) {
        m_unheard = message;
        return;
    }
    announce(*speaker, message);
}

void Announcer::announce(QWidget& speaker, const QString& message)
{
    QAccessibleAnnouncementEvent event(&speaker, message);
    QAccessible::updateAccessibility(&event);
}

// The screen readers that go with announcements read a box's description
// and leave out its text when it is short: the box says both.
QString Announcer::boxDescription(const QString& news, const QString& text) { return joined({news, text}); }

void Announcer::hush() { m_unheard.clear(); }

// The screen readers that go with announcements read the widget the focus
// comes back to however the window went away.
void Announcer::seeAnew(QWidget& /*widget*/) {}

#else

// The news bar says the message; the same words again are said again.
// While the window is away (a message box has just closed, or the window is
// not yet shown), the widget that is to have the focus when it is back
// tells it all then, as its description.
void Announcer::speak(const QString& message)
{
    hush();
    m_lastTold = message;
    if (!m_window.isActiveWindow()) {
        QWidget* back = m_window.focusWidget();
        m_speaker = back != nullptr ? back : &m_window;
        m_speaker->setAccessibleDescription(message);
        return;
    }
    m_newsBar->tell(m_lastTold);
}

// Nothing is left unheard here: the description waits for the focus.
void Announcer::announce(QWidget& /*speaker*/, const QString& /*message*/) {}

// The screen readers that go without announcements read a box's text
// themselves, then its description: the box says only the news.
QString Announcer::boxDescription(const QString& news, const QString& /*text*/) { return news; }

void Announcer::hush()
{
    if (m_speaker != nullptr) {
        m_speaker->setAccessibleDescription(QString());
    }
    m_speaker.clear();
}

// A screen reader that did not see the player leave the window (another
// window took the focus by itself) takes the widget the focus comes back to
// for the one it still has, and says nothing. Forgotten as the window goes,
// the widget is a new one to it when the focus comes back, and is read.
void Announcer::seeAnew(QWidget& widget)
{
    if (!QAccessible::isActive()) {
        return;
    }
    if (QAccessibleInterface* known = QAccessible::queryAccessibleInterface(&widget)) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(known));
    }
}

#endif

} // namespace pegvault

#include "announcer.h"

#include "translations.h"

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QWidget>

namespace pegvault {

Announcer::Announcer(QWidget& window, const GameState& state)
    : m_window(window),
      m_state(state)
{
    // What was told is news only while it is new: a button that the focus
    // comes back to from another widget must not read old news out again as
    // its description. It is kept while the focus is away (in a message box,
    // say), for a screen reader may still be reading it then, and when the
    // window first takes the focus, for the news of the first game.
    m_focusWatch = QObject::connect(qApp, &QApplication::focusChanged, &m_window, [this](QWidget* old, QWidget* now) {
        if (old != nullptr && now != nullptr && now == m_speaker) {
            hush();
        }
    });
}

Announcer::~Announcer() { QObject::disconnect(m_focusWatch); }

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
    m_selected = 0;
    //: Told at each new game; %1 the level as the Level menu names it.
    m_pending << QCoreApplication::translate("Announcer", "New game, level %1").arg(level);
}

void Announcer::holeSelected(std::int16_t position) { m_selected = position; }

void Announcer::scored(std::int16_t row, std::int16_t black, std::int16_t white)
{
    m_pending << scoreText(row, black, white);
}

void Announcer::currentRow(std::int16_t row)
{
    //: Told when play moves on to the next row.
    m_pending << QCoreApplication::translate("Announcer", "Row %1 is the current row").arg(row);
}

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

void Announcer::noteBoardChanges()
{
    QStringList out;
    QStringList in;
    for (int r = 1; r <= RowCount; ++r) {
        for (int p = 1; p <= PositionCount; ++p) {
            const BoardCell& before = m_told(r, p);
            const BoardCell& now = m_state.Board(r, p);
            if (before == now) {
                continue;
            }
            if (!before.Color.empty()) {
                //: %1 the peg's colour; a peg dragged off the board or taken out by a key.
                out << QCoreApplication::translate("Announcer", "%1 peg taken out of row %2, hole %3")
                           .arg(colorText(before.Color))
                           .arg(r)
                           .arg(p);
            }
            if (!now.Color.empty()) {
                //: %1 the peg's colour.
                in << QCoreApplication::translate("Announcer", "%1 peg placed in row %2, hole %3")
                          .arg(colorText(now.Color))
                          .arg(r)
                          .arg(p);
            }
        }
    }
    m_told = m_state.Board;
    m_pending = out + in + m_pending;
    if (m_selected != 0) {
        const std::int16_t row = m_state.CurrentRow;
        const BoardCell& cell = m_state.Board(row, m_selected);
        //: The hole the keys work on, when it has no peg.
        const QString empty = QCoreApplication::translate("Announcer", "Row %1, hole %2, empty");
        //: The hole the keys work on, with the colour of its peg as %3.
        const QString filled = QCoreApplication::translate("Announcer", "Row %1, hole %2, %3 peg");
        m_pending << (cell.Color.empty() ? empty.arg(row).arg(m_selected)
                                         : filled.arg(row).arg(m_selected).arg(colorText(cell.Color)));
        m_selected = 0;
    }
}

void Announcer::tell()
{
    noteBoardChanges();
    if (m_pending.isEmpty()) {
        return;
    }
    QString message = m_pending.takeFirst();
    for (const QString& sentence : std::as_const(m_pending)) {
        //: Two things told at once: %1 the first, %2 the next.
        message = QCoreApplication::translate("Announcer", "%1. %2").arg(message, sentence);
    }
    m_pending.clear();
    speak(message);
}

// Setting the description it already has need not reach the bus, but the same
// words said again (the same hole selected twice) still have to be heard.
void Announcer::speak(const QString& message)
{
    QWidget* speaker = m_window.focusWidget() != nullptr ? m_window.focusWidget() : &m_window;
    if (m_speaker != speaker) {
        hush();
    }
    m_speaker = speaker;
    if (speaker->accessibleDescription() == message) {
        QAccessibleEvent event(speaker, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&event);
    } else {
        speaker->setAccessibleDescription(message);
    }
}

void Announcer::hush()
{
    if (m_speaker != nullptr) {
        m_speaker->setAccessibleDescription(QString());
    }
    m_speaker.clear();
}

} // namespace pegvault

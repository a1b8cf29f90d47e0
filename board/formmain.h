// The board window: the one window of the game.
#pragma once

#include "board/boardlistener.h"
#include "board/forms/messagebox.h"
#include "board/forms/twips.h"
#include "board/pegartwork.h"
#include "game/game.h"

#include <QMainWindow>

#include <array>
#include <functional>
#include <memory>

class QPushButton;
class QScreen;

namespace pegvault {

namespace forms {
class DragController;
class ImageArray;
class ImageControl;
class Label;
class MenuEntry;
class Surface;
} // namespace forms

namespace platform {
class LastFocus;
} // namespace platform

class PegBoard;

// Which of the two score-peg arrays.
enum class ScorePeg { Black, White };

// The board window: the one window of the game. It lays out the controls,
// hands their events to the rules, and carries out what the rules ask. What
// changes it tells its listener, when it has one.
class FormMain : public QMainWindow, private View, private LevelMarks {
    Q_OBJECT

public:
    // Makes the window's listener once the controls are made, before the first game.
    using ListenerFactory = std::function<std::unique_ptr<BoardListener>(FormMain&)>;

    FormMain(RandomSource& random, forms::MessageBox& messageBox, const ListenerFactory& createListener = {},
             PegMarks marks = PegMarks::Plain, QWidget* parent = nullptr);
    ~FormMain() override;

    const GameState& state() const { return m_state; }
    forms::ImageArray& images(PegColor color);
    forms::ImageArray& scorePegs(ScorePeg which);
    forms::Label& rowLabel(int row);
    forms::Label& levelCaptionLabel();
    forms::MenuEntry& menuEntry(LevelEntry entry);
    forms::MenuEntry& peepCodeEntry() { return *m_mnuPeepCode; }
    QPushButton& startButton() { return *m_cmdStart; }
    QPushButton& getScoresButton() { return *m_cmdGetScores; }
    forms::Surface& clientArea() { return *m_surface; }
    PegBoard& pegs() { return *m_pegs; }
    forms::DragController& drag() { return *m_drag; }
    // The factor by which this window is drawn smaller than its design to
    // fit its screen; every control it makes is drawn by it.
    const forms::Scale& scale() const { return m_scale; }
    BoardListener& listener() { return *m_listener; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls(PegMarks marks);
    void createMenus();
    // The scale at which the window fits its screen's free area.
    double scaleToFit() const;
    void followScreen(QScreen* screen);
    void refit();
    // Everything the window itself sizes by the scale, once its controls have
    // taken a new one: the board's size, its texts' fonts, the caption's room.
    void takeScale();
    // The level caption may grow down to just above "(Re)Start", wherever that stands.
    void fitCaptionRoom();

    // Every new game: the rules' Initialize, then the game and its level told.
    void newGame();

    void Form_Load();
    void CmdStart_Click();
    void CmdGetScores_Click();
    void MnuLevel_Click(LevelEntry chosen);
    void MnuQuit_Click();
    void MnuPeepCode_Click();
    void Form_DragDrop(forms::ImageControl& Source, float X, float Y);
    void Label1_DragDrop(int Index, forms::ImageControl& Source, float X, float Y);
    void Label2_DragDrop(forms::ImageControl& Source, float X, float Y);
    void Peg_DragDrop(PegColor color, std::int16_t Index, forms::ImageControl& Source, float X, float Y);

    // View
    void RemoveImages() override;
    void setRowLabelItalic(std::int16_t row, bool italic) override;
    void setLevelCaption(const std::string& caption) override;
    void setPurpleTemplateVisible(bool visible) override;
    void placeTemplate(PegColor color, Place place) override;
    void PutScore(std::int16_t Row, std::int16_t Black, std::int16_t White) override;
    void PrintCode() override;
    MsgBoxResult MsgBox(const std::string& prompt, MsgBoxButtons buttons, std::string_view title) override;

    // LevelMarks
    bool isChecked(LevelEntry entry) const override;

    // Before every control, which each draw by it, and after them all.
    forms::Scale m_scale;
    GameState m_state;
    forms::MessageBox& m_messageBox;
    Game m_game;
    forms::Surface* m_surface;
    forms::DragController* m_drag;
    std::unique_ptr<PegBoard> m_pegs;
    std::unique_ptr<BoardListener> m_listener = std::make_unique<BoardListener>();
    std::array<forms::Label*, RowCount> m_label1{};
    forms::Label* m_label2 = nullptr;
    QPushButton* m_cmdStart = nullptr;
    QPushButton* m_cmdGetScores = nullptr;
    // The focus rests on one of the two buttons.
    std::unique_ptr<platform::LastFocus> m_lastButton;
    std::array<QMetaObject::Connection, 3> m_screenWatch;
    forms::MenuEntry* m_mnuQuit = nullptr;
    std::array<forms::MenuEntry*, LevelEntries.size()> m_levelEntries{};
    forms::MenuEntry* m_mnuPeepCode = nullptr;
};

} // namespace pegvault

// View: the window's effects, as the rules ask for them.
#pragma once

#include "msgbox.h"
#include "pegcolor.h"

#include <cstdint>
#include <string>

namespace pegvault {

// Starts a new line in a text the rules hand the window: the level caption
// and the messages.
inline constexpr char CR = '\r';

// What the rules ask of the board window. The window carries these out at
// once and returns only when they are done (a message box when it is closed).
class View {
public:
    virtual ~View() = default;

    // Unloads every peg and score peg of the last game and sets its counters to 0.
    virtual void RemoveImages() = 0;
    /* 1 <= Row <= 6 */
    virtual void setRowLabelItalic(std::int16_t row, bool italic) = 0;
    virtual void setLevelCaption(const std::string& caption) = 0;
    virtual void setPurpleTemplateVisible(bool visible) = 0;
    // Sets Top, then Left, of the colour's palette template.
    virtual void placeTemplate(PegColor color, Place place) = 0;
    /* 1 <= Row <= 6; the window draws nothing when Black + White > 4 */
    virtual void PutScore(std::int16_t Row, std::int16_t Black, std::int16_t White) = 0;
    // Shows the secret code above the board.
    virtual void PrintCode() = 0;
    virtual MsgBoxResult MsgBox(const std::string& prompt, MsgBoxButtons buttons, std::string_view title) = 0;
};

} // namespace pegvault

// What a screen reader is told each thing on the board is.
#pragma once

namespace pegvault {

class FormMain;

// The names a screen reader is told of what the board shows: each peg (on
// the palette, taken from it, in a hole, in the code), each score peg, each
// row's number (the current row as such) and the level caption. Named from
// what the window shows and the game's state, whenever either may have
// changed; a name is told again only when it changes.
class BoardNames {
public:
    explicit BoardNames(FormMain& window);

    void nameAll();

private:
    void namePegs();
    void nameScorePegs();
    void nameRows();
    void nameCaption();

    FormMain& m_window;
};

} // namespace pegvault

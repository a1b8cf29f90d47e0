// The game's window as the player gets it.
#pragma once

#include "board/pegartwork.h"

#include <memory>

namespace pegvault {

namespace forms {
class MessageBox;
} // namespace forms

class FormMain;
class RandomSource;

// The board window as the player gets it: played by mouse, keys and ear,
// with the game's icon once its first frame is drawn, its coloured pegs
// plain or numbered. Not yet shown.
std::unique_ptr<FormMain> makeGameWindow(RandomSource& random, forms::MessageBox& messageBox,
                                         PegMarks marks = PegMarks::Plain);

} // namespace pegvault

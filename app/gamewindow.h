// The game's window as the player gets it.
#pragma once

#include <memory>

namespace pegvault {

namespace forms {
class MessageBox;
} // namespace forms

class FormMain;
class RandomSource;

// The board window as the player gets it: played by mouse, keys and ear,
// with the game's icon once its first frame is drawn. Not yet shown.
std::unique_ptr<FormMain> makeGameWindow(RandomSource& random, forms::MessageBox& messageBox);

} // namespace pegvault

// The message box's buttons and answers, as the rules ask for them.
#pragma once

namespace pegvault {

// The buttons of a message box, and the one the player pressed.
enum class MsgBoxButtons { OK, YesNo };
enum class MsgBoxResult { OK, Yes, No };

} // namespace pegvault

// The game's window as the player gets it.
#include "app/gamewindow.h"

#include "access/boardaccess.h"
#include "access/boardaccessible.h"
#include "board/formmain.h"
#include "desktop/windowicon.h"

namespace pegvault {

std::unique_ptr<FormMain> makeGameWindow(RandomSource& random, forms::MessageBox& messageBox, PegMarks marks)
{
    BoardAccessible::install();
    auto window = std::make_unique<FormMain>(random, messageBox, &BoardAccess::create, marks);
    WindowIcon::giveAfterFirstFrame(*window);
    return window;
}

} // namespace pegvault

#include "commands/toolbar_pointer.h"

namespace pimo {

void Toolbar1_MouseMove(Toolbar& toolbar)
{
    toolbar.Pointer.MouseIcon = Picture{PictureSet::Pointeur, 1};
    toolbar.Pointer.MousePointer = MousePointer::Custom;
}

}  // namespace pimo

#pragma once
// The workbench's pictures, drawn in code: the toolbar's button images (16 x 15), the
// application icon and the document icon.

#include <QIcon>

namespace mecora {

// The toolbar image of a command; an empty icon for commands that have no button.
QIcon toolbarImage(int commandId);
QIcon applicationIcon();
QIcon documentIcon();

}  // namespace mecora

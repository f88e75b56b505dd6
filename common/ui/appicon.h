#pragma once
// Ties the running program to its desktop entry: the entry's name (so a Wayland desktop
// finds its icon and menu entry) and the program's own icon on every window that does not
// set one, from the pictures the build puts into the program (suite_install_program in
// cmake/SuiteInstall.cmake).

#include <QString>

namespace tk {

// `desktopId` is the desktop entry's name without ".desktop", "org.mechdesignsuite.Mecora".
void setDesktopIdentity(const QString& desktopId);

}  // namespace tk

#pragma once
// What a screen reader finds in a window: its input controls that have no name.

#include <QStringList>

class QWidget;

namespace testing_support {

// Walks the window's accessibility tree (QAccessible) and lists the entry boxes, lists,
// combo boxes, check boxes, option buttons, buttons and sliders whose name is empty, each as
// "objectName (role)"; hidden controls are left out. A combo box must have a name of its
// own (Qt would read out its current item instead).
QStringList unnamedControls(QWidget* window);

}  // namespace testing_support

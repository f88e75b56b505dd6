#pragma once
// Names for assistive technology. A screen reader names an entry box by its label only when
// the label is its buddy, and names nothing by a tooltip: controls without a label are read
// as "edit, edit, edit". nameControls() gives every input control of a widget tree a name:
// its buddy label's text, else its tooltip's words. initApplication() has every window
// named this way when it is first shown.

class QApplication;
class QWidget;

namespace tk {

// Names the input controls (entry boxes, lists, combo boxes, check boxes, option buttons,
// buttons) of `root` and its children that have no accessible name of their own yet.
void nameControls(QWidget* root);

// From now on, names the controls of every window (and multiple-document child) as it is shown.
void nameControlsOfEveryWindow(QApplication& app);

}  // namespace tk

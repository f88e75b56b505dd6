#pragma once
// The frame around a form shown inside the main window's MDI area.

#include <QMdiSubWindow>

class QMdiArea;

namespace splinex {

class FormWindow : public QMdiSubWindow {
public:
    enum Kind {
        Fixed,     // no Close item either: left only through the form's own buttons (unload())
        Closable,  // closes from its title bar too
    };

    // Shows `form` in `area`. The frame keeps the size of the form and has neither minimize
    // nor maximize button.
    FormWindow(QMdiArea* area, QWidget* form, Kind kind);

    // Closes the frame and deletes it with its form.
    void unload();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Kind kind_;
    bool unloading_ = false;
};

// Unloads the form shown in a FormWindow (does nothing for a widget shown otherwise).
void unloadForm(QWidget* form);

}  // namespace splinex

#pragma once
// The main window of Splinex: an MDI frame with the menus and the toolbar, from which the
// parameter form of a shaft or a hub is opened. Only one spline is entered or shown at a
// time.

#include <QMainWindow>

#include "splinex/parameters.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace splinex {

class frmSplinex : public QMainWindow {
    Q_OBJECT

public:
    explicit frmSplinex(QWidget* parent = nullptr);

    // The spline last accepted by the parameter form; the result form computes from it.
    SplineParameters parameters;

    QMdiArea* area() const { return area_; }

    // F5 (kShaft) and F6 (kHub): a new parameter form.
    void openParameterForm(std::uint8_t styles);
    // Shows the result form for `parameters`.
    void openResultForm();
    void showAbout();
    // The spline menu and the two toolbar buttons that open a parameter form.
    void setSplineEntryEnabled(bool enabled);

private:
    enum class Command { None, Quit, Shaft, Hub, Help, About };
    struct MenuItem;
    struct ToolButton;

    void buildMenus();
    void addItems(QMenu* menu, const std::vector<MenuItem>& items);
    void buildToolbar();
    void run(Command command);
    void listWindows();

    QMdiArea* area_;
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuRun_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::vector<QAction*> windowList_;
};

}  // namespace splinex

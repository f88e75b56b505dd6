#pragma once
// The main window of Splinex: an MDI frame with the menus and the toolbar, from which the
// parameter form of a shaft or a hub is opened. Only one spline is entered or shown at a
// time.

#include <QMainWindow>
#include <QPointer>

#include "splinex/options.h"
#include "splinex/parameters.h"

class QAction;
class QMdiArea;
class QMenu;
class QToolBar;

namespace splinex {

class AngleDialog;
class CalculatorDialog;
class frminvolute;
class frmparameter;

// The edit menu's commands, acting on the focused text or the active form.
enum class EditCommand { Cut, Copy, Paste, SelectAll };

class frmSplinex : public QMainWindow {
    Q_OBJECT

public:
    explicit frmSplinex(QWidget* parent = nullptr);
    ~frmSplinex() override;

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

    // The open forms, if any.
    frminvolute* resultForm() const { return result_; }
    frmparameter* parameterForm() const;

    // The spline job shown by the result form: the file it was opened from or saved to
    // (empty for a new one) and whether it changed since.
    const QString& jobPath() const { return jobPath_; }
    bool isJobModified() const { return modified_; }
    // The result form tells of a change (another pin), and of its closing.
    void markJobChanged();
    void resultClosed(frminvolute* form);

    // 打开: asks for a job file and shows it in a result form.
    void openJobCommand();
    // Opens a job file in a result form, replacing the forms open now; a file that is
    // damaged or foreign is refused with a message and nothing changes.
    bool openJob(const QString& path);
    // 保存 (to the job's file, asking for one the first time) and 另存为 (always asking).
    bool saveJob(bool chooseName);
    // 打印: the preview of the result form's page.
    void printResult();
    void showCalculator();
    void showAngleConverter();
    void showOptions();

    bool canEdit(EditCommand command) const;
    void edit(EditCommand command);

    const Options& options() const { return options_; }

private:
    enum class Command {
        None,
        Quit,
        Shaft,
        Hub,
        Help,
        About,
        Open,
        Save,
        SaveAs,
        Print,
        Cut,
        Copy,
        Paste,
        SelectAll,
        Calculator,
        AngleConverter,
        Options
    };
    struct MenuItem;
    struct ToolButton;

    void buildMenus();
    void addItems(QMenu* menu, const std::vector<MenuItem>& items);
    void buildToolbar();
    void run(Command command);
    void listWindows();
    void listRecentJobs();
    void updateTitle();
    void updateCommands();
    // Asks whether a changed job is saved before it is replaced; false when cancelled.
    bool keepChangesSafe();

    QMdiArea* area_;
    Options options_;
    frminvolute* result_ = nullptr;
    QString jobPath_;
    bool modified_ = false;
    QPointer<CalculatorDialog> calculator_;
    QPointer<AngleDialog> angle_;
    QMenu* mnuRecent_ = nullptr;
    QMenu* mnuFile_ = nullptr;
    QMenu* mnuRun_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::vector<QAction*> windowList_;
};

}  // namespace splinex

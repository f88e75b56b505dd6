#pragma once
// Every command, menu, toolbar and accelerator id of the workbench, named in one place. The
// numbers are the resource ids the program has always had: the toolkit's standard commands
// from 57600 up, the program's own from 32771 up. The rounding popups of the spring design
// dialogs (menus 131 to 133) number their items from 32771 as well; they are named apart,
// since a popup's items go to its dialog and never meet the main frame's commands.

namespace mecora {

enum CommandId : int {
    // File
    kFileNew = 57600,
    kFileOpen = 57601,
    kFileClose = 57602,
    kFileSave = 57603,
    kFileSaveAs = 57604,
    kFilePrintSetup = 57606,
    kFilePrint = 57607,
    kFilePrintDirect = 57608,  // print without a dialog: the command line's print switch
    kFilePrintPreview = 57609,
    kRecentFileFirst = 57616,  // to kRecentFileFirst + kRecentFileCount - 1
    kAppExit = 57665,
    // Edit: nothing in this program handles them.
    kEditUndo = 57643,
    kEditCut = 57635,
    kEditCopy = 57634,
    kEditPaste = 57637,
    // View
    kViewToolBar = 59392,
    kViewStatusBar = 59393,
    // Window
    kWindowNew = 57648,
    kWindowArrange = 57649,
    kWindowCascade = 57650,
    kWindowTile = 57651,
    // Help
    kAppAbout = 57664,
    kHelpGuide = 57670,  // 用户指南: the guide at the section of what has the focus
    // Panes: the view is never split.
    kNextPane = 57680,
    kPreviousPane = 57681,
    // The print preview's own 关闭 button.
    kPreviewClose = 61445,
    // 零件设计 and the two report commands.
    kKeyDesign = 32771,
    kSplineDesign = 32772,
    kSpringDesign = 32773,
    kKeyCheck = 32774,
    kKeyReport = 32775,
    kSpringReport = 32780,
    kSpringSearch = 32781,
    kDrawing = 32782,
};

inline constexpr int kRecentFileCount = 4;

enum ResourceId : int {
    kMenuNoDocument = 128,  // menu shown while no document is open
    kMenuDocument = 129,    // menu shown while a document is active
    kMainToolBar = 128,
    kMainAccelerators = 128,
    // The rounding popups of the spring design dialogs.
    kMenuRoundD2 = 131,
    kMenuRoundWire = 132,
    kMenuRoundHo = 133,
};

// The items of the rounding popups: 圆整到系列大值 (up) and 圆整到系列小值 (down).
enum RoundingCommandId : int {
    kRoundD2Up = 32771,
    kRoundD2Down = 32772,
    kRoundHoUp = 32776,
    kRoundHoDown = 32777,
    kRoundWireUp = 32778,
    kRoundWireDown = 32779,
};

}  // namespace mecora

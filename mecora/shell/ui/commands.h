#pragma once
// The workbench's commands as data: every command id with its menu caption, the accelerator
// text shown in menus, its status-bar prompt and tooltip, who handles it and how. The menus,
// the toolbar and the accelerator table list command ids only; the main frame builds them
// from this table, and routes every command through it.
//
// Routing: a command reaches the active view first, then its document, the child frame, the
// main frame and the application. Each command has its handler at one of these levels; it
// runs when an object of that level exists, and is greyed (its accelerators inert) when
// none does or when it has no handler. A part-design command is plugged in by giving its
// row a handler, nothing else.

#include <QString>
#include <span>

#include "mecora/view/ui/commandids.h"

namespace mecora {

class CMainFrame;
class CChildFrame;
class CMecoraApp;
class CMecoraView;
class CMecoraDoc;
class OpenDocument;

enum class CommandTarget { Nobody, View, Document, ChildFrame, MainFrame, Application };

// The objects a command can reach, from the active view up to the application.
struct CommandContext {
    CMecoraApp& app;
    CMainFrame& frame;
    CChildFrame* child = nullptr;
    CMecoraView* view = nullptr;
    OpenDocument* document = nullptr;
    int id = 0;  // the command being run (the recent-file commands share one handler)
};

using CommandHandler = void (*)(CommandContext&);
using CommandTest = bool (*)(const CommandContext&);

struct Command {
    int id;
    const char* caption;      // menu caption, "" for commands without a menu item
    const char* accelerator;  // shown after a tab in menus, "" none
    const char* prompt;       // status-bar prompt, "" none
    const char* tooltip;      // toolbar tooltip, "" none
    CommandTarget target = CommandTarget::Nobody;
    CommandHandler handler = nullptr;
    CommandTest enabled = nullptr;  // further condition for being available, null: none
    CommandTest checked = nullptr;  // the item carries a check mark while this holds
};

// A popup of a menu bar: its caption and its items, 0 for a separator.
struct MenuPopup {
    const char* caption;
    std::span<const int> items;
};

struct Accelerator {
    const char* keys;  // in QKeySequence's portable form
    int id;
};

std::span<const Command> commandTable();
// A caption, prompt or tooltip of the table (or a popup's caption) in the program's
// language; "" stays empty.
QString commandText(const char* text);
const Command* findCommand(int id);

std::span<const MenuPopup> menu128();            // kMenuNoDocument: no document open
std::span<const MenuPopup> menu129();            // kMenuDocument: a document is active
std::span<const int> toolbar128();               // kMainToolBar, 0 for a separator
std::span<const Accelerator> accelerators128();  // kMainAccelerators

// Whether the command can run now: it has a handler, the object of its level exists, and
// its own condition holds.
bool isAvailable(const Command& command, const CommandContext& context);

}  // namespace mecora

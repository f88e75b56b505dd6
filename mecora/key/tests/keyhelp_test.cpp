// The help behind the key dialogs: 说明 and F1 open the guide at the step's section, and the
// preview's two buttons show the key's illustration and its tolerance zones.

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/helpwindow.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keytolerances.h"
#include "mecora/key/tests/wizardkey.h"
#include "mecora/key/ui/keycheckdialog.h"
#include "mecora/key/ui/keymaindialog.h"
#include "mecora/key/ui/keypreviewdialog.h"
#include "mecora/key/ui/keytolerancesdialog.h"
#include "mecora/view/ui/wizardstep.h"

using namespace mecora;
using tk::HelpWindow;

namespace {

// The anchor the help window was last opened at; closes it for the next case.
QString shownAndClosed()
{
    // The help window is one shared instance; closing it ensures the next case's isVisible
    // reflects only its own key press, and "(not shown)" gives a readable failure when nothing
    // opened.
    HelpWindow* help = HelpWindow::instance();
    const QString anchor = help->isVisible() ? help->shownAnchor() : QStringLiteral("(not shown)");
    help->close();
    return anchor;
}

// The program's name decides which table of sections F1 reads.
struct AsMecora {
    // This member initializer runs before the constructor body, so the old name is captured before
    // it is replaced, and the destructor can restore it for later tests.
    QString before = QApplication::applicationName();
    AsMecora() { QApplication::setApplicationName(QStringLiteral("Mecora")); }
    ~AsMecora() { QApplication::setApplicationName(before); }
};

}  // namespace

TEST(KeyHelp, F1OpensTheSectionOfTheDialogWithTheFocus)
{
    AsMecora mecora;
    auto key = wizardKey(kKindFlat, 40, 60);
    KeyCheckDialog check;
    KeyMainDimensionsDialog main(*key);
    KeyPreviewDialog preview(*key);
    const struct {
        QDialog* dialog;
        const char* anchor;
    } cases[] = {
        {&check, "键校核对话框"},
        {&main, "第-3-步-主要尺寸和强度校核"},
        {&preview, "第-4-步-尺寸预览和公差带"},
    };
    for (const auto& c : cases) {
        c.dialog->show();
        c.dialog->activateWindow();
        // Focus goes to a push button inside the dialog, so F1 is delivered within it and the
        // section chosen is the focused dialog's.
        QWidget* focus = c.dialog->findChild<QPushButton*>();
        focus->setFocus();
        QTest::keyClick(focus, Qt::Key_F1);
        // The dialog's objectName is added to the failure message to tell the three cases apart.
        EXPECT_EQ(shownAndClosed(), QString::fromUtf8(c.anchor)) << c.dialog->objectName().toStdString();
        c.dialog->hide();
    }
}

TEST(KeyHelp, TheKeyCheckExplainsItselfInTheGuide)
{
    // This test has no AsMecora guard: the guide button 1003 opens the dialog's section whatever
    // the application name is.
    KeyCheckDialog check;
    findControl<QPushButton>(&check, 1003)->click();
    EXPECT_EQ(shownAndClosed(), QStringLiteral("键校核对话框"));
}

TEST(KeyHelp, ThePreviewShowsTheIllustrationAndTheToleranceZonesToCopy)
{
    auto key = wizardKey(kKindFlat, 40, 60);
    KeyPreviewDialog preview(*key);
    testing_support::ScriptedToolkit script;
    // Modal handlers are used in the order the dialogs open: this one for the illustration opened
    // by 1032, the next for the tolerance zones opened by 1030.
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });  // the illustration
    script.onModal([&](QDialog* d) {
        auto* table = d->findChild<QTableWidget*>(QStringLiteral("tolerances"));
        ASSERT_NE(table, nullptr);
        const std::vector<ToleranceRow> rows = keyToleranceRows(*key);
        ASSERT_EQ(table->rowCount(), static_cast<int>(rows.size()));
        // For the flat key with d 40 and hub 60, row 4 is the hub slot width b with zone JS9.
        EXPECT_EQ(table->item(4, 0)->text(), QStringLiteral("毂槽宽 b"));
        EXPECT_EQ(table->item(4, 2)->text(), QStringLiteral("JS9"));
        tk::saveScreenshot(d, QStringLiteral("mecora_key_tolerances"));
        // The clipboard is cleared first, so matching text afterwards can only come from the copy
        // button.
        QApplication::clipboard()->clear();
        d->findChild<QPushButton*>(QStringLiteral("copy"))->click();
        EXPECT_EQ(QApplication::clipboard()->text(), QString::fromStdString(toleranceTableText(rows)));
        findControl<QPushButton>(d, kIdOk)->click();
    });
    findControl<QPushButton>(&preview, 1032)->click();
    findControl<QPushButton>(&preview, 1030)->click();
    // modalDialogs records the object names in opening order, confirming which button opened which
    // dialog.
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog146", "KeyTolerances"}));
    EXPECT_TRUE(script.messages.empty());
}

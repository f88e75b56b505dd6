#pragma once
// A running workbench for window tests: its settings in a scratch folder, every question
// answered by the script, and a few ways to reach into the frame.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

#include "common/testing/scripted_toolkit.h"
#include "mecora/key/jian.h"
#include "mecora/shell/ui/childframe.h"
#include "mecora/shell/ui/mainframe.h"
#include "mecora/shell/ui/mecoraapp.h"
#include "mecora/view/ui/mecoraview.h"
#include "mecora/view/ui/opendocument.h"

using mecora::CChildFrame;
using mecora::CMainFrame;
using mecora::CMecoraApp;
using mecora::CMecoraDoc;
using mecora::CMecoraView;
using mecora::JIAN;

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, scratch.path());
    }
    void TearDown() override
    {
        app.reset();
        settle();
    }

    CMecoraApp& start(const QStringList& arguments = {})
    {
        app = std::make_unique<CMecoraApp>();
        EXPECT_EQ(app->InitInstance(arguments), CMecoraApp::Start::Run);
        settle();
        return *app;
    }
    CMainFrame& frame() { return *app->mainFrame(); }
    QList<QMdiSubWindow*> windows() { return frame().mdiArea()->subWindowList(); }
    mecora::OpenDocument* activeDocument() { return frame().context().document; }
    bool enabled(int id) { return frame().action(id)->isEnabled(); }

    // Lets closed windows go and the frame catch up.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // What a finished key wizard leaves in the document.
    static void finishKeyDesign(CMecoraDoc& doc)
    {
        doc.BeginKeyDesign();
        doc.SetWorkKey(std::make_unique<JIAN>());
        doc.EndKeyDesign(true);
    }

    QString file(const char* name) const { return scratch.filePath(QString::fromUtf8(name)); }

    QTemporaryDir scratch;
    testing_support::ScriptedToolkit script;
    std::unique_ptr<CMecoraApp> app;
};

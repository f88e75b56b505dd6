#pragma once
// The main window shown and active on the offscreen screen, with the toolkit scripted, as
// every window test of Splinex starts.

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "splinex/ui/frmsplinex.h"

namespace splinex_testing {

// The settings of every window test go to a folder of its own, empty at the start.
class ScratchSettings {
public:
    ScratchSettings()
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder_.path());
    }

private:
    QTemporaryDir folder_;
};

class SplinexWindowTest : public ::testing::Test {
protected:
    SplinexWindowTest()
    {
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    QAction* action(const char* name) { return window.findChild<QAction*>(QString::fromUtf8(name)); }

    template <class Form> QList<Form*> forms()
    {
        QApplication::processEvents();  // unloaded forms are deleted from the event loop
        QList<Form*> list;
        for (QMdiSubWindow* frame : window.area()->subWindowList())
            if (auto* form = qobject_cast<Form*>(frame->widget()))
                list << form;
        return list;
    }

    // The one form of its kind, or a test failure.
    template <class Form> Form* form()
    {
        const QList<Form*> list = forms<Form>();
        EXPECT_EQ(list.size(), 1);
        return list.isEmpty() ? nullptr : list.first();
    }

    void screenshot(const char* name) { tk::saveScreenshot(&window, QString::fromUtf8(name)); }

    ScratchSettings settings;
    testing_support::ScriptedToolkit script;
    splinex::frmSplinex window;
};

}  // namespace splinex_testing

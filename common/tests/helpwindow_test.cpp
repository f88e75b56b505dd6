#include "common/ui/helpwindow.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include "common/guide.h"
#include "common/ui/app.h"

using tk::HelpWindow;

namespace {

// The anchors the guide's headings carry in the window.
QStringList anchorsInDocument(const QTextDocument* document)
{
    QStringList names;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names += it.fragment().charFormat().anchorNames();
    return names;
}

}  // namespace

TEST(HelpWindow, ShowsTheInstalledGuideAtASectionAndFollowsItsLinks)
{
    ASSERT_FALSE(tk::guidePath(QStringLiteral("zh")).isEmpty()) << "the build puts the guide beside the programs";
    EXPECT_TRUE(tk::guidePath(QStringLiteral("zh")).endsWith(QStringLiteral("/guide.md")));

    HelpWindow window;
    ASSERT_TRUE(window.showSection(QStringLiteral("keybear")));
    const QStringList anchors = anchorsInDocument(window.browser()->document());
    // The headings carry the anchors a Markdown viewer gives them; the window finds a section
    // by its fixed id (as here) or by its anchor.
    for (const char* name : {"keybear-平键挤压强度校核", "第-2-步-设计条件", "窗口的用法-3"})
        EXPECT_TRUE(anchors.contains(QString::fromUtf8(name))) << name;
    EXPECT_EQ(window.shownAnchor(), QStringLiteral("keybear-平键挤压强度校核"));
    tk::saveScreenshot(&window, QStringLiteral("help-window"));
    const int atKeybear = window.browser()->verticalScrollBar()->value();
    EXPECT_GT(atKeybear, 0);

    // A link between sections scrolls the window; an unknown section or none shows the top.
    emit window.browser()->anchorClicked(QUrl(QStringLiteral("#第-2-步-设计条件")));
    EXPECT_EQ(window.shownAnchor(), QStringLiteral("第-2-步-设计条件"));
    EXPECT_LT(window.browser()->verticalScrollBar()->value(), atKeybear);
    ASSERT_TRUE(window.showSection(QStringLiteral("no-such-section")));
    EXPECT_EQ(window.shownAnchor(), QString());
    EXPECT_EQ(window.browser()->verticalScrollBar()->value(), 0);

    // The pictures come from the guide's folder.
    const QVariant picture =
        window.browser()->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("images/keybear.png")));
    EXPECT_TRUE(picture.isValid() && !picture.toByteArray().isEmpty());
}

// A heading renamed or an id mistyped would leave F1 at the top of the guide.
TEST(HelpWindow, EverySectionTheProgramsOpenIsInBothGuides)
{
    const QStringList ids = tk::helpSectionIds();
    EXPECT_TRUE(ids.contains(QStringLiteral("key-conditions")));
    for (const char* name : {"guide.md", "guide.en.md"}) {
        QFile file(QStringLiteral(SUITE_SOURCE_DIR "/docs/") + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
        const common::Guide guide = common::readGuide(file.readAll().toStdString());
        for (const QString& id : ids)
            EXPECT_FALSE(common::sectionAnchor(guide, id.toStdString()).empty()) << name << ": " << id.toStdString();
    }
}

TEST(HelpWindow, RemembersItsSize)
{
    QStandardPaths::setTestModeEnabled(true);
    QSize chosen;
    {
        HelpWindow window;
        window.show();
        chosen = window.size() + QSize(37, 23);
        window.resize(chosen);
        window.close();
    }
    HelpWindow again;
    EXPECT_EQ(again.size(), chosen);
}

TEST(HelpWindow, F1OpensTheSectionOfTheFocusedWindowInsideAModalDialogToo)
{
    QDialog dialog;
    dialog.setProperty("helpSection", QStringLiteral("tripeg-window"));
    auto* inner = new QWidget(&dialog);
    auto* edit = new QLineEdit(inner);
    (new QVBoxLayout(&dialog))->addWidget(inner);
    // Section by the nearest widget that names one; the program's own section otherwise.
    EXPECT_EQ(tk::helpSectionFor(edit), QStringLiteral("tripeg-window"));
    QWidget loose;
    EXPECT_EQ(tk::helpSectionFor(&loose), QApplication::applicationName().toLower());

    bool shown = false;
    QTimer::singleShot(0, [&] {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_F1);
        shown = HelpWindow::instance()->isVisible();
        EXPECT_EQ(HelpWindow::instance()->shownAnchor(), QStringLiteral("窗口的用法-3"));
        HelpWindow::instance()->close();
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(shown);
}

// The key report in the window: a key document opened shows it, 生成键设计报告 writes it.

#include <QFile>

#include "common/textfile.h"
#include "common/ui/app.h"
#include "mecora/document/docfile.h"
#include "mecora/document/reportlayout.h"
#include "mecora/key/keyreport.h"
#include "mecora/key/keys.h"
#include "mecora/shell/tests/shell_fixture.h"

namespace {

// A key document on disk, as --design-key or a finished wizard saves it.
QString saveKeyDocument(const QString& path)
{
    // A guide key for d 60 and hub 100 with fit 1, strength-checked at power 10 and speed 1000 in
    // a static steel joint under steady load, is set as the work key between BeginKeyDesign and
    // EndKeyDesign(true); the first test relies on this key giving a 58-line report.
    CMecoraDoc doc;
    doc.BeginKeyDesign();
    auto key = mecora::createKey(mecora::kKindGuide);
    key->DesignKey(60, 100, 1);
    key->m_nMaterial = mecora::kMaterialSteel;
    key->CheckStrength(10, 1000, mecora::kJointStatic, mecora::kMaterialSteel, mecora::kLoadSteady, 0, 0, 0);
    doc.SetWorkKey(std::move(key));
    doc.EndKeyDesign(true);
    // EXPECT rather than ASSERT because gtest's ASSERT needs a void function; a failed save is
    // reported here and the path is still returned.
    EXPECT_TRUE(mecora::saveDocument(doc, path.toStdString()));
    return path;
}

// Reads a written file for comparison; the read's success is not checked, so a file that was never
// written shows up as a mismatch in the caller's EXPECT_EQ.
std::string fileBytes(const QString& path)
{
    std::string bytes;
    common::readWholeFile(path.toStdString(), bytes);
    return bytes;
}

}  // namespace

TEST_F(ShellTest, AKeyDocumentOpensOnItsReport)
{
    start();
    // Opens through the application, as a user would, so the view found next is the one the shell
    // attached to this document.
    mecora::OpenDocument* opened = app->OpenDocumentFile(saveKeyDocument(file("guide.key")));
    ASSERT_NE(opened, nullptr);
    settle();
    CMecoraView* view = frame().context().view;
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetDocument(), &opened->doc());
    ASSERT_NE(opened->doc().m_pKey(), nullptr);

    // The view must show exactly what keyScreenReport builds for the same opened key, compared
    // line by line.
    const mecora::ScreenReport shown = view->report();
    const mecora::ScreenReport expected = mecora::keyScreenReport(*opened->doc().m_pKey());
    ASSERT_EQ(shown.size(), 58u);  // the longest key report
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
    EXPECT_EQ(shown[0].text, "导向平键        ( GB1097_79 )");

    // Lines are placed at x 8 and y 2 + 16·i; with 58 lines the last is at 2 + 16·57 = 914, which
    // the check below pins.
    const auto placed = mecora::layoutReport(shown);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].x, 8);
        EXPECT_EQ(placed[i].y, 2 + 16 * static_cast<int>(i));
    }
    EXPECT_EQ(placed.back().y, 914);
    view->window()->resize(560, 900);
    settle();
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_key_document"));
}

TEST_F(ShellTest, KeyReportCommandWritesTheTextFile)
{
    start();
    ASSERT_NE(app->OpenDocumentFile(saveKeyDocument(file("guide.key"))), nullptr);
    settle();
    const CMecoraDoc& doc = activeDocument()->doc();
    ASSERT_TRUE(enabled(mecora::kKeyReport));

    const QString out = file("report");
    // Scripts the answer of the next file dialog; the command must then write the GBK text of the
    // key's file report to that path.
    script.answerFile(out + ".txt");
    frame().action(mecora::kKeyReport)->trigger();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    const tk::FileDialog& asked = script.fileDialogs[0];
    // No English translation is installed in this test, so the dialog's caption and filter are
    // checked in Chinese.
    EXPECT_EQ(asked.title, "生成键文档");
    EXPECT_EQ(asked.defaultSuffix, "txt");
    EXPECT_EQ(asked.filter, "文本文件 (*.txt);;所有文件 (*.*)");
    EXPECT_TRUE(asked.initialName.isEmpty());
    EXPECT_TRUE(asked.confirmOverwrite);
    EXPECT_EQ(fileBytes(out + ".txt"), common::gbkTextLines(mecora::keyFileReport(*doc.m_pKey())));
    EXPECT_TRUE(script.messages.empty());
    EXPECT_TRUE(script.unexpected.isEmpty());
}

TEST_F(ShellTest, KeyReportCommandSaysWhenItCannotWrite)
{
    start();
    // A new document has no key record: the dialog is asked, nothing is written.
    const QString none = file("none.txt");
    // Even with no key to export, the command still asks for a file, and it writes nothing.
    script.answerFile(none);
    frame().action(mecora::kKeyReport)->trigger();
    EXPECT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_FALSE(QFile::exists(none));

    // Cancelled, and a folder that does not exist.
    ASSERT_NE(app->OpenDocumentFile(saveKeyDocument(file("guide.key"))), nullptr);
    settle();
    // nullopt answers the dialog as cancelled: the command stops quietly, with no message.
    script.answerFile(std::nullopt);
    frame().action(mecora::kKeyReport)->trigger();
    EXPECT_TRUE(script.messages.empty());
    script.answerFile(file("missing/report.txt"));
    frame().action(mecora::kKeyReport)->trigger();
    // Three dialogs counted since start: the new document's, the cancelled one and the one naming
    // a missing folder.
    EXPECT_EQ(script.fileDialogs.size(), 3u);
    EXPECT_FALSE(QFile::exists(file("missing/report.txt")));
    ASSERT_EQ(script.messages.size(), 1u);
    // The warning quotes the full path the user chose and names the missing folder as the cause.
    EXPECT_EQ(script.messages[0].text, "无法生成报告文件“" + file("missing/report.txt") + "”：文件夹不存在。");
    EXPECT_EQ(script.messages[0].icon, tk::Icon::Warning);
    EXPECT_TRUE(script.unexpected.isEmpty());
    script.messages.clear();

    // A document about a spring that still holds its key exports the key.
    CMecoraDoc& doc = activeDocument()->doc();
    // Switching the document to a spring design, ended with false, still leaves its work key, and
    // the export follows m_pWorkKey().
    doc.BeginSpringDesign();
    doc.EndSpringDesign(false);
    script.answerFile(file("still.txt"));
    frame().action(mecora::kKeyReport)->trigger();
    EXPECT_EQ(fileBytes(file("still.txt")), common::gbkTextLines(mecora::keyFileReport(*doc.m_pWorkKey())));
}

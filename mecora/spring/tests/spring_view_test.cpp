// The spring design in the workbench: the view shows its report, 生成弹簧设计报告 writes it to a file.

#include <QFile>

#include "common/textfile.h"
#include "common/ui/app.h"
#include "mecora/shell/tests/shell_fixture.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springreport.h"

using mecora::CSpring;

namespace {

// What the spring wizard leaves in a document after its last step.
void finishSpringDesign(CMecoraDoc& doc, const std::vector<std::string>& keys)
{
    const auto designed = mecora::spring::designSpringFromArguments(keys);
    ASSERT_EQ(designed.status, 0) << designed.message;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>(*designed.spring));
    doc.EndSpringDesign(true);
}

const std::vector<std::string> kExtension = {
    "material=8", "kind=extension", "use=valve",      "class=1",  "condition=2", "F2=500", "lambda2=40",
    "F1=200",     "lambda1=10",     "fatigue=100000", "static=1", "hook=1",      "nur=50"};

}  // namespace

TEST_F(ShellTest, ViewShowsTheCommittedSpringDesign)
{
    start();
    CMecoraView* view = frame().context().view;
    CMecoraDoc& doc = *view->GetDocument();
    finishSpringDesign(doc, kExtension);
    view->viewport()->update();
    settle();

    const mecora::ScreenReport shown = view->report();
    const mecora::ScreenReport expected = mecora::springScreenReport(*doc.m_pSpring());
    ASSERT_EQ(shown.size(), 87u);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].text, expected[i].text) << i;
        EXPECT_EQ(shown[i].title, i == 0) << i;
    }
    tk::saveScreenshot(&frame(), QStringLiteral("mecora_CMecoraView_extension_spring"));

    // About its key design, the document shows no spring.
    doc.BeginKeyDesign();
    doc.EndKeyDesign(false);
    EXPECT_TRUE(view->report().empty());
}

TEST_F(ShellTest, SpringReportCommandWritesTheFileForm)
{
    start();
    CMecoraView* view = frame().context().view;
    CMecoraDoc& doc = *view->GetDocument();
    const QString path = file("spring.txt");

    // Without a spring design the command asks for the file and then writes nothing.
    ASSERT_TRUE(enabled(mecora::kSpringReport));
    script.answerFile(path);
    frame().action(mecora::kSpringReport)->trigger();
    settle();
    ASSERT_EQ(script.fileDialogs.size(), 1u);
    EXPECT_EQ(script.fileDialogs[0].title, QStringLiteral("生成弹簧文档"));
    EXPECT_EQ(script.fileDialogs[0].defaultSuffix, QStringLiteral("txt"));
    EXPECT_EQ(script.fileDialogs[0].filter, QStringLiteral("文本文件 (*.txt);;所有文件 (*.*)"));
    EXPECT_TRUE(script.fileDialogs[0].confirmOverwrite);
    EXPECT_FALSE(QFile::exists(path));

    // A document about its key design still exports the spring it holds.
    finishSpringDesign(doc, kExtension);
    doc.BeginKeyDesign();
    doc.EndKeyDesign(false);
    script.answerFile(path);
    frame().action(mecora::kSpringReport)->trigger();
    settle();
    std::string bytes;
    ASSERT_TRUE(common::readWholeFile(path.toStdString(), bytes));
    EXPECT_EQ(bytes, common::gbkTextLines(mecora::springFileReport(*doc.m_pSpring())));

    // Cancelled: the file stays as it was.
    QFile::remove(path);
    script.answerFile(std::nullopt);
    frame().action(mecora::kSpringReport)->trigger();
    settle();
    EXPECT_FALSE(QFile::exists(path));
    // A folder that does not exist: the window says so.
    EXPECT_TRUE(script.messages.empty());
    script.answerFile(file("missing/spring.txt"));
    frame().action(mecora::kSpringReport)->trigger();
    settle();
    ASSERT_EQ(script.messages.size(), 1u);
    EXPECT_EQ(script.messages[0].text, "无法生成报告文件“" + file("missing/spring.txt") + "”：文件夹不存在。");
    EXPECT_TRUE(script.unexpected.empty());
}

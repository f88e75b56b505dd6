// The drawing window and the title block in English: the texts every program's drawings share.

#include <QCoreApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <cerrno>
#include <gtest/gtest.h>

#include "common/drawing/drawing.h"
#include "common/drawing/ui/drawingwindow.h"
#include "common/entrynumber.h"
#include "common/testing/languagecheck.h"
#include "common/testing/scripted_toolkit.h"
#include "common/textfile.h"
#include "common/translate.h"
#include "common/ui/app.h"

using testing_support::chineseTexts;
using testing_support::hasChinese;

namespace {

// The shared texts in English for as long as it lives. No program's translation is built into
// this test, so the common one is installed by hand, as tk::installLanguage does it.
class CommonTextsInEnglish {
public:
    CommonTextsInEnglish()
    {
        loaded_ = translator_.load(QStringLiteral(":/i18n/common_en.qm")) &&
                  QCoreApplication::installTranslator(&translator_);
        common::setTranslateFunction([](const char* context, const char* source) {
            return QCoreApplication::translate(context, source).toStdString();
        });
    }
    ~CommonTextsInEnglish()
    {
        common::setTranslateFunction(nullptr);
        QCoreApplication::removeTranslator(&translator_);
    }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

drawing::Drawing framedSheet()
{
    drawing::Drawing d;
    d.title = "part.dxf";
    drawing::addFrame(d, {"Shaft", "part", "C45", "1:1", "Mecora"});
    d.line(drawing::Layer::Outline, {60, 80}, {200, 80});
    return d;
}

}  // namespace

TEST(DrawingWindowEnglish, TheWindowItsRefusalsAndTheTitleBlockAreEnglish)
{
    CommonTextsInEnglish english;
    ASSERT_TRUE(english.loaded());
    testing_support::ScriptedToolkit script;

    const drawing::Drawing sheet = framedSheet();
    // The title block goes into the DXF and SVG files, which hold ASCII in English.
    for (const drawing::Text& text : sheet.texts)
        for (const char c : text.text)
            EXPECT_GE(c, 0) << text.text;

    drawing::DrawingWindow window;
    window.setDrawing(sheet);
    window.resize(700, 520);
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Part Drawing - part.dxf"));
    EXPECT_EQ(chineseTexts(&window), QStringList());
    tk::saveScreenshot(&window, QStringLiteral("common_DrawingWindow_en"));

    // A kind of file the window cannot write, and a folder that cannot be written into.
    QTemporaryDir folder;
    script.answerFile(folder.filePath(QStringLiteral("part.txt")));
    window.OnExport();
    script.answerFile(folder.filePath(QStringLiteral("missing/part.dxf")));
    window.OnExport();
    ASSERT_EQ(script.messages.size(), 2u);
    for (const tk::Message& m : script.messages)
        EXPECT_FALSE(hasChinese(m.text)) << m.text.toStdString();
    ASSERT_EQ(script.fileDialogs.size(), 2u);
    EXPECT_FALSE(hasChinese(script.fileDialogs[0].title));
    EXPECT_FALSE(hasChinese(script.fileDialogs[0].filter));
}

// The pure code's shared refusals, which every program's messages pass on.
TEST(CommonTextsEnglish, FileAndEntryRefusalsAreEnglish)
{
    CommonTextsInEnglish english;
    ASSERT_TRUE(english.loaded());
    std::vector<std::string> refusals;
    for (const int error : {ENOENT, EACCES, EROFS, ENOSPC, EISDIR, ENAMETOOLONG, EIO})
        refusals.push_back(common::writeFailureReason(error));
    refusals.push_back(common::readShortEntry("70000", "Count").refusal);
    refusals.push_back(common::readRealEntry("x", "Length").refusal);
    for (const std::string& refusal : refusals) {
        EXPECT_FALSE(refusal.empty());
        EXPECT_FALSE(hasChinese(QString::fromStdString(refusal))) << refusal;
    }
    EXPECT_EQ(refusals.back(), "\"Length\" should be a number (such as 12 or 2.5)!");
}

// The key design in English: the report of each key family in both its forms, every dialog
// of the key wizard and of the key check with the messages they give, and the key drawing.

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "common/drawing/drawing.h"
#include "common/testing/languagecheck.h"
#include "common/testing/scripted_toolkit.h"
#include "common/textfile.h"
#include "common/ui/app.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keybatch.h"
#include "mecora/key/keycheck.h"
#include "mecora/key/keydrawing.h"
#include "mecora/key/keyreport.h"
#include "mecora/key/keytolerances.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/tests/report_fixtures.h"
#include "mecora/key/tests/wizardkey.h"
#include "mecora/key/ui/keycheckdialog.h"
#include "mecora/key/ui/keycheckresult.h"
#include "mecora/key/ui/keyconditionsdialog.h"
#include "mecora/key/ui/keyillustration.h"
#include "mecora/key/ui/keyinputdialog.h"
#include "mecora/key/ui/keymaindialog.h"
#include "mecora/key/ui/keypreviewdialog.h"
#include "mecora/key/ui/keytolerancesdialog.h"
#include "mecora/view/ui/wizardstep.h"

using namespace mecora;
using testing_support::chineseTexts;
using testing_support::hasChinese;
using testing_support::InEnglish;

namespace {

std::string golden(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(common::readWholeFile("tests/data/" + name, bytes)) << name;
    return bytes;
}

bool ascii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::vector<std::string> screenTexts(const ScreenReport& report)
{
    std::vector<std::string> lines;
    for (const ReportLine& line : report)
        lines.push_back(line.text);
    return lines;
}

// A sized key of each family with its conditions, as the wizard leaves it.
struct Family {
    const char* name;
    std::int32_t kind;
    std::int16_t d, hub;
};
constexpr Family kFamilies[] = {
    {"flat", kKindFlat, 40, 60},
    {"gibhead", kKindGibHead, 40, 60},
    {"woodruff", kKindWoodruff, 20, 1},
    {"tangential", kKindTangential, 100, 120},
};

// Shows the dialog, saves its picture and lists what it still shows in Chinese.
QStringList shownInEnglish(QDialog& dialog, const QString& picture)
{
    dialog.show();
    QCoreApplication::processEvents();
    tk::saveScreenshot(&dialog, picture);
    QStringList chinese = chineseTexts(&dialog);
    dialog.close();
    return chinese;
}

}  // namespace

TEST(KeyEnglish, ReportOfEachKeyFamilyAsItsEnglishGoldenFilesHoldIt)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    for (const auto& fixture : report_fixtures::fixtures()) {
        SCOPED_TRACE(fixture.name);
        const std::string file = common::gbkTextLines(keyFileReport(*fixture.key));
        const std::string screen = common::gbkTextLines(screenTexts(keyScreenReport(*fixture.key)));
        EXPECT_EQ(file, golden(fixture.name + ".file.en.txt"));
        EXPECT_EQ(screen, golden(fixture.name + ".screen.en.txt"));
        EXPECT_TRUE(ascii(file) && ascii(screen));
    }
}

// The texts the key puts on its drawing; the title block's own captions belong to every
// drawing and are left out.
TEST(KeyEnglish, KeyDrawingTextsAreEnglish)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    drawing::Drawing frame;
    drawing::addFrame(frame, {});
    std::set<std::string> captions;
    for (const drawing::Text& t : frame.texts)
        captions.insert(t.text);
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        const std::unique_ptr<JIAN> key = wizardKey(f.kind, f.d, f.hub);
        const drawing::Drawing dw = keyDrawing(*key, "KEY-1");
        std::vector<std::string> texts;
        for (const drawing::Text& t : dw.texts)
            if (!captions.count(t.text))
                texts.push_back(t.text);
        for (const std::string& text : texts)
            EXPECT_TRUE(ascii(text) || !hasChinese(QString::fromStdString(text))) << text;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "45 steel"), texts.end());
        // The part's name in the title block: its cell holds about 22 letters 5 mm high.
        const auto name = std::find_if(dw.texts.begin(), dw.texts.end(), [](const drawing::Text& t) {
            return t.height == 5 && t.text.find(" joint") != std::string::npos;
        });
        ASSERT_NE(name, dw.texts.end());
        EXPECT_LE(name->text.size(), 22u) << name->text;
        EXPECT_NE(std::find(texts.begin(), texts.end(), "A-A"), texts.end());
    }
    const std::unique_ptr<JIAN> flat = wizardKey(kKindFlat, 40, 60);
    const drawing::Drawing dw = keyDrawing(*flat, "KEY-1");
    const auto has = [&](const std::string& text) {
        return std::any_of(dw.texts.begin(), dw.texts.end(), [&](const drawing::Text& t) { return t.text == text; });
    };
    EXPECT_TRUE(has("Parallel key joint"));
    EXPECT_TRUE(has("Parallel key  ( GB1095_79 )"));
    EXPECT_TRUE(has("Shaft diameter d = 40 mm, hub length L = 60 mm"));
}

// Every step of the wizard for a key of each family, the illustration and the tolerance
// zones: nothing left in Chinese, at either scale (see the screenshots).
TEST(KeyEnglish, WizardDialogsOfEachFamilyAreEnglish)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    testing_support::ScriptedToolkit script;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.name);
        const QString suffix = QStringLiteral("_en_") + QString::fromUtf8(f.name);
        std::unique_ptr<JIAN> key = wizardKey(f.kind, f.d, f.hub);
        CMecoraDoc doc;
        doc.BeginKeyDesign();
        KeyDesignInputDialog input(doc);
        findControl<QListWidget>(&input, 1028)->setCurrentRow(f.kind - kKindFlat);
        EXPECT_EQ(shownInEnglish(input, QStringLiteral("mecora_Dialog130") + suffix), QStringList());
        KeyConditionsDialog conditions(doc, *key);
        EXPECT_EQ(shownInEnglish(conditions, QStringLiteral("mecora_Dialog131") + suffix), QStringList());
        KeyMainDimensionsDialog dimensions(*key);
        EXPECT_EQ(shownInEnglish(dimensions, QStringLiteral("mecora_Dialog142") + suffix), QStringList());
        KeyPreviewDialog preview(*key);
        EXPECT_EQ(shownInEnglish(preview, QStringLiteral("mecora_Dialog135") + suffix), QStringList());
        KeyTolerancesDialog zones(*key);
        EXPECT_EQ(shownInEnglish(zones, QStringLiteral("mecora_KeyTolerances") + suffix), QStringList());
        EXPECT_FALSE(hasChinese(QString::fromStdString(toleranceTableText(keyToleranceRows(*key)))));
        doc.EndKeyDesign(false);
    }
    KeyIllustrationDialog illustration;
    EXPECT_EQ(shownInEnglish(illustration, QStringLiteral("mecora_Dialog146_en")), QStringList());

    // The main dimensions step of a key that fails at its length: the warning and the notes.
    std::unique_ptr<JIAN> weak = wizardKey(kKindTangential, 100, 120, 4000, 100);
    KeyMainDimensionsDialog failing(*weak);
    EXPECT_EQ(shownInEnglish(failing, QStringLiteral("mecora_Dialog142_en_failing")), QStringList());
    for (const tk::Message& m : script.messages)
        EXPECT_FALSE(hasChinese(m.text)) << m.text.toStdString();
}

// The wizard's refusals, the sizing and check messages and the batch texts come from the
// pure code; each one the user can meet is English.
TEST(KeyEnglish, RefusalsAndMessagesAreEnglish)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    std::vector<std::string> texts;
    for (std::int16_t d : {0, 2, 600})
        if (const StepResult stop = checkDesignInput(kKindFlat, d, 50))
            texts.push_back(stop->text);
    KeyConditions conditions;
    conditions.power = 0;
    texts.push_back(checkKeyConditions(conditions)->text);
    conditions.power = 10;
    conditions.speed = 1000;
    conditions.joint = kJointSliding;
    conditions.material = kMaterialCastIron;
    texts.push_back(checkKeyConditions(conditions)->text);
    for (KeyMessage m : {KeyMessage::HubTooShortForWidth, KeyMessage::LengthWidthMismatch,
                         KeyMessage::CastIronUnsuitable, KeyMessage::SafetyTooLarge})
        texts.push_back(keyMessage(m));
    texts.push_back(designKeyUsage());
    std::string error;
    for (const std::vector<std::string>& args :
         std::vector<std::vector<std::string>>{{"5000", "40"},
                                               {"4000", "40", "60", "1"},
                                               {"5000", "40", "60", "7"},
                                               {"5000", "40", "60", "1", "--x", "1"},
                                               {"5000", "40", "60", "1", "--power"},
                                               {"5000", "40", "60", "1", "--power", "ten"},
                                               {"5000", "40", "60", "1"}}) {
        EXPECT_FALSE(parseDesignKeyArguments(args, error));
        texts.push_back(error);
    }
    KeyDesignRequest request;
    request.kind = kKindFlat;
    request.d = 40;
    request.L = 60;
    request.fit = 1;
    request.conditions.power = 10;
    request.conditions.speed = 1000;
    request.length = 500;
    texts.push_back(designKeyHeadless(request).messages.back());
    for (const std::string& text : texts) {
        EXPECT_FALSE(text.empty());
        EXPECT_TRUE(ascii(text)) << text;
    }
    EXPECT_EQ(texts.front(), "A design parameter is missing!");
    EXPECT_EQ(texts.back().rfind("The key length should be between ", 0), 0u) << texts.back();
}

// The key check dialog for each kind, its refusals, and the result for a key that passes and
// one that fails.
TEST(KeyEnglish, KeyCheckDialogItsMessagesAndItsResultAreEnglish)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    testing_support::ScriptedToolkit script;
    KeyCheckDialog dialog;
    dialog.show();
    auto* kinds = findControl<QListWidget>(&dialog, 1028);
    for (int row = 0; row < kinds->count(); ++row) {
        kinds->setCurrentRow(row);
        EXPECT_EQ(chineseTexts(&dialog), QStringList()) << row;
    }
    kinds->setCurrentRow(0);
    tk::saveScreenshot(&dialog, QStringLiteral("mecora_Dialog134_en"));

    // Nothing typed: a value is missing; the power too large; cast iron in a sliding joint.
    const auto type = [&](int id, const char* text) { findControl<QLineEdit>(&dialog, id)->setText(text); };
    const auto check = [&] { findControl<QPushButton>(&dialog, 1004)->click(); };
    check();
    for (const auto& [id, text] : {std::pair{key_check_entry::kB, "12"},
                                   {key_check_entry::kH, "8"},
                                   {key_check_entry::kL, "50"},
                                   {key_check_entry::kPower, "1e14"},
                                   {key_check_entry::kSpeed, "1000"},
                                   {key_check_entry::kShaftD, "40"}})
        type(id, text);
    check();
    type(key_check_entry::kPower, "10");
    findControl<QComboBox>(&dialog, 1017)->setCurrentIndex(1);
    findControl<QComboBox>(&dialog, key_check_entry::kJoint)->setCurrentIndex(1);
    check();
    ASSERT_EQ(script.messages.size(), 3u);
    for (const tk::Message& m : script.messages)
        EXPECT_FALSE(hasChinese(m.text) || hasChinese(m.caption)) << m.text.toStdString();

    // A key that passes and one that fails, as the result dialog shows them.
    findControl<QComboBox>(&dialog, 1017)->setCurrentIndex(0);
    findControl<QComboBox>(&dialog, key_check_entry::kJoint)->setCurrentIndex(0);
    for (const char* power : {"10", "1000"}) {
        type(key_check_entry::kPower, power);
        script.onModal([&](QDialog* result) {
            EXPECT_EQ(chineseTexts(result), QStringList());
            tk::saveScreenshot(result, QStringLiteral("mecora_Dialog132_en_") + QString::fromUtf8(power));
            findControl<QPushButton>(result, kIdOk)->click();
        });
        check();
    }
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog132", "Dialog132"}));
    dialog.close();
}

// The report, preview and drawing fill their translated lines with printf and the messages
// with %1, %2: an English text that drops, adds or reorders a conversion would print
// garbage or worse. Each translation keeps its source's conversions, in order.
TEST(KeyEnglish, TranslationsKeepTheirSourcesFormats)
{
    QFile ts(QStringLiteral("../translations/mecora_key_en.ts"));
    ASSERT_TRUE(ts.open(QIODevice::ReadOnly));
    const QRegularExpression conversion(QStringLiteral(R"(%%|%[-+ #0]*\d*(?:\.\d+)?[a-zA-Z]|%\d)"));
    const auto conversions = [&](const QString& text) {
        QStringList found;
        for (const QRegularExpressionMatch& m : conversion.globalMatch(text))
            found << m.captured();
        return found;
    };
    QXmlStreamReader xml(&ts);
    QString source;
    int messages = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString translation = xml.readElementText();
            EXPECT_EQ(conversions(translation), conversions(source)) << source.toStdString();
            ++messages;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 300);
}

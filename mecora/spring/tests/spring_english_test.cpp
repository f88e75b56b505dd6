// The spring side in English: the report in both its forms, every dialog of the wizard and
// of the spring search, the refusals they give, and the spring drawing.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <set>

#include "common/drawing/drawing.h"
#include "common/testing/languagecheck.h"
#include "common/testing/scripted_toolkit.h"
#include "common/textfile.h"
#include "common/ui/app.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springdesign.h"
#include "mecora/spring/springdrawing.h"
#include "mecora/spring/springreport.h"
#include "mecora/spring/springsearch.h"
#include "mecora/spring/springsearchbatch.h"
#include "mecora/spring/tests/reportsprings.h"
#include "mecora/spring/ui/constraintsdialog.h"
#include "mecora/spring/ui/springdesigncommand.h"
#include "mecora/spring/ui/springsearchdialog.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/wizardstep.h"

using mecora::CMecoraDoc;
using mecora::CSpring;
using mecora::findControl;
using mecora::kIdCancel;
using mecora::kIdOk;
using testing_support::chineseTexts;
using testing_support::hasChinese;
using testing_support::InEnglish;
using testing_support::ScriptedToolkit;

namespace {

namespace conditions = mecora::spring::conditions_entry;
namespace constraints = mecora::spring::constraints_entry;

std::string golden(const std::string& name)
{
    std::string bytes;
    EXPECT_TRUE(common::readWholeFile("tests/data/" + name, bytes)) << name;
    return bytes;
}

bool isAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The screen form as the view draws it, one line under the other.
std::string screenText(const mecora::ScreenReport& screen)
{
    std::string text;
    for (const mecora::ReportLine& line : screen)
        text += line.text + '\n';
    return text;
}

// The compression spring of the Chinese goldens, of a carbon wire whose catalogue name is
// Chinese, so that the report shows that name translated.
CSpring carbonWireCompressionSpring()
{
    CSpring s = mecora::report_springs::compressionSpring();
    s.m_strMaterial = "碳素弹簧钢丝Ⅱ组";
    s.m_nMaterial = 1;
    return s;
}

void click(QDialog* d, int id)
{
    auto* button = findControl<QAbstractButton>(d, id);
    ASSERT_NE(button, nullptr) << d->objectName().toStdString() << ' ' << id;
    button->click();
}

void type(QDialog* d, int id, const QString& text)
{
    auto* edit = findControl<QLineEdit>(d, id);
    ASSERT_NE(edit, nullptr) << id;
    edit->clear();
    QTest::keyClicks(edit, text);
}

// A dialog shown in English: no Chinese text anywhere in it, and its picture saved for a look
// at both scales.
void expectEnglish(QDialog* d, const QString& picture)
{
    d->show();
    EXPECT_EQ(chineseTexts(d), QStringList()) << d->objectName().toStdString();
    tk::saveScreenshot(d, picture);
}

// The material step: the 60Si2Mn wire (its family by its English name), compression or
// extension.
std::function<void(QDialog*)> material(bool extension)
{
    return [extension](QDialog* d) {
        auto* tree = findControl<QTreeWidget>(d, 1036);
        ASSERT_NE(tree, nullptr);
        const QList<QTreeWidgetItem*> family = tree->findItems(QStringLiteral("Steel wire"), Qt::MatchExactly);
        ASSERT_EQ(family.size(), 1);
        for (int i = 0; i < family[0]->childCount(); ++i)
            if (family[0]->child(i)->text(0) == QStringLiteral("60Si2Mn"))
                tree->setCurrentItem(family[0]->child(i));
        tree->expandAll();
        if (extension)
            click(d, 1017);
        expectEnglish(d, extension ? QStringLiteral("mecora_Dialog147_en") : QStringLiteral("mecora_Dialog147_en_c"));
        click(d, 1000);
    };
}

void conditionClass(QDialog* d)
{
    expectEnglish(d, QStringLiteral("mecora_") + d->objectName() + QStringLiteral("_en"));
    click(d, kIdOk);
}

// The loads: first nothing, which is refused, then F2 = 300 N at λ2 = 30 mm.
void loads(QDialog* d)
{
    click(d, kIdOk);
    type(d, conditions::kF2, QStringLiteral("300"));
    type(d, conditions::kLambda2, QStringLiteral("30"));
    expectEnglish(d, QStringLiteral("mecora_Dialog137_en"));
    click(d, kIdOk);
}

// The constraints: D ≤ 40 and the fatigue check without F1, which is refused; then without
// the fatigue check.
void constraintsRefusedThenGiven(QDialog* d)
{
    click(d, 1017);
    type(d, constraints::kDMax, QStringLiteral("40"));
    click(d, 1045);
    click(d, 1093);
    expectEnglish(d, QStringLiteral("mecora_Dialog138_en"));
    click(d, kIdOk);
    click(d, 1093);
    click(d, kIdOk);
}

void fineTuning(QDialog* d)
{
    expectEnglish(d, QStringLiteral("mecora_") + d->objectName() + QStringLiteral("_en"));
    click(d, kIdOk);
}

// Every message the wizard gave, in English.
void expectEnglishMessages(const ScriptedToolkit& script, int atLeast)
{
    EXPECT_GE(script.messages.size(), static_cast<std::size_t>(atLeast));
    for (const tk::Message& m : script.messages) {
        EXPECT_FALSE(hasChinese(m.text)) << m.text.toStdString();
        EXPECT_FALSE(hasChinese(m.caption)) << m.caption.toStdString();
    }
}

}  // namespace

TEST(SpringEnglish, ReportsMatchTheirEnglishGoldensAndChineseComesBack)
{
    const struct {
        const char* name;
        CSpring spring;
    } cases[] = {{"compression", carbonWireCompressionSpring()},
                 {"extension", mecora::report_springs::extensionSpring()}};
    QTemporaryDir dir;
    {
        InEnglish english(QStringLiteral("Mecora"));
        ASSERT_TRUE(english.installed());
        for (const auto& c : cases) {
            const mecora::SpringReport report = mecora::springReport(c.spring);
            const std::string screen = screenText(report.screen);
            EXPECT_TRUE(isAscii(screen)) << c.name;
            EXPECT_EQ(screen, golden(std::string("spring_") + c.name + "_screen.en.txt")) << c.name;
            // The file as 生成弹簧设计报告 writes it: ASCII with CR LF.
            const std::string path = dir.filePath(QString::fromUtf8(c.name)).toStdString();
            ASSERT_TRUE(mecora::exportSpringReport(&c.spring, path));
            std::string written;
            ASSERT_TRUE(common::readWholeFile(path, written));
            EXPECT_TRUE(isAscii(written)) << c.name;
            EXPECT_EQ(written, golden(std::string("spring_") + c.name + "_file.en.txt")) << c.name;
        }
    }
    // Back in Chinese, the report is the Chinese one again, byte for byte.
    EXPECT_EQ(common::gbkTextLines(mecora::springFileReport(mecora::report_springs::extensionSpring())),
              golden("spring_extension_file.txt"));
}

TEST(SpringEnglish, CompressionWizardAndItsRefusals)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    CMecoraDoc doc;
    ScriptedToolkit script;
    script.onModal(material(false));
    script.onModal(conditionClass);
    script.onModal(loads);
    script.onModal(constraintsRefusedThenGiven);
    script.onModal(fineTuning);
    ASSERT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Accepted);
    // No F2, then the fatigue check without F1.
    expectEnglishMessages(script, 2);
}

TEST(SpringEnglish, ExtensionWizard)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    CMecoraDoc doc;
    ScriptedToolkit script;
    script.onModal(material(true));
    script.onModal(conditionClass);
    script.onModal(loads);
    script.onModal(constraintsRefusedThenGiven);
    script.onModal(fineTuning);
    ASSERT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Accepted);
    expectEnglishMessages(script, 2);
    ASSERT_NE(doc.m_pSpring(), nullptr);
    EXPECT_EQ(doc.m_pSpring()->m_nKind, CSpring::kExtension);
}

// The batch mode's keys and every kind of refusal of its arguments, in plain ASCII.
TEST(SpringEnglish, BatchKeysAndRefusalsAreAscii)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    EXPECT_TRUE(isAscii(mecora::spring::springBatchKeys()));
    EXPECT_TRUE(isAscii(mecora::spring::searchBatchUsage()));
    const std::vector<std::vector<std::string>> designs = {
        {"F2=300"},                                                  // no material
        {"material=8", "F2=x"},                                      // not a number
        {"material=8", "class=4"},                                   // out of range
        {"material=8", "use=often"},                                 // not a word of the key
        {"material=8", "colour=red"},                                // unknown key
        {"material=8", "F2=1", "F2=2"},                              // twice
        {"material=8", "condition=0", "F1=100"},                     // a key the class does not use
        {"material=8", "raised=1", "taup=700"},                      // both
        {"material=8", "F2=300", "lambda2=30", "d=2.8"},             // d= without D2=
        {"material=8", "F2=300"},                                    // the loads step: no lambda2
        {"material=8", "F2=300", "lambda2=30", "class=1", "nur=0"},  // the constraints step
        {"material=0", "F2=300000", "lambda2=30", "D2=20"},          // no such spring
        {"material=25", "condition=2", "F2=300", "F1=100", "lambda2=30", "lambda1=10",
         "fatigue=1000"}};  // no data for the fatigue check
    for (const auto& keys : designs) {
        const mecora::spring::SpringBatchResult design = mecora::spring::designSpringFromArguments(keys);
        EXPECT_FALSE(design.message.empty()) << keys.back();
        EXPECT_TRUE(isAscii(design.message)) << design.message;
    }
    const std::vector<std::vector<std::string>> searches = {
        {"--sort"},      {"--sort", "price"}, {"--limit", "-1"}, {"--csv", ""},
        {"material=99"}, {"family=copper"},   {"d=3"},           {"end=9", "F2=300", "lambda2=30"}};
    for (const auto& arguments : searches) {
        const mecora::spring::SpringSearchArguments search = mecora::spring::readSearchArguments(arguments);
        EXPECT_FALSE(search.message.empty()) << arguments.front();
        EXPECT_TRUE(isAscii(search.message)) << search.message;
    }
    // The families by their English words.
    EXPECT_TRUE(
        mecora::spring::readSearchArguments({"family=stainless,bronze", "F2=300", "lambda2=30"}).message.empty());
}

// The window shows the search's headings and names in English; the CSV a script reads keeps
// its Chinese header row and names in either language.
TEST(SpringEnglish, SearchTableInEnglishAndTheCsvAsInChinese)
{
    mecora::spring::SearchHit rolled;
    rolled.spring = carbonWireCompressionSpring();
    rolled.spring.m_strMaterial = "60Si2Mn ";
    rolled.spring.m_nMaterial = 31;
    mecora::spring::SearchHit wire;
    wire.spring = carbonWireCompressionSpring();
    const std::vector<mecora::spring::SearchHit> hits = {rolled, wire};
    using mecora::spring::SearchColumn;
    const std::string chinese = mecora::spring::searchCsv(hits, CSpring::kCompression);
    EXPECT_TRUE(hasChinese(QString::fromStdString(chinese)));

    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    EXPECT_EQ(mecora::spring::searchCsv(hits, CSpring::kCompression), chinese);
    EXPECT_EQ(mecora::spring::shownColumnText(rolled, SearchColumn::Material), "60Si2Mn (rolled)");
    EXPECT_EQ(mecora::spring::shownColumnText(wire, SearchColumn::Material), "Carbon spring wire, group II");
    EXPECT_EQ(mecora::spring::shownColumnText(wire, SearchColumn::End), "closed and ground YII");
    for (int c = 0; c < mecora::spring::kSearchColumnCount; ++c)
        for (int kind : {CSpring::kCompression, CSpring::kExtension})
            EXPECT_FALSE(hasChinese(
                QString::fromStdString(mecora::spring::shownColumnHeading(static_cast<SearchColumn>(c), kind))))
                << c;
}

// The search from the constraints step, and back out of the wizard step by step.
TEST(SpringEnglish, SpringSearchDialog)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    CMecoraDoc doc;
    ScriptedToolkit script;
    const auto thenBack = [](std::function<void(QDialog*)> step) {
        return [step](QDialog* d) {
            step(d);
            click(d, kIdCancel);
        };
    };
    script.onModal(thenBack(material(false)));
    script.onModal(thenBack(conditionClass));
    script.onModal(thenBack([](QDialog* d) {
        type(d, conditions::kF2, QStringLiteral("300"));
        type(d, conditions::kLambda2, QStringLiteral("30"));
        click(d, kIdOk);
    }));
    script.onModal([](QDialog* d) {
        click(d, 1017);
        type(d, constraints::kDMax, QStringLiteral("40"));
        click(d, 1045);
        click(d, mecora::ConstraintsDialog::kSearch);
        click(d, kIdCancel);
    });
    script.onModal([](QDialog* d) {
        ASSERT_EQ(d->objectName(), QStringLiteral("SpringSearchDialog"));
        expectEnglish(d, QStringLiteral("mecora_SpringSearchDialog_en"));
        findControl<QComboBox>(d, mecora::SpringSearchDialog::kPlotAxis)->setCurrentIndex(1);
        expectEnglish(d, QStringLiteral("mecora_SpringSearchDialog_margin_en"));
        click(d, kIdCancel);
    });
    EXPECT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Rejected);
    EXPECT_EQ(script.modalDialogs.size(), 5);
    expectEnglishMessages(script, 0);
}

// The drawing's own texts (the title block's labels are the frame's, shared by every drawing).
TEST(SpringEnglish, DrawingHasNoChineseText)
{
    InEnglish english(QStringLiteral("Mecora"));
    ASSERT_TRUE(english.installed());
    drawing::Drawing frame;
    drawing::addFrame(frame, {"name", "document", "material", "1:1", "Mecora"});
    std::set<std::string> frameTexts;
    for (const drawing::Text& t : frame.texts)
        frameTexts.insert(t.text);
    for (const CSpring& s : {carbonWireCompressionSpring(), mecora::report_springs::extensionSpring()}) {
        const drawing::Drawing dw = mecora::springDrawing(s, "spring");
        EXPECT_GT(dw.texts.size(), frameTexts.size());
        for (const drawing::Text& t : dw.texts)
            EXPECT_TRUE(frameTexts.count(t.text) || !hasChinese(QString::fromStdString(t.text))) << t.text;
        for (const drawing::Dimension& dimension : dw.dimensions)
            EXPECT_FALSE(hasChinese(QString::fromStdString(dimension.fullText()))) << dimension.fullText();
        const std::vector<std::string> requirements = mecora::springRequirements(s);
        EXPECT_TRUE(std::all_of(requirements.begin(), requirements.end(), isAscii));
    }
}

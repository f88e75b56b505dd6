// The key design wizard walked the way a user walks it, through the workbench's command: every
// dialog opens through the toolkit, so a script types and clicks its way along the road.

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <sstream>

#include "common/ui/helpwindow.h"
#include "mecora/document/docfile.h"
#include "mecora/document/keyjobs.h"
#include "mecora/key/keys.h"
#include "mecora/key/keywizard.h"
#include "mecora/shell/tests/shell_fixture.h"
#include "mecora/view/ui/commandids.h"
#include "mecora/view/ui/wizardstep.h"

using namespace mecora;

namespace {

namespace input_entry = key_input_entry;
namespace conditions_entry = key_conditions_entry;

template <class W = QWidget> W* control(QDialog* d, int id)
{
    W* w = findControl<W>(d, id);
    EXPECT_NE(w, nullptr) << id;
    return w;
}
void click(QDialog* d, int id) { control<QAbstractButton>(d, id)->click(); }
void type(QDialog* d, int id, const char* text) { control<QLineEdit>(d, id)->setText(QString::fromUtf8(text)); }
QString textOf(QDialog* d, int id) { return control<QLineEdit>(d, id)->text(); }
bool checked(QDialog* d, int id) { return control<QAbstractButton>(d, id)->isChecked(); }

// Dialog 130: the kind, d, L and the fit (the radio's id).
std::function<void(QDialog*)> input(int kind, const char* d, const char* L, int fit = 1019)
{
    return [=](QDialog* dialog) {
        control<QListWidget>(dialog, 1028)->setCurrentRow(kind - kKindFlat);
        type(dialog, input_entry::kShaftD, d);
        type(dialog, input_entry::kHubL, L);
        click(dialog, fit);  // a taper key greys the fit: it keeps what the radios hold
        click(dialog, 1000);
    };
}

// Dialog 131: P, n and the load's radio.
std::function<void(QDialog*)> conditions(const char* P, const char* n, int load = 1009)
{
    return [=](QDialog* dialog) {
        type(dialog, conditions_entry::kPower, P);
        type(dialog, conditions_entry::kSpeed, n);
        click(dialog, load);
        click(dialog, kIdOk);
    };
}

void next(QDialog* d) { click(d, kIdOk); }
void back(QDialog* d) { click(d, kIdCancel); }

class KeyWizardRoad : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        start();
        ASSERT_TRUE(enabled(kKeyDesign));
    }
    CMecoraDoc& doc() { return activeDocument()->doc(); }
    void run() { frame().action(kKeyDesign)->trigger(); }
};

}  // namespace

TEST_F(KeyWizardRoad, AFlatKeyFromTheInputToTheReportInTheView)
{
    script.onModal(input(kKindFlat, "40", "50", 1022));
    script.onModal(conditions("10", "1000", 1011));
    script.onModal(next);  // main dimensions
    script.onModal(next);  // size preview: 完成
    doc().SetModified(false);
    run();

    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog130", "Dialog131", "Dialog142", "Dialog135"}));
    const JIAN* key = doc().m_pKey();
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key, doc().m_pWorkKey());
    EXPECT_EQ(key->m_nKeyKind, kKindFlat);
    EXPECT_EQ(key->m_nShaftD, 40);
    EXPECT_EQ(key->m_nHubL, 50);
    EXPECT_EQ(key->m_nFit, kFitNormal);
    EXPECT_EQ(key->m_nB, 12);
    // Steel, static connection, light shock and no own values: the tables' allowed stresses.
    EXPECT_EQ(key->m_nSigmaP, 100);
    EXPECT_EQ(key->m_nTauP, 90);
    EXPECT_EQ(key->m_nLoad, kLoadLightShock);
    EXPECT_TRUE(doc().IsModified());
    EXPECT_EQ(doc().design(), mecora::ShownDesign::Key);
    EXPECT_EQ(doc().m_keyConditions.power, 10);
    EXPECT_EQ(doc().m_keyConditions.load, kLoadLightShock);

    // The view shows the committed key's report.
    const ScreenReport report = frame().context().view->report();
    ASSERT_FALSE(report.empty());
    EXPECT_NE(report.front().text.find("普通平键"), std::string::npos) << report.front().text;
}

TEST_F(KeyWizardRoad, TheDesignInputRefusesInTheOrderTheUserMeetsTheRules)
{
    script.onModal([](QDialog* d) {
        const auto attempt = [d](int kind, const char* dText, const char* LText) {
            control<QListWidget>(d, 1028)->setCurrentRow(kind - kKindFlat);
            type(d, input_entry::kShaftD, dText);
            type(d, input_entry::kHubL, LText);
            click(d, 1000);
            EXPECT_TRUE(d->isVisible());
        };
        attempt(kKindFlat, "0", "50");
        attempt(kKindFlat, "5", "50");
        attempt(kKindFlat, "30", "501");
        attempt(kKindThinFlat, "40", "450");
        attempt(kKindTaper, "40", "3");
        attempt(kKindFlat, "4O", "50");
        attempt(kKindFlat, "40", "40000");
        // The refused entry has the focus, ready to be typed over.
        EXPECT_EQ(d->focusWidget(), findControl(d, input_entry::kHubL));
        click(d, kIdCancel);
    });
    run();
    EXPECT_EQ(
        script.askedBy("Dialog130"),
        (QStringList{"缺少设计参数!", "设计参数太小! \n轴直径6≤d≤500\n轮毂长6≤L≤500",
                     "设计参数太大! \n轴直径6≤d≤500\n轮毂长6≤L≤500", "设计参数太大! \n轴直径12≤d≤150\n轮毂长10≤L≤400",
                     "轴径和轮毂厚度不匹配!", "“轴直径 d”应为 -32768 到 32767 之间的整数!",
                     "“轮毂长 L”应为 -32768 到 32767 之间的整数!"}));
    // Cancelled before any key was made: the document holds no key, but is about one now.
    EXPECT_EQ(doc().m_pKey(), nullptr);
    EXPECT_EQ(doc().design(), mecora::ShownDesign::Key);
    EXPECT_FALSE(doc().IsModified());
}

TEST_F(KeyWizardRoad, TheKindDecidesWhichEntriesMeanSomething)
{
    script.onModal([](QDialog* d) {
        auto* kinds = control<QListWidget>(d, 1028);
        ASSERT_EQ(kinds->count(), 8);
        EXPECT_EQ(kinds->currentRow(), 0);
        const struct {
            int kind;
            bool use, hub, fit;
        } cases[] = {
            {kKindFlat, false, true, true},       {kKindTaper, false, true, false},
            {kKindGibHead, false, true, false},   {kKindWoodruff, true, false, true},
            {kKindTangential, false, true, true},
        };
        for (const auto& c : cases) {
            kinds->setCurrentRow(c.kind - kKindFlat);
            EXPECT_EQ(control(d, 1009)->isEnabled(), c.use) << c.kind;
            EXPECT_EQ(control(d, 1010)->isEnabled(), c.use) << c.kind;
            EXPECT_EQ(control(d, input_entry::kHubL)->isEnabled(), c.hub) << c.kind;
            EXPECT_EQ(control(d, 1022)->isEnabled(), c.fit) << c.kind;
        }
        click(d, kIdCancel);
    });
    run();
}

TEST_F(KeyWizardRoad, AWoodruffKeyIgnoresTheHubLengthItDoesNotHave)
{
    script.onModal([](QDialog* d) {
        control<QListWidget>(d, 1028)->setCurrentRow(kKindWoodruff - kKindFlat);
        type(d, input_entry::kShaftD, "20");
        type(d, input_entry::kHubL, "not read");
        click(d, 1010);  // 定位用
        click(d, 1000);
    });
    script.onModal(conditions("1", "1000"));
    script.onModal(next);
    script.onModal([](QDialog* d) {
        auto* list = control<QListWidget>(d, 1031);
        QStringList lines;
        for (int i = 0; i < list->count(); ++i)
            lines << list->item(i)->text();
        EXPECT_FALSE(lines.join('\n').contains("轮毂长"));
        EXPECT_TRUE(lines.contains("定位用"));
        next(d);
    });
    run();
    ASSERT_NE(doc().m_pKey(), nullptr);
    EXPECT_EQ(doc().m_pKey()->m_nKeyForm, kUseLocating);
}

TEST_F(KeyWizardRoad, TheDesignConditionsRefuseInOrderAndGoBackRemembered)
{
    script.onModal([](QDialog* d) {
        input(kKindFlat, "40", "50")(d);
        // Back from the conditions: the design input again, with its entries.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(textOf(d, input_entry::kShaftD), "40");
        click(d, kIdCancel);
    });
    script.onModal([](QDialog* d) {
        const auto attempt = [d](const char* P, const char* n) {
            type(d, conditions_entry::kPower, P);
            type(d, conditions_entry::kSpeed, n);
            click(d, kIdOk);
            EXPECT_TRUE(d->isVisible());
        };
        click(d, 1000);  // own [σ]jy on, left 0
        EXPECT_TRUE(control(d, conditions_entry::kOwnSigma)->isEnabled());
        attempt("10", "1000");
        click(d, 1000);  // off again
        EXPECT_FALSE(control(d, conditions_entry::kOwnSigma)->isEnabled());
        attempt("0", "1000");
        attempt("10", "-5");
        attempt("10 kW", "1000");
        attempt("1e300", "1000");
        click(d, 1005);  // 动连结
        click(d, 1003);  // 铸铁
        attempt("10", "1000");
        // 说明 opens the guide at this step's section, refusals or not.
        ASSERT_TRUE(control(d, 1025)->isEnabled());
        click(d, 1025);
        EXPECT_TRUE(tk::HelpWindow::instance()->isVisible());
        EXPECT_EQ(tk::HelpWindow::instance()->shownAnchor(), QStringLiteral("第-2-步-设计条件"));
        tk::HelpWindow::instance()->close();
        click(d, 1012);  // 冲击
        back(d);
    });
    run();
    EXPECT_EQ(script.askedBy("Dialog131"), (QStringList{"缺少所需的[σ]jY或[τ]!", "没有所需参数!", "没有所需参数!",
                                                        "“传递功率 P”应为一个数 (如 12 或 2.5)!", "功率或转速数值太大!",
                                                        "动联接时材料不宜用铸铁!"}));
    // "上一步" remembers the entries as they stand, untested.
    EXPECT_EQ(doc().m_keyConditions.power, 10);
    EXPECT_EQ(doc().m_keyConditions.speed, 1000);
    EXPECT_EQ(doc().m_keyConditions.joint, kJointSliding);
    EXPECT_EQ(doc().m_keyConditions.material, kMaterialCastIron);
    EXPECT_EQ(doc().m_keyConditions.load, kLoadShock);
    EXPECT_EQ(doc().m_pKey(), nullptr);
}

// Going back from the main dimensions and forward again: the allowed stresses follow the
// new load, the key length chosen on the track bar stays.
TEST_F(KeyWizardRoad, BackAndForwardTheAllowedStressesFollowANewLoad)
{
    script.onModal(input(kKindFlat, "40", "80"));
    script.onModal([](QDialog* d) {
        conditions("10", "1000", 1009)(d);  // 静载: 125 and 120
        // Back from the main dimensions: a heavier load this time.
        conditions("10", "1000", 1012)(d);  // 冲击: 60 and 60
    });
    script.onModal([this](QDialog* d) {
        EXPECT_EQ(doc().m_pWorkKey()->m_nSigmaP, 125);
        EXPECT_EQ(doc().m_pWorkKey()->m_nTauP, 120);
        control<QSlider>(d, 1026)->setValue(100);
        EXPECT_EQ(doc().m_pWorkKey()->m_nL, 100);
        back(d);
    });
    script.onModal([this](QDialog* d) {
        EXPECT_EQ(doc().m_pWorkKey()->m_nSigmaP, 60);
        EXPECT_EQ(doc().m_pWorkKey()->m_nTauP, 60);
        EXPECT_EQ(control<QSlider>(d, 1026)->value(), 100);
        EXPECT_EQ(doc().m_pWorkKey()->m_nL, 100);
        next(d);
    });
    script.onModal(next);
    run();
    ASSERT_NE(doc().m_pKey(), nullptr);
    EXPECT_EQ(doc().m_pKey()->m_nLoad, kLoadShock);
    EXPECT_EQ(doc().m_pKey()->m_nL, 100);
}

TEST_F(KeyWizardRoad, ASecondRunOffersTheCommittedKeyAndCancellingKeepsIt)
{
    script.onModal(input(kKindGuide, "60", "100", 1023));
    script.onModal([](QDialog* d) {
        click(d, 1010);  // own [τ] on
        type(d, conditions_entry::kOwnTau, "70");
        conditions("7.5", "960", 1011)(d);
    });
    script.onModal(next);
    script.onModal(next);
    run();
    const JIAN* committed = doc().m_pKey();
    ASSERT_NE(committed, nullptr);
    const JIAN before = *committed;
    EXPECT_EQ(before.m_nTauP, 70);

    // The remembered conditions differ from the key's until the next run takes the key's.
    doc().m_keyConditions.power = 1;
    doc().m_keyConditions.load = kLoadShock;
    doc().SetModified(false);
    script.onModal([](QDialog* d) {
        EXPECT_EQ(control<QListWidget>(d, 1028)->currentRow(), kKindGuide - kKindFlat);
        EXPECT_EQ(textOf(d, input_entry::kShaftD), "60");
        EXPECT_EQ(textOf(d, input_entry::kHubL), "100");
        EXPECT_TRUE(checked(d, 1023));
        click(d, 1000);
        click(d, kIdCancel);  // back here: the user gives up
    });
    script.onModal([](QDialog* d) {
        EXPECT_EQ(textOf(d, conditions_entry::kPower), "7.5");
        EXPECT_EQ(textOf(d, conditions_entry::kSpeed), "960");
        EXPECT_TRUE(checked(d, 1011));
        // The own [τ] is the document's, remembered from the last run.
        EXPECT_TRUE(checked(d, 1010));
        EXPECT_EQ(textOf(d, conditions_entry::kOwnTau), "70");
        next(d);
        back(d);  // back here from the main dimensions
    });
    script.onModal(back);  // main dimensions
    run();
    EXPECT_EQ(doc().m_pKey(), committed);
    EXPECT_EQ(doc().m_pWorkKey(), committed);
    EXPECT_EQ(*doc().m_pKey(), before);
    EXPECT_FALSE(doc().IsModified());
}

// The window and the batch mode walk the same steps: with the same entries they must save
// the same file, byte for byte.
TEST_F(KeyWizardRoad, SavesTheSameDocumentAsTheBatchMode)
{
    const struct {
        int kind;
        const char *d, *L;
        int fitRadio;
        const char *fit, *P, *n;
        int loadRadio;
        const char* load;
    } cases[] = {
        {kKindTaper, "40", "60", 1019, "0", "5", "750", 1009, "0"},
        {kKindFlat, "40", "50", 1022, "1", "10", "1000", 1011, "1"},
        {kKindTangential, "100", "120", 1023, "2", "30", "300", 1012, "2"},
    };
    for (const auto& c : cases) {
        script.onModal(input(c.kind, c.d, c.L, c.fitRadio));
        script.onModal(conditions(c.P, c.n, c.loadRadio));
        script.onModal(next);
        script.onModal(next);
        run();
        ASSERT_NE(doc().m_pKey(), nullptr) << c.kind;
        const std::string window = file("window.mcr").toStdString();
        ASSERT_TRUE(saveDocument(doc(), window));

        const std::string batch = file("batch.mcr").toStdString();
        std::ostringstream out, err;
        ASSERT_EQ(runDesignKeyBatch({std::to_string(c.kind), c.d, c.L, c.fit, "--power", c.P, "--speed", c.n, "--load",
                                     c.load, "--save", batch},
                                    out, err),
                  0)
            << err.str();
        QFile a(QString::fromStdString(window)), b(QString::fromStdString(batch));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        const QByteArray fromWindow = a.readAll(), fromBatch = b.readAll();
        EXPECT_EQ(fromWindow.size(), fromBatch.size()) << c.kind;
        for (qsizetype i = 0; i < std::min(fromWindow.size(), fromBatch.size()); ++i)
            if (fromWindow[i] != fromBatch[i]) {
                ADD_FAILURE() << c.kind << ": the files differ first at byte " << i;
                break;
            }
    }
}

// The extension spring's fine-tuning step (dialog 149) and its chart of τo, driven as a user
// does: the slider, the lists, the hooks, the rounding menu and the mouse on the chart.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <functional>
#include <gtest/gtest.h>

#include "common/testing/process.h"
#include "common/testing/scripted_toolkit.h"
#include "common/textfile.h"
#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/document/springjobs.h"
#include "mecora/spring/extensiondesign.h"
#include "mecora/spring/materials.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springreport.h"
#include "mecora/spring/tests/extensionwalk.h"
#include "mecora/spring/ui/extensiondialog.h"
#include "mecora/spring/ui/finetuningstep.h"
#include "mecora/spring/ui/springdesigncommand.h"
#include "mecora/spring/ui/tauochartwidget.h"
#include "mecora/view/ui/wizardstep.h"

using mecora::CMecoraDoc;
using mecora::CSpring;
using testing_support::ScriptedToolkit;
using namespace mecora::spring;

namespace {

using mecora::findControl;
using mecora::kIdOk;

template <class W> W* control(QWidget* d, int id)
{
    W* w = findControl<W>(d, id);
    EXPECT_NE(w, nullptr) << id;
    return w;
}

QString text(QWidget* d, int id) { return control<QLabel>(d, id)->text(); }
bool enabled(QWidget* d, int id) { return control<QWidget>(d, id)->isEnabled(); }

QStringList lines(QWidget* d, int id)
{
    QStringList l;
    auto* list = control<QListWidget>(d, id);
    for (int i = 0; i < list->count(); ++i)
        l << list->item(i)->text();
    return l;
}

QStringList qt(const std::vector<std::string>& lines)
{
    QStringList l;
    for (const std::string& line : lines)
        l << QString::fromStdString(line);
    return l;
}

// A sized extension spring of a condition class (0..4) with its document, as the wizard's
// steps before 149 leave them. Class 2 of the spring unless told.
struct Sized {
    CMecoraDoc doc;
    CSpring spring;
};

void size(Sized& z, int conditionClass, double F2, double lambda2, double F1, double lambda1OrStroke,
          int springClass = 2)
{
    walks::Walk w = walks::designed(conditionClass, F2, lambda2, F1, lambda1OrStroke, springClass);
    z.spring = w.spring;
    z.doc.m_springWizard = w.wizard;
}

struct ClassCase {
    int conditionClass;
    double F2, lambda2, F1, lambda1OrStroke;
    bool tension;
};
const ClassCase kClasses[] = {
    {0, 100, 40, 0, 0, true},  {1, 100, 40, 0, 0, false},  {2, 100, 40, 40, 10, true},
    {3, 100, 0, 40, 30, true}, {4, 100, 0, 40, 30, false},
};

}  // namespace

// Each condition class opens with the record's values in every control; a spring without
// initial tension opens without the chart column, whose controls are disabled.
TEST(ExtensionDialog, OpensOnEveryConditionClass)
{
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.conditionClass);
        Sized z;
        size(z, c.conditionClass, c.F2, c.lambda2, c.F1, c.lambda1OrStroke);
        CSpring& s = z.spring;
        ScriptedToolkit script;
        mecora::ExtensionDesignDialog d(z.doc, s, nullptr);
        EXPECT_EQ(d.objectName(), QStringLiteral("Dialog149"));
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dialog"));
        const SliderRange range = openingSliderRange(s.m_d);
        auto* slider = control<QSlider>(&d, 1000);
        EXPECT_EQ(slider->minimum(), range.low);
        EXPECT_EQ(slider->maximum(), range.high);
        EXPECT_EQ(slider->value(), sliderPosition(s.m_C));
        EXPECT_EQ(text(&d, 1059), QString::fromUtf8(range.lowLabel));
        EXPECT_EQ(text(&d, 1060), QString::fromUtf8(range.highLabel));
        EXPECT_EQ(text(&d, 1058), QString::asprintf("%.2f", s.m_C));
        EXPECT_EQ(text(&d, 1081), QStringLiteral("旋绕比 C ："));
        auto* wire = control<QComboBox>(&d, 1002);
        EXPECT_EQ(wire->count(), 60);
        EXPECT_EQ(wire->currentText().toDouble(), s.m_d);
        auto* hooks = control<QComboBox>(&d, 1070);
        ASSERT_EQ(hooks->count(), 8);
        EXPECT_EQ(hooks->itemText(3), QStringLiteral("偏心圆钩环     LⅣ"));
        EXPECT_EQ(hooks->currentIndex(), 0);
        EXPECT_EQ(lines(&d, 1003), qt(extensionParameterList(s)));
        EXPECT_EQ(lines(&d, 1004), qt(warningList(s, z.doc.m_springWizard).lines));
        EXPECT_EQ(control<QPushButton>(&d, 1001)->text(), QStringLiteral("圆整D2"));
        EXPECT_EQ(control<QPushButton>(&d, kIdOk)->text(), QStringLiteral("完  成"));
        EXPECT_TRUE(enabled(&d, kIdOk));
        EXPECT_TRUE(enabled(&d, 1112));
        EXPECT_FALSE(control<QCheckBox>(&d, 1112)->isChecked());
        for (int id : {1108, 1107, 1106})
            EXPECT_EQ(enabled(&d, id), c.tension) << id;
        EXPECT_EQ(control<QWidget>(&d, 1108)->isHidden() ||
                      !control<QWidget>(&d, 1108)->parentWidget()->isVisibleTo(&d),
                  !c.tension);
        if (c.tension) {
            EXPECT_EQ(text(&d, 1107), QString::asprintf("★  τ0=%.2f ( MPa )", s.m_tauO));
            EXPECT_EQ(text(&d, 1106), QString::asprintf("★  初拉力F0=%.2f ( N )", s.m_Fo));
        }
        EXPECT_EQ(tk::runModal(&d), QDialog::Rejected);  // no script: the dialog is screenshot and closed
        script.forgiveUnexpected();
    }
}

namespace {

// Sends a mouse event to the chart as the window system would.
void mouse(QWidget* w, QEvent::Type type, QPoint at)
{
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(w->mapToGlobal(at)), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &event);
}

void drag(QWidget* chart, QPoint from, QPoint to)
{
    mouse(chart, QEvent::MouseButtonPress, from);
    mouse(chart, QEvent::MouseMove, to);
    mouse(chart, QEvent::MouseButtonRelease, to);
}

// Runs the dialog on the record with `handler` as the user, and returns how it closed.
int run(Sized& z, const std::function<void(QDialog*)>& handler, ScriptedToolkit& script)
{
    script.onModal(handler);
    return mecora::runFineTuningStep(z.doc, z.spring, nullptr);
}

const QStringList kTensionWarning = {QStringLiteral("警告：初拉力太大, 已超过工作荷载!"),
                                     QStringLiteral("请增大C或减小τ0."), QString()};
const QStringList kBandWarning = {QStringLiteral("警告：τ0超出选择范围!"), QStringLiteral("请改变τ0."), QString()};

QStringList tail(const QStringList& l, int n) { return l.mid(std::max(0, static_cast<int>(l.size()) - n)); }

}  // namespace

// A slider move that fails the load test or the band test adds its warning, holds "完  成"
// back and leaves the record as it was; the next move that passes gives "完  成" back.
TEST(ExtensionDialog, SliderTestsWarnAndHoldFinishBack)
{
    Sized z;
    size(z, 3, 100, 0, 40, 30);
    CSpring& s = z.spring;
    // τo at the top of its band, so a smaller index soon raises the tension past F1.
    s.m_tauO = initialStressBand(s.m_C).upper - 1;
    ASSERT_TRUE(s.ResizeForIndex(s.m_C));
    ScriptedToolkit script;
    const int result = run(
        z,
        [&](QDialog* d) {
            auto* slider = control<QSlider>(d, 1000);
            const CSpring before = s;
            const int start = slider->value();
            const int tooSmall = sliderPosition(before.m_C * before.m_Fo / before.m_F1) - 1;
            ASSERT_GE(tooSmall, slider->minimum()) << before.m_C << " " << before.m_Fo;
            slider->setValue(tooSmall);
            EXPECT_EQ(tail(lines(d, 1004), 3), kTensionWarning);
            EXPECT_FALSE(enabled(d, kIdOk));
            EXPECT_EQ(s, before);
            EXPECT_EQ(slider->value(), tooSmall);  // the slider stays where it was moved

            int outOfBand = 0;
            for (int p = start + 1; p <= slider->maximum() && !outOfBand; ++p)
                if (!initialStressInBand(p * 0.01, s.m_tauO))
                    outOfBand = p;
            ASSERT_NE(outOfBand, 0);
            slider->setValue(outOfBand);
            EXPECT_EQ(tail(lines(d, 1004), 3), kBandWarning);
            EXPECT_FALSE(enabled(d, kIdOk));
            EXPECT_EQ(s, before);

            slider->setValue(start - 1);
            EXPECT_TRUE(enabled(d, kIdOk));
            EXPECT_NE(s.m_C, before.m_C);
            EXPECT_EQ(text(d, 1058), QString::asprintf("%.2f", s.m_C));
            EXPECT_EQ(text(d, 1106), QString::asprintf("★  初拉力F0=%.2f ( N )", s.m_Fo));
            EXPECT_EQ(lines(d, 1003)[4], QString::asprintf("旋绕比        C  = %.2f", s.m_C));
            EXPECT_EQ(lines(d, 1004), qt(warningList(s, z.doc.m_springWizard).lines));
            control<QPushButton>(d, kIdOk)->click();
        },
        script);
    EXPECT_EQ(result, QDialog::Accepted);
}

// The hook check box opens showing the record's request (class 1 cannot use it), and a click
// switches the check in the record and its warnings.
TEST(ExtensionDialog, HookCheckBoxAndTheRecord)
{
    const struct {
        int springClass;
        int requested;
        bool checked, enabled;
    } cases[] = {{2, 1, true, true}, {3, 0, false, true}, {1, 1, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.springClass);
        Sized z;
        size(z, 0, 100, 40, 0, 0, c.springClass);
        z.spring.m_bHookCheck = c.requested;
        ScriptedToolkit script;
        run(
            z,
            [&](QDialog* d) {
                auto* box = control<QCheckBox>(d, 1112);
                EXPECT_EQ(box->isChecked(), c.checked);
                EXPECT_EQ(box->isEnabled(), c.enabled);
                box->click();
                EXPECT_EQ(z.spring.m_bHookCheck, c.enabled ? !c.checked : 0);
                EXPECT_EQ(box->isChecked(), z.spring.m_bHookCheck == 1);
                EXPECT_EQ(lines(d, 1004), qt(warningList(z.spring, z.doc.m_springWizard).lines));
                d->reject();
            },
            script);
    }
}

// LⅣ: the hooks are outside the free length, and the list says so.
TEST(ExtensionDialog, HookTypeChangesTheFreeLengthLine)
{
    Sized z;
    size(z, 0, 100, 40, 0, 0);
    ScriptedToolkit script;
    run(
        z,
        [&](QDialog* d) {
            auto* hooks = control<QComboBox>(d, 1070);
            hooks->setCurrentIndex(3);
            emit hooks->activated(3);
            const CSpring& s = z.spring;
            EXPECT_EQ(s.m_nEndType, 3);
            EXPECT_NEAR(s.m_Ho, (s.m_n + 1) * s.m_d, 1e-12);
            EXPECT_EQ(lines(d, 1003)[10], QString::asprintf("自由高度    Ho = %.2f (mm) + 两端钩环高度", s.m_Ho));
            d->reject();
        },
        script);
}

// τo dragged on the chart goes into the record; a tension fixed by the loads refuses the drag
// with its message, while its C line may be dragged and the slider stays.
TEST(ExtensionDialog, DraggingOnTheChart)
{
    {
        Sized z;
        size(z, 0, 100, 40, 0, 0);
        CSpring& s = z.spring;
        ScriptedToolkit script;
        run(
            z,
            [&](QDialog* d) {
                QWidget* chart = control<QWidget>(d, 1108);
                const int y = stressToY(s.m_tauO);
                const StressBand band = initialStressBand(s.m_C);
                const int to = yToStress(y - 6) < band.upper ? y - 6 : y + 6;
                drag(chart, {indexToX(s.m_C) + 30, y}, {indexToX(s.m_C) + 30, to});
                EXPECT_EQ(s.m_tauO, yToStress(to));
                EXPECT_NEAR(s.m_Fo, initialTensionFromStress(s.m_d, s.m_C, s.m_tauO), 1e-9);
                EXPECT_EQ(text(d, 1107), QString::asprintf("★  τ0=%.2f ( MPa )", s.m_tauO));
                EXPECT_EQ(text(d, 1106), QString::asprintf("★  初拉力F0=%.2f ( N )", s.m_Fo));
                // The chart alone, to look at beside the dialog's pictures.
                const QString pictures = qEnvironmentVariable("SUITE_SCREENSHOT_DIR");
                if (!pictures.isEmpty() && QDir().mkpath(pictures))
                    chart->grab().save(pictures + QLatin1Char('/') + testing_support::currentTestName() +
                                       QStringLiteral("_chart1108.png"));
                d->reject();
            },
            script);
        EXPECT_TRUE(script.messages.empty());
    }
    {
        Sized z;
        size(z, 2, 100, 40, 40, 10);
        CSpring& s = z.spring;
        ScriptedToolkit script;
        run(
            z,
            [&](QDialog* d) {
                QWidget* chart = control<QWidget>(d, 1108);
                const CSpring before = s;
                drag(chart, {indexToX(s.m_C) + 30, stressToY(s.m_tauO)}, {indexToX(s.m_C) + 30, 10});
                EXPECT_EQ(s, before);
                EXPECT_EQ(script.messageTexts(), QStringList{QString::fromUtf8(kFixedTensionMessage)});

                auto* slider = control<QSlider>(d, 1000);
                const int position = slider->value();
                const int x = indexToX(s.m_C);
                const int far = stressToY(s.m_tauO) > 110 ? 20 : 200;
                drag(chart, {x, far}, {x + 4, far});
                EXPECT_EQ(s.m_C, xToIndex(x + 4));
                EXPECT_NEAR(s.m_Fo, 20, 1e-9);
                EXPECT_EQ(slider->value(), position);
                EXPECT_EQ(text(d, 1058), QString::asprintf("%.2f", s.m_C));
                d->reject();
            },
            script);
    }
}

// A wire that would put the tension above F2 is refused and the list goes back to the wire
// the spring has; D2 rounded up moves the slider to the new index.
TEST(ExtensionDialog, WireRefusalAndRoundingD2)
{
    Sized z;
    size(z, 0, 100, 40, 0, 0);
    CSpring& s = z.spring;
    ScriptedToolkit script;
    script.answerPopup(QStringLiteral("圆整到系列大值"));
    run(
        z,
        [&](QDialog* d) {
            auto* wire = control<QComboBox>(d, 1002);
            const CSpring before = s;
            const int thick = wireListPosition(50);
            wire->setCurrentIndex(thick);
            emit wire->activated(thick);
            EXPECT_EQ(s, before);
            EXPECT_EQ(script.messageTexts(),
                      QStringList{QStringLiteral("簧丝直径太大!\n该弹簧初拉力已超过F2\n    请重选.")});
            EXPECT_EQ(wire->currentText().toDouble(), s.m_d);

            // A diameter typed that is not in the list is not taken, and the box says so.
            wire->lineEdit()->selectAll();
            QTest::keyClicks(wire->lineEdit(), QStringLiteral("7.7"));
            QTest::keyClick(wire->lineEdit(), Qt::Key_Return);
            EXPECT_EQ(s, before);
            EXPECT_EQ(wire->currentText().toDouble(), s.m_d);

            control<QPushButton>(d, 1001)->click();
            EXPECT_GE(s.m_D2, before.m_D2);
            EXPECT_EQ(control<QSlider>(d, 1000)->value(), sliderPosition(s.m_C));
            EXPECT_EQ(text(d, 1058), QString::asprintf("%.2f", s.m_C));
            EXPECT_EQ(lines(d, 1003)[5], QString::asprintf("弹簧中径    D2 = %.2f (mm)", s.m_D2));
            d->reject();
        },
        script);
}

namespace {

void click(QDialog* d, int id) { control<QAbstractButton>(d, id)->click(); }

void type(QDialog* d, int id, const QString& t)
{
    auto* edit = control<QLineEdit>(d, id);
    edit->clear();
    QTest::keyClicks(edit, t);
}

}  // namespace

// The whole road from the window for each condition class: 147, 153, 137, 138, 149 and
// "完  成". With no change in 149 the saved document is the one `mecora --design-spring` saves
// for the same entries; with the hook check switched on in 149 it is the batch mode's hook=1.
TEST(ExtensionDialog, RoadToTheReportAsTheBatchMode)
{
    namespace entry = conditions_entry;
    struct Entry {
        int id;
        const char* typed;
        const char* key;
    };
    const struct {
        int conditionClass;
        int button;  // in 153
        std::vector<Entry> entries;
        bool hook;
    } cases[] = {
        {0, 1114, {{entry::kF2, "500", "F2=500"}, {entry::kLambda2, "40", "lambda2=40"}}, false},
        {0, 1114, {{entry::kF2, "500", "F2=500"}, {entry::kLambda2, "40", "lambda2=40"}}, true},
        {1, 1017, {{entry::kF2, "500", "F2=500"}, {entry::kLambda2, "40", "lambda2=40"}}, false},
        {2,
         1010,
         {{entry::kF2, "500", "F2=500"},
          {entry::kLambda2, "40", "lambda2=40"},
          {entry::kF1, "200", "F1=200"},
          {entry::kLambda1, "10", "lambda1=10"}},
         false},
        {3,
         1043,
         {{entry::kF2, "500", "F2=500"}, {entry::kF1, "200", "F1=200"}, {entry::kStroke, "30", "stroke=30"}},
         false},
        {4,
         1064,
         {{entry::kF2, "500", "F2=500"}, {entry::kF1, "200", "F1=200"}, {entry::kStroke, "30", "stroke=30"}},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.conditionClass << " hook " << c.hook);
        QTemporaryDir dir;
        CMecoraDoc doc;
        ScriptedToolkit script;
        script.onModal([](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("Dialog147"));
            auto* tree = control<QTreeWidget>(d, 1036);
            const QList<QTreeWidgetItem*> top = tree->findItems(QStringLiteral("钢丝"), Qt::MatchExactly);
            ASSERT_EQ(top.size(), 1);
            for (int i = 0; i < top[0]->childCount(); ++i)
                if (top[0]->child(i)->text(0) == QStringLiteral("60Si2Mn"))
                    tree->setCurrentItem(top[0]->child(i));
            click(d, 1017);  // 拉伸弹簧
            click(d, 1000);
        });
        script.onModal([&c](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("Dialog153"));
            click(d, c.button);
            click(d, kIdOk);
        });
        script.onModal([&c](QDialog* d) {
            for (const Entry& e : c.entries)
                type(d, e.id, QString::fromUtf8(e.typed));
            click(d, kIdOk);
        });
        script.onModal([](QDialog* d) {
            click(d, 1017);  // D2: 无约束条件
            type(d, constraints_entry::kDMax, QStringLiteral("50"));
            click(d, 1045);  // D1: 无约束条件
            click(d, kIdOk);
        });
        script.onModal([&c](QDialog* d) {
            EXPECT_EQ(d->objectName(), QStringLiteral("Dialog149"));
            if (c.hook)
                click(d, 1112);
            click(d, kIdOk);
        });
        ASSERT_EQ(mecora::runSpringWizard(doc, nullptr), QDialog::Accepted);
        EXPECT_EQ(script.modalDialogs.size(), 5);
        EXPECT_TRUE(script.messages.empty());
        ASSERT_NE(doc.m_pSpring(), nullptr);
        EXPECT_EQ(doc.m_pSpring()->m_nKind, CSpring::kExtension);
        EXPECT_EQ(doc.m_pSpring()->m_bHookCheck, c.hook ? 1 : 0);
        const auto report = mecora::springScreenReport(*doc.m_pSpring());
        ASSERT_FALSE(report.empty());

        std::vector<std::string> arguments = {"--design-spring", "material=8", "kind=extension",
                                              "condition=" + std::to_string(c.conditionClass), "Dmax=50"};
        for (const Entry& e : c.entries)
            arguments.push_back(e.key);
        if (c.hook)
            arguments.push_back("hook=1");
        const std::string batchPath = dir.filePath(QStringLiteral("batch.spr")).toStdString();
        const std::string wizardPath = dir.filePath(QStringLiteral("wizard.spr")).toStdString();
        arguments.insert(arguments.end(), {"--save", batchPath});
        const auto ran = testing_support::runProgram(MECORA_PROGRAM, arguments);
        ASSERT_EQ(ran.exitCode, 0) << ran.err;
        ASSERT_TRUE(mecora::saveDocument(doc, wizardPath));
        std::string batch, wizard;
        ASSERT_TRUE(common::readWholeFile(batchPath, batch));
        ASSERT_TRUE(common::readWholeFile(wizardPath, wizard));
        EXPECT_EQ(wizard, batch);
    }
}

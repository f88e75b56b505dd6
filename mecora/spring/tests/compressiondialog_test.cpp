// The compression spring's fine-tuning dialog (148) and its C–d chart: every control reaches
// the step's own change with the value the user gave it, and the dialog shows what the step
// returns. The changes themselves are tested with the pure step; here a mirror record takes
// the same changes through the pure functions and the dialog must agree with it throughout.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/document/springjobs.h"
#include "mecora/spring/cdchart.h"
#include "mecora/spring/compressiondesign.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/ui/cdchartwidget.h"
#include "mecora/spring/ui/compressiondialog.h"
#include "mecora/view/ui/dropmenubutton.h"
#include "mecora/view/ui/wizardstep.h"

using mecora::CdChartWidget;
using mecora::CMecoraDoc;
using mecora::CompressionDesignDialog;
using mecora::CSpring;
using testing_support::ScriptedToolkit;
namespace spring = mecora::spring;

namespace {

// A compression spring of 60Si2Mn wire, class 1, every check, D ≤ 50 (the sizing gives
// D = 51: the first warning shows), 50 ≤ Ho ≤ 300.
const std::vector<std::string> kDesign = {
    "material=8", "hand=left",  "coiling=hot", "grade=2",    "condition=2", "class=1",  "temp=1",    "taup=700",
    "F2=500",     "lambda2=40", "F1=200",      "lambda1=10", "Dmax=50",     "Homin=50", "Homax=300", "fatigue=250000",
    "tau0=500",   "static=1",   "Sp=1.5",      "nur=30",     "W=50",        "group=B"};
// Carbon spring wire of group Ⅰ (row 0, wires up to 6 mm), sized to d = 6.
const std::vector<std::string> kCarbonWire = {"material=0", "F2=1200", "lambda2=40"};

// A document whose wizard has sized a spring and stands before the fine-tuning.
struct SizedSpring {
    explicit SizedSpring(const std::vector<std::string>& keys)
    {
        const auto designed = spring::designSpringFromArguments(keys);
        EXPECT_EQ(designed.status, 0) << designed.message;
        doc.BeginSpringDesign();
        doc.SetWorkSpring(std::make_unique<CSpring>(*designed.spring));
        doc.m_springWizard = designed.state;
    }
    CSpring& record() { return *doc.m_pWorkSpring(); }

    CMecoraDoc doc;
};

// The same record taking the same changes through the pure step.
struct Mirror {
    explicit Mirror(SizedSpring& sized)
        : record(sized.record()), state(spring::openCompressionDesign(record, sized.doc.m_springWizard))
    {
    }
    CSpring record;
    spring::CompressionDesignState state;
};

template <class W> W* control(QWidget* d, int id)
{
    W* w = mecora::findControl<W>(d, id);
    EXPECT_NE(w, nullptr) << id;
    return w;
}

QStringList itemsOf(QListWidget* list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items << list->item(i)->text();
    return items;
}

QStringList linesOf(const std::vector<std::string>& lines)
{
    QStringList list;
    for (const std::string& line : lines)
        list << QString::fromStdString(line);
    return list;
}

QStringList marksOf(const CSpring& s, const spring::SpringWizardState& limits)
{
    QStringList list;
    for (const spring::MaterialMark& mark : spring::materialMarks(s, limits))
        list << QString::fromStdString(mark.text);
    return list;
}

// The dialog shows what the mirror holds: the record, the slider, the drop-downs, the three
// lists, and the warning flags in the document.
void expectShows(CompressionDesignDialog& d, SizedSpring& sized, const Mirror& m, const std::string& step)
{
    const spring::CompressionDesignState& st = m.state;
    EXPECT_EQ(sized.record(), m.record) << step;
    auto* slider = control<QSlider>(&d, 1000);
    EXPECT_EQ(slider->minimum(), st.range.low) << step;
    EXPECT_EQ(slider->maximum(), st.range.high) << step;
    EXPECT_EQ(slider->value(), std::clamp(st.sliderPos, st.range.low, st.range.high)) << step;
    EXPECT_EQ(control<QLabel>(&d, 1059)->text(), QString::fromUtf8(st.range.lowLabel)) << step;
    EXPECT_EQ(control<QLabel>(&d, 1060)->text(), QString::fromUtf8(st.range.highLabel)) << step;
    EXPECT_EQ(control<QLabel>(&d, 1058)->text(), QString::fromStdString(st.indexText)) << step;
    auto* wire = control<QComboBox>(&d, 1002);
    EXPECT_EQ(wire->currentIndex(), st.wirePosition) << step;
    if (st.wirePosition >= 0) {
        EXPECT_EQ(wire->currentText(), QString::fromUtf8(spring::kWireListItems[st.wirePosition])) << step;
    }
    EXPECT_EQ(control<QComboBox>(&d, 1071)->currentIndex(), st.n2Position) << step;
    EXPECT_EQ(control<QComboBox>(&d, 1070)->currentIndex(), st.endType) << step;
    EXPECT_EQ(control<QComboBox>(&d, 1072)->currentIndex(), st.support) << step;
    EXPECT_EQ(itemsOf(control<QListWidget>(&d, 1003)), linesOf(st.parameters)) << step;
    EXPECT_EQ(itemsOf(control<QListWidget>(&d, 1004)), linesOf(st.warnings)) << step;
    auto* materials = control<QListWidget>(&d, 1090);
    EXPECT_EQ(itemsOf(materials), marksOf(m.record, st.limits)) << step;
    EXPECT_EQ(materials->currentRow(), m.record.m_nMaterial) << step;
    EXPECT_EQ(sized.doc.m_springWarnings.D, st.flags.D) << step;
    EXPECT_EQ(sized.doc.m_springWarnings.D1, st.flags.D1) << step;
    EXPECT_EQ(sized.doc.m_springWarnings.HoMax, st.flags.HoMax) << step;
    EXPECT_EQ(sized.doc.m_springWarnings.HoMin, st.flags.HoMin) << step;
}

}  // namespace

TEST(CompressionDesignDialog, OpensOnTheSizedSpring)
{
    SizedSpring sized(kDesign);
    Mirror mirror(sized);
    CompressionDesignDialog d(sized.doc, sized.record());
    EXPECT_EQ(d.objectName(), QStringLiteral("Dialog148"));
    EXPECT_EQ(d.windowTitle(), QString(44, QLatin1Char(' ')) + QStringLiteral("弹簧动态设计对话框"));
    expectShows(d, sized, mirror, "opening");

    // The controls of the step by their ids.
    for (int id : {1000, 1081, 1058, 1059, 1060, 1002, 1071, 1070, 1072, 1003, 1004, 1090, 1091, 1001, 1005, 1006})
        EXPECT_NE(mecora::findControl(&d, id), nullptr) << id;
    EXPECT_EQ(control<QLabel>(&d, 1081)->text(), QStringLiteral("旋绕比 C ："));
    EXPECT_EQ(control<QLabel>(&d, 1081)->buddy(), control<QSlider>(&d, 1000));
    EXPECT_EQ(control<QPushButton>(&d, mecora::kIdOk)->text(), QStringLiteral("完  成"));
    EXPECT_EQ(control<QPushButton>(&d, mecora::kIdCancel)->text(), QStringLiteral("上一步"));
    const std::pair<int, const char*> buttons[] = {{1001, "圆整D2"}, {1005, "圆整Ho"}, {1006, "圆整 d"}};
    for (const auto& [id, caption] : buttons)
        EXPECT_EQ(control<mecora::CDropMenuButton>(&d, id)->text(), QString::fromUtf8(caption));
    auto* wire = control<QComboBox>(&d, 1002);
    ASSERT_EQ(wire->count(), 60);
    EXPECT_TRUE(wire->isEditable());
    EXPECT_EQ(wire->itemText(0), QStringLiteral("0.1"));
    EXPECT_EQ(wire->itemText(59), QStringLiteral("65"));
    EXPECT_EQ(wire->currentText(), QStringLiteral("6"));
    EXPECT_EQ(control<QComboBox>(&d, 1070)->itemText(4), QStringLiteral("两端圈不并紧   YⅣ"));
    EXPECT_EQ(control<QComboBox>(&d, 1072)->itemText(1), QStringLiteral("一端固定, 一端自由转动"));

    // The sizing gave D = 51 over the limit of 50: the first warning, and its flag.
    EXPECT_EQ(control<QListWidget>(&d, 1004)->item(0)->text(), QStringLiteral("警告1：外径太大"));
    EXPECT_EQ(sized.doc.m_springWarnings.D, 1);
    EXPECT_EQ(control<QListWidget>(&d, 1003)->item(0)->text(), QStringLiteral("压缩弹簧"));
    EXPECT_EQ(control<QListWidget>(&d, 1090)->count(), 41);
}

// Each control, then the same change through the pure step on the mirror; after each the
// dialog shows what the mirror holds.
TEST(CompressionDesignDialog, EveryControlReachesItsChange)
{
    SizedSpring sized(kDesign);
    Mirror m(sized);
    CompressionDesignDialog d(sized.doc, sized.record());
    d.show();
    QApplication::processEvents();
    ScriptedToolkit script;
    auto* chart = control<CdChartWidget>(&d, 1091);

    struct Step {
        const char* name;
        std::function<void()> onDialog;
        std::function<void()> onMirror;
    };
    const auto round = [&](int button, const char* item, spring::SeriesRounding rounding) {
        return Step{item,
                    [&d, button, item, &script] {
                        script.answerPopup(QString::fromUtf8(item));
                        control<mecora::CDropMenuButton>(&d, button)->click();
                    },
                    [&m, rounding] { spring::roundToSeries(m.record, m.state, rounding); }};
    };
    // A point of the grid, at fractions of its width and height: after the click the wire
    // is none of the series, so the rounding of d that follows has something to do.
    spring::CdValue clicked;
    const auto click = [&](double fx, double fy) {
        return Step{"chart click",
                    [&, fx, fy] {
                        const spring::CdScale& scale = chart->chart().scale;
                        const spring::CdPoint p = scale.toPixel(scale.left + fx * (scale.right - scale.left),
                                                                scale.bottom + fy * (scale.top - scale.bottom));
                        clicked = scale.valueAt(p);
                        QTest::mouseClick(chart, Qt::LeftButton, {}, chart->origin() + QPoint(p.x, p.y));
                    },
                    [&] { spring::chartClick(m.record, m.state, clicked.C, clicked.d); }};
    };
    const Step steps[] = {
        {"slider", [&] { control<QSlider>(&d, 1000)->setValue(700); },
         [&] { spring::moveSlider(m.record, m.state, 700); }},
        {"n2 2.5", [&] { control<QComboBox>(&d, 1071)->setCurrentIndex(2); },
         [&] { spring::chooseInactiveCoils(m.record, m.state, 2); }},
        // The chosen n2 outlives a resize.
        {"slider again", [&] { control<QSlider>(&d, 1000)->setValue(650); },
         [&] { spring::moveSlider(m.record, m.state, 650); }},
        {"ends", [&] { control<QComboBox>(&d, 1070)->setCurrentIndex(3); },
         [&] { spring::chooseEndType(m.record, m.state, 3); }},
        {"support", [&] { control<QComboBox>(&d, 1072)->setCurrentIndex(2); },
         [&] { spring::chooseSupport(m.record, m.state, 2); }},
        {"wire 8", [&] { control<QComboBox>(&d, 1002)->setCurrentIndex(22); },
         [&] { spring::chooseWire(m.record, m.state, 22); }},
        click(0.43, 0.37),
        round(1006, "圆整到系列小值", spring::SeriesRounding::WireDown),
        round(1001, "圆整到系列大值", spring::SeriesRounding::D2Up),
        round(1005, "圆整到系列大值", spring::SeriesRounding::HoUp),
        round(1001, "圆整到系列小值", spring::SeriesRounding::D2Down),
        round(1005, "圆整到系列小值", spring::SeriesRounding::HoDown),
        {"material", [&] { control<QListWidget>(&d, 1090)->setCurrentRow(10); },
         [&] { spring::chooseMaterial(m.record, m.state, 10); }},
        click(0.61, 0.53),
        round(1006, "圆整到系列大值", spring::SeriesRounding::WireUp),
    };
    for (const Step& step : steps) {
        const CSpring before = sized.record();
        step.onDialog();
        step.onMirror();
        expectShows(d, sized, m, step.name);
        EXPECT_NE(sized.record(), before) << step.name;
    }
    EXPECT_EQ(sized.record().m_n2, 2.5);
    EXPECT_EQ(control<QComboBox>(&d, 1071)->currentText(), QStringLiteral("2.5"));
    EXPECT_TRUE(script.messages.empty()) << script.messageTexts().join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(script.scriptUsedUp());
    tk::saveScreenshot(&d, QStringLiteral("mecora_Dialog148_changed"));
}

// The chart follows a material change, and only a change that asks for it: the grid does
// not move under the mouse while the user clicks through it.
TEST(CompressionDesignDialog, ChartRedrawnAfterAMaterialChangeOnly)
{
    SizedSpring sized(kDesign);
    CompressionDesignDialog d(sized.doc, sized.record());
    d.show();
    QApplication::processEvents();
    auto* chart = control<CdChartWidget>(&d, 1091);
    const auto drawnFor = [&] {
        return spring::cdChart(spring::cdInputs(sized.record(), sized.doc.m_springWizard), chart->chart().scale.W,
                               chart->chart().scale.B)
            .labels;
    };
    EXPECT_EQ(chart->chart().labels, drawnFor());
    const auto opening = chart->chart().labels;

    control<QComboBox>(&d, 1002)->setCurrentIndex(14);  // d = 2
    EXPECT_EQ(chart->chart().labels, opening);
    EXPECT_NE(drawnFor(), opening);
    control<QListWidget>(&d, 1090)->setCurrentRow(12);
    EXPECT_EQ(chart->chart().labels, drawnFor());
    // The read-out of the pointer shows above the chart.
    QTest::mouseMove(chart, chart->origin() + QPoint(chart->chart().scale.W / 3, chart->chart().scale.B / 2));
    tk::saveScreenshot(chart, QStringLiteral("mecora_CdChart_after_material"));
}

// The wires that the material does not allow, from the list, a click on the chart or a new
// material: the message, and nothing changes.
TEST(CompressionDesignDialog, RefusedWiresChangeNothing)
{
    SizedSpring sized(kCarbonWire);
    CompressionDesignDialog d(sized.doc, sized.record());
    d.show();
    QApplication::processEvents();
    ScriptedToolkit script;
    auto* wire = control<QComboBox>(&d, 1002);
    ASSERT_EQ(sized.record().m_d, 6);  // the largest the carbon wire of row 0 allows
    const CSpring six = sized.record();

    wire->setCurrentIndex(22);  // "8"
    EXPECT_EQ(sized.record(), six);
    EXPECT_EQ(wire->currentText(), QStringLiteral("6"));
    EXPECT_EQ(control<QSlider>(&d, 1000)->maximum(), 800);  // still the range of d = 6

    // A point of the chart with a wire thicker than 6 mm.
    auto* chart = control<CdChartWidget>(&d, 1091);
    const spring::CdScale& scale = chart->chart().scale;
    const spring::CdPoint thick = scale.toPixel((scale.left + scale.right) / 2, scale.top - scale.step / 2);
    ASSERT_GT(scale.valueAt(thick).d, 6);
    QTest::mouseClick(chart, Qt::LeftButton, {}, chart->origin() + QPoint(thick.x, thick.y));
    EXPECT_EQ(sized.record(), six);

    // Music wire (row 4) takes at most 1 mm.
    control<QListWidget>(&d, 1090)->setCurrentRow(4);
    EXPECT_EQ(sized.record(), six);
    EXPECT_EQ(control<QListWidget>(&d, 1090)->currentRow(), 0);

    EXPECT_EQ(
        script.askedBy(QStringLiteral("Dialog148")),
        (QStringList{QStringLiteral("簧丝直径太大!\n簧丝直径0.32≤d≤6\n    请重选."),
                     QStringLiteral("该材料的簧丝直径不得超过6mm!"), QStringLiteral("该材料的簧丝直径不得超过1mm!")}));
    ASSERT_EQ(script.messages.size(), 3u);
    EXPECT_EQ(script.messages[0].caption, QStringLiteral("警告"));
    EXPECT_NE(script.messages[0].icon, tk::Icon::Critical);
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(script.messages[i].caption, QStringLiteral("警告!"));
        EXPECT_EQ(script.messages[i].icon, tk::Icon::Critical);
    }
}

// A diameter typed into the wire box: one of the list's takes effect on Enter without ending
// the dialog; another puts the present wire back.
TEST(CompressionDesignDialog, TypedWireDiameter)
{
    SizedSpring sized(kDesign);
    CompressionDesignDialog d(sized.doc, sized.record());
    d.show();
    QApplication::processEvents();
    // The keys go to the box, as the focus is there; it hands them to its edit.
    auto* wire = control<QComboBox>(&d, 1002);
    QLineEdit* edit = wire->lineEdit();
    const CSpring opening = sized.record();

    edit->selectAll();
    QTest::keyClicks(wire, QStringLiteral("7.5"));
    QTest::keyClick(wire, Qt::Key_Return);
    EXPECT_EQ(sized.record(), opening);
    EXPECT_EQ(edit->text(), QStringLiteral("6"));

    edit->selectAll();
    QTest::keyClicks(wire, QStringLiteral("9"));
    QTest::keyClick(wire, Qt::Key_Return);
    EXPECT_EQ(sized.record().m_d, 9);
    EXPECT_EQ(wire->currentIndex(), 48);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.result(), 0);
}

TEST(CompressionDesignDialog, FinishAcceptsAndBackRejects)
{
    for (const bool finish : {true, false}) {
        SizedSpring sized(kDesign);
        CompressionDesignDialog d(sized.doc, sized.record());
        ScriptedToolkit script;
        script.onModal([finish](QDialog* dialog) {
            if (finish)
                control<QPushButton>(dialog, mecora::kIdOk)->click();
            else
                control<QPushButton>(dialog, mecora::kIdCancel)->click();
        });
        EXPECT_EQ(tk::runModal(&d), finish ? QDialog::Accepted : QDialog::Rejected);
    }
}

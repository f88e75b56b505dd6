/*
 * Tests the wizard's main dimensions step: each test sizes a key with wizardKey, opens
 * KeyMainDimensionsDialog on it and reads or drives controls by numeric id through small helpers.
 * The dialog writes the chosen length and end form back into the key, so the tests read m_nL and
 * m_nKeyForm as well as the labels. The checks cover the length bar's range, its floor while the
 * key fails, the red marking of failing values, the guide key's standard lengths, the controls
 * Woodruff and tangential keys turn off, the hub length note, the road to the later modal steps
 * and how often check messages are told. ScriptedToolkit answers the modal dialogs and records the
 * messages.
 */
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <gtest/gtest.h>

#include "common/testing/scripted_toolkit.h"
#include "common/ui/app.h"
#include "common/ui/toolkit.h"
#include "mecora/key/keys.h"
#include "mecora/key/keywizard.h"
#include "mecora/key/tests/wizardkey.h"
#include "mecora/key/ui/keyillustration.h"
#include "mecora/key/ui/keymaindialog.h"
#include "mecora/view/ui/wizardstep.h"

using namespace mecora;

namespace {

// Looks up a control by id; a missing id fails the test with the id in the message and returns
// null.
template <class W = QLabel> W* control(QDialog& d, int id)
{
    W* w = findControl<W>(&d, id);
    EXPECT_NE(w, nullptr) << id;
    return w;
}

QString text(QDialog& d, int id) { return control(d, id)->text(); }
bool enabled(QDialog& d, int id) { return control<QWidget>(d, id)->isEnabled(); }
QSlider* trackBar(QDialog& d) { return control<QSlider>(d, 1026); }
// A value counts as failing when its label's WindowText colour is pure red, 255, 0, 0.
bool red(QDialog& d, int id) { return control(d, id)->palette().color(QPalette::WindowText) == QColor(255, 0, 0); }

}  // namespace

TEST(KeyMainDimensionsDialog, TrackBarFloorAndRedValues)
{
    // With hub 40 the flat key opens at L 36 and fails its check, which decides every expectation
    // below until the bar moves.
    auto key = wizardKey(kKindFlat, 40, 40);  // opens at 36 mm, failing
    KeyMainDimensionsDialog dialog(*key);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("                                              键主要设计尺寸 "));
    QSlider* bar = trackBar(dialog);
    // The bar's minimum, 13, is one above the shortest length the label 1027 shows, 12.
    EXPECT_EQ(bar->minimum(), 13);
    EXPECT_EQ(bar->maximum(), 140);
    EXPECT_EQ(bar->tickInterval(), 10);
    EXPECT_EQ(bar->pageStep(), 10);
    EXPECT_EQ(text(dialog, 1027), QStringLiteral("12"));
    EXPECT_EQ(text(dialog, 1028), QStringLiteral("140"));
    EXPECT_EQ(text(dialog, 1031), QStringLiteral("36"));
    EXPECT_EQ(text(dialog, 1029), QStringLiteral("12"));
    EXPECT_EQ(text(dialog, 1030), QStringLiteral("8"));
    EXPECT_EQ(text(dialog, 1039), QStringLiteral("40"));
    EXPECT_EQ(text(dialog, 1037), QStringLiteral("40"));
    EXPECT_EQ(text(dialog, 1033), QStringLiteral("[σ]jY = 125"));
    EXPECT_EQ(text(dialog, 1034), QStringLiteral("[τ] = 120"));
    EXPECT_EQ(text(dialog, 1002), QStringLiteral("警告：强度不符合要求!"));
    EXPECT_TRUE(control<QRadioButton>(dialog, 1018)->isChecked());
    // OK stays off while the key fails; only the values at 1035 and 1038 are marked red.
    EXPECT_FALSE(enabled(dialog, kIdOk));
    EXPECT_TRUE(red(dialog, 1035) && red(dialog, 1038));
    EXPECT_FALSE(red(dialog, 1036) || red(dialog, 1040));
    tk::saveScreenshot(&dialog, QStringLiteral("mecora_Dialog142_failing"));

    // While the key fails, the bar cannot go below the length it opened at; the key's m_nL follows
    // the bar.
    bar->setValue(30);  // below the floor of the failing 36: back to 36
    EXPECT_EQ(bar->value(), 36);
    EXPECT_EQ(key->m_nL, 36);
    bar->setValue(60);
    EXPECT_EQ(text(dialog, 1031), QStringLiteral("60"));
    // At 60 mm the value at 1035 reads 104.17 and is no longer red; the warning clears and OK
    // turns on.
    EXPECT_EQ(text(dialog, 1035), QStringLiteral("104.17"));
    EXPECT_EQ(text(dialog, 1002), QString());
    EXPECT_TRUE(enabled(dialog, kIdOk));
    EXPECT_FALSE(red(dialog, 1035));
    // Once the key has passed, the floor is gone: 30 is accepted, the key fails again and OK goes
    // off.
    bar->setValue(30);  // the floor went with the pass
    EXPECT_EQ(key->m_nL, 30);
    EXPECT_FALSE(enabled(dialog, kIdOk));
}

TEST(KeyMainDimensionsDialog, GuideKeyTakesStandardLengthsOnly)
{
    const struct {
        std::int16_t d, hub;
        int position, length;
    } cases[] = {{60, 100, 59, 56}, {60, 100, 20, 25}, {200, 450, 450, 450}};
    for (const auto& c : cases) {
        auto key = wizardKey(kKindGuide, c.d, c.hub, 0.1, 1000, kFormB);
        KeyMainDimensionsDialog dialog(*key);
        EXPECT_FALSE(enabled(dialog, 1052));  // no C form for a guide key
        trackBar(dialog)->setValue(c.position);
        EXPECT_EQ(trackBar(dialog)->value(), c.length) << c.position;
        EXPECT_EQ(text(dialog, 1031), QString::number(c.length)) << c.position;
    }
}

TEST(KeyMainDimensionsDialog, EndFormsSetTheShortestLength)
{
    const struct {
        std::int16_t d;  // b 12, 5, 14
        int radio;
        const char* minText;
        int rangeMin;
    } cases[] = {
        {40, 1018, "12", 13},
        {15, 1018, "6", 6},
        {48, 1052, "7", 8},
        {48, 1051, "6", 6},
    };
    // Each case clicks one end-form radio, then reads the shortest length label and the bar's
    // minimum, which follow the form.
    for (const auto& c : cases) {
        auto key = wizardKey(kKindFlat, c.d, 60, 0.1, 1000, kFormB);
        KeyMainDimensionsDialog dialog(*key);
        control<QRadioButton>(dialog, c.radio)->click();
        EXPECT_EQ(text(dialog, 1027), QString::fromUtf8(c.minText)) << c.d << c.radio;
        EXPECT_EQ(trackBar(dialog)->minimum(), c.rangeMin) << c.d << c.radio;
        EXPECT_TRUE(control<QRadioButton>(dialog, c.radio)->isChecked());
    }

    // A radio checked without a click (arrow keys, an accessibility tool) chooses as well.
    auto key = wizardKey(kKindFlat, 40, 60, 0.1, 1000, kFormA);
    KeyMainDimensionsDialog dialog(*key);
    // The form follows the radio's checked state, not only a click: B is set on the key and the
    // shortest length becomes 6.
    control<QRadioButton>(dialog, 1051)->setChecked(true);
    EXPECT_EQ(key->m_nKeyForm, kFormB);
    EXPECT_EQ(text(dialog, 1027), QStringLiteral("6"));
}

TEST(KeyMainDimensionsDialog, WoodruffAndTangentialKeys)
{
    auto woodruff = wizardKey(kKindWoodruff, 20, 0, 0.5, 1000);
    KeyMainDimensionsDialog w(*woodruff);
    // A Woodruff key has no length to choose: the bar, the form radios and the other listed
    // controls are off, and its length, width and height show with one decimal from the key's
    // fields.
    for (int id : {1007, 1026, 1011, 1010, 1012, 1037, 1018, 1051, 1052})
        EXPECT_FALSE(enabled(w, id)) << id;
    EXPECT_EQ(text(w, 1027), QString());
    EXPECT_EQ(text(w, 1028), QString());
    EXPECT_EQ(text(w, 1031), QString::asprintf("%.1f", woodruff->m_dWoodL));
    EXPECT_EQ(text(w, 1029), QString::asprintf("%.1f", woodruff->m_dWoodB));
    EXPECT_EQ(text(w, 1030), QString::asprintf("%.1f", woodruff->m_dWoodH));
    // isVisibleTo is used because this dialog is never shown.
    EXPECT_FALSE(control<QWidget>(w, 1023)->isVisibleTo(&w));
    tk::saveScreenshot(&w, QStringLiteral("mecora_Dialog142_woodruff"));

    auto tangential = wizardKey(kKindTangential, 60, 50, 10, 1000);
    KeyMainDimensionsDialog t(*tangential);
    // A tangential key relabels the height as thickness t and shows its own notes on length and
    // friction.
    EXPECT_EQ(text(t, 1016), QStringLiteral("键厚 t :"));
    EXPECT_EQ(text(t, 1006), QStringLiteral("注：键长L建议比轮毂长10%～15%."));
    EXPECT_EQ(text(t, 1003), QStringLiteral("注：摩擦系数 f =0.12."));
    EXPECT_EQ(text(t, 1027), QStringLiteral("6"));
    EXPECT_EQ(text(t, 1028), QStringLiteral("100"));
    for (int id : {1013, 1034, 1036, 1040, 1018, 1051, 1052})
        EXPECT_FALSE(enabled(t, id)) << id;
    for (int id : {1026, 1035, 1033, 1038})
        EXPECT_TRUE(enabled(t, id)) << id;
    tk::saveScreenshot(&t, QStringLiteral("mecora_Dialog142_tangential"));
}

TEST(KeyMainDimensionsDialog, HubLengthNoteAndMarker)
{
    auto key = wizardKey(kKindFlat, 40, 50);
    KeyMainDimensionsDialog dialog(*key);
    dialog.show();
    // A 56 mm key on a 50 mm hub brings the note and the hub length marker; at 50, equal to the
    // hub, the note clears.
    trackBar(dialog)->setValue(56);
    EXPECT_EQ(text(dialog, 1006), QStringLiteral("注意：键长度已超过轮毂长度!"));
    EXPECT_TRUE(control<QWidget>(dialog, 1023)->isVisible());
    EXPECT_EQ(text(dialog, 1024), QStringLiteral("轮毂长度"));
    EXPECT_TRUE(control<QWidget>(dialog, 1024)->isVisible());
    tk::saveScreenshot(&dialog, QStringLiteral("mecora_Dialog142_flat"));
    trackBar(dialog)->setValue(50);
    EXPECT_EQ(text(dialog, 1006), QString());
    dialog.hide();

    // A hub of 200 lies beyond the bar's maximum, 140 for d 40 in the first test, so no marker is
    // shown.
    auto longHub = wizardKey(kKindFlat, 40, 200);  // hub longer than any key: no marker
    KeyMainDimensionsDialog other(*longHub);
    other.show();
    EXPECT_FALSE(control<QWidget>(other, 1023)->isVisible());
    other.hide();
}

// 下一步 goes on to the preview and ends with it; 上一步 goes back; the illustration opens
// from the dialog.
TEST(KeyMainDimensionsDialog, RoadOnAndBack)
{
    auto key = wizardKey(kKindFlat, 40, 60);
    KeyMainDimensionsDialog dialog(*key);
    testing_support::ScriptedToolkit script;
    // The first handler drives 142 itself: 1032 opens the illustration, answered by the second
    // handler, then OK leads to the preview, answered by the third.
    script.onModal([](QDialog* d) {
        findControl<QPushButton>(d, 1032)->click();
        EXPECT_TRUE(findControl<QPushButton>(d, kIdOk)->isEnabled());
        findControl<QPushButton>(d, kIdOk)->click();
    });
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });  // 146
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });  // 135
    // The step is accepted only after the preview closes with OK.
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Accepted);

    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdCancel)->click(); });
    // A second run cancelled at 142 rejects the step and opens nothing after it.
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Rejected);
    EXPECT_EQ(script.modalDialogs, (QStringList{"Dialog142", "Dialog146", "Dialog135", "Dialog142"}));
    EXPECT_TRUE(script.messages.empty());
}

// What the check says goes into a box once, not again at every step of the bar; a new
// message after a quiet check is told again.
TEST(KeyMainDimensionsDialog, CheckMessagesAreNotRepeated)
{
    // A near-zero power at speed 1 makes the safety factor too large to show; dragging the bar
    // over three positions must ask the message only once.
    auto strong = wizardKey(kKindFlat, 40, 60, 1e-300, 1);
    KeyMainDimensionsDialog dialog(*strong);
    testing_support::ScriptedToolkit script;
    script.onModal([](QDialog* d) {
        QSlider* bar = findControl<QSlider>(d, 1026);
        bar->setSliderDown(true);
        for (int position : {40, 50, 60})
            bar->setValue(position);
        bar->setSliderDown(false);
        EXPECT_EQ(findControl<QLabel>(d, 1002)->text(), QStringLiteral("安全系数太大, 无法显示! 请检查功率和转速."));
        // With no displayable value, the label 1035 is left empty.
        EXPECT_EQ(findControl<QLabel>(d, 1035)->text(), QString());
        findControl<QPushButton>(d, kIdCancel)->click();
    });
    tk::runModal(&dialog);
    EXPECT_EQ(script.askedBy(QStringLiteral("Dialog142")),
              QStringList{QStringLiteral("安全系数太大, 无法显示! 请检查功率和转速.")});

    auto key = wizardKey(kKindFlat, 40, 60, 0.1, 1000, kFormB);
    KeyMainDimensionsDialog mismatch(*key);
    // At 10 mm the check result depends on the end form: A leaves no bearing length, so the length
    // and width mismatch.
    trackBar(mismatch)->setValue(10);
    control<QRadioButton>(mismatch, 1018)->click();  // A: the rounded ends take all 10 mm
    control<QRadioButton>(mismatch, 1052)->click();  // C: 4 mm bear
    // After C's quiet check, going back to A tells the same mismatch again; the first message in
    // the list comes from the earlier dialog in this same script.
    control<QRadioButton>(mismatch, 1018)->click();
    EXPECT_EQ(script.messageTexts(),
              (QStringList{"安全系数太大, 无法显示! 请检查功率和转速.", "键长度和宽度不匹配!", "键长度和宽度不匹配!"}));
}

TEST(KeyIllustrationDialog, ShowsOurDrawingUntilOk)
{
    KeyIllustrationDialog dialog;
    // Dialog146 is the name modalDialogs records for this dialog in the other tests.
    EXPECT_EQ(dialog.objectName(), QStringLiteral("Dialog146"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Dialog"));
    testing_support::ScriptedToolkit script;
    script.onModal([](QDialog* d) { findControl<QPushButton>(d, kIdOk)->click(); });
    // The dialog is accepted when its OK button is clicked.
    EXPECT_EQ(tk::runModal(&dialog), QDialog::Accepted);
}

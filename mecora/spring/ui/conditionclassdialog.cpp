/*
 * Builds the step where the user picks which data of a compression or an extension spring are
 * known, one radio row per condition class. The constructor takes the table for the record's kind,
 * lays each row out as the shared radio caption followed by one label per text, and checks the
 * first row. conditionClass gives the checked row's position. next hands the modal run of
 * ConditionsDialog for that class to runInPlace, with this dialog's own parent as the new dialog's
 * parent.
 */
#include "conditionclassdialog.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/spring/spring.h"
#include "mecora/spring/ui/conditionsdialog.h"
#include "mecora/spring/ui/stepcontrols.h"

namespace mecora {

namespace {

// One class: its radio, which always reads "已知最大工作荷载F2,", and the texts that finish
// the sentence.
struct ClassLine {
    // Widget id given to the radio through withId; it is separate from the radio's id in the
    // button group, which is its row.
    int id;
    // Texts placed in successive columns after the radio: one or two for a compression row, up to
    // three for an extension row.
    std::vector<const char*> rest;
};

const std::vector<ClassLine>& compressionLines()
{
    // Built once on the first call. Its order is the row order, so it also fixes the class number
    // the next step receives; the widget ids 1114, 1017 and 1010 appear in both tables.
    static const std::vector<ClassLine> lines = {
        {1114, {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "相应压缩变形量λ2")}},
        {1017,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "最小工作荷载F1,"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "作用行程λ2--λ1")}},
        {1010,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "最小工作荷载F1，"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "相应压缩变形量λ2,  λ1")}},
    };
    return lines;
}

const std::vector<ClassLine>& extensionLines()
{
    static const std::vector<ClassLine> lines = {
        {1114,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "相应拉伸变形量λ2，"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "有初拉力")}},
        {1017,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "相应拉伸变形量λ2，"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "无初拉力")}},
        {1010,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "最小工作荷载F1，"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "相应拉伸变形λ2, λ1")}},
        {1043,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "最小工作荷载F1,"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "作用行程λ2--λ1,"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "有初拉力")}},
        {1064,
         {QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "最小工作荷载F1,"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "作用行程λ2--λ1,"),
          QT_TRANSLATE_NOOP("mecora::ConditionClassDialog", "无初拉力")}},
    };
    return lines;
}

}  // namespace

ConditionClassDialog::ConditionClassDialog(CMecoraDoc& doc, CSpring& spring, QWidget* parent)
    : QDialog(parent), doc_(doc), spring_(spring)
{
    const bool extension = spring.m_nKind == CSpring::kExtension;
    setObjectName(QStringLiteral("Dialog%1").arg(extension ? kExtensionId : kCompressionId));
    setWindowTitle(extension ? tr("                      拉伸弹簧设计条件分类对话框")
                             : tr("                    压缩弹簧设计条件分类对话框"));

    auto* group = new QGroupBox(tr("设计条件一览"), this);
    auto* grid = new QGridLayout(group);
    classes_ = new QButtonGroup(this);
    const std::vector<ClassLine>& lines = extension ? extensionLines() : compressionLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int row = static_cast<int>(i);
        auto* button = withId(new QRadioButton(tr("已知最大工作荷载F2,"), group), lines[i].id);
        // The group id is the row position, not lines[i].id, so conditionClass returns 0 to 2 for
        // a compression spring and 0 to 4 for an extension spring.
        classes_->addButton(button, row);
        grid->addWidget(button, row, 0);
        // A screen reader reads the whole sentence, not only the words every radio shares.
        QString sentence = button->text();
        int column = 1;
        for (const char* text : lines[i].rest) {
            // Each text goes in its own column from 1 on; the longest extension rows fill columns
            // 1 to 3.
            grid->addWidget(new QLabel(tr(text), group), row, column++);
            sentence += tr(text);
        }
        button->setAccessibleName(sentence);
    }
    // Column 4 is one past the widest row (radio at 0, texts at 1 to 3), so it takes the spare
    // width and the sentence columns keep their natural size.
    grid->setColumnStretch(4, 1);
    // With row 0 checked, conditionClass has a row before any click, and an exclusive group of
    // radios keeps one checked after that.
    classes_->button(0)->setChecked(true);

    auto* next = nextButton(kIdOk, this);
    auto* back = backButton(tr("上一步"), this);
    connect(next, &QPushButton::clicked, this, &ConditionClassDialog::next);
    connect(back, &QPushButton::clicked, this, &QDialog::reject);
    auto* body = new QVBoxLayout;
    body->addWidget(group, 1);
    layOutStep(this, body, nullptr, next, back);
    // Dialog units of the dialog's font, taller for the extension table's five rows than the
    // compression table's three, and never below the layout's size hint.
    resize(tk::DialogUnits::of(font()).size(260, extension ? 150 : 110).expandedTo(sizeHint()));
}

int ConditionClassDialog::conditionClass() const { return classes_->checkedId(); }

void ConditionClassDialog::next()
{
    runInPlace(this, [this] {
        // The class is read as the next step is built; passing parentWidget() makes the new dialog
        // a sibling of this one rather than its child.
        ConditionsDialog conditions(doc_, spring_, conditionClass(), parentWidget());
        return tk::runModal(&conditions);
    });
}

}  // namespace mecora

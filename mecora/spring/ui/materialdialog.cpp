/*
 * Builds the first step of the spring wizard: a tree of material families and their materials, the
 * accepted material's properties, and the radio pairs and lists for the spring's kind, hand,
 * coiling, precision and use. Picking a tree item stores its catalogue name in the document; only
 * an item the core accepts, not a family, fills the property labels and may enable 下一步. 下一步 builds
 * a fresh working spring from the document's spring, the accepted row and the options, puts it in
 * the document and runs the condition class step on it.
 */
#include "materialdialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>
#include <algorithm>

#include "common/ui/dialogunits.h"
#include "common/ui/toolkit.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/materialchoice.h"
#include "mecora/spring/ui/conditionclassdialog.h"
#include "mecora/spring/ui/stepcontrols.h"

namespace mecora {

namespace {

// A folder 16 × 20 like the tree's images were drawn: closed for an item, open for the
// selected one. Drawn on a transparent ground, so the tree's own colours show around it.
QPixmap folder(bool open)
{
    QPixmap pixmap(16, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    // Antialiasing is off so the one-pixel edges stay sharp at this size.
    p.setRenderHint(QPainter::Antialiasing, false);
    const QColor edge(128, 96, 0), back(230, 190, 60), front(255, 222, 110);
    p.setPen(edge);
    // The back with its tab.
    p.setBrush(back);
    QPolygon rear;
    // Example: the tab runs along y 5 from x 1 to 6, slopes down to the back's top edge at y 7,
    // which reaches x 14, and the back ends at y 16.
    rear << QPoint(1, 5) << QPoint(6, 5) << QPoint(7, 7) << QPoint(14, 7) << QPoint(14, 16) << QPoint(1, 16);
    p.drawPolygon(rear);
    p.setBrush(front);
    if (open) {
        // The front flap leans forward.
        QPolygon flap;
        // Open, the flap is a parallelogram from y 10 to 16 whose top is shifted two pixels right,
        // so it overhangs the back at x 15.
        flap << QPoint(3, 10) << QPoint(15, 10) << QPoint(13, 16) << QPoint(1, 16);
        p.drawPolygon(flap);
    } else {
        // Closed, the front is a plain rectangle from (1, 9) to (14, 16), flush with the back.
        p.drawRect(1, 9, 13, 7);
    }
    return pixmap;
}

// The small picture beside the accepted material: a coil of spring wire.
QPixmap coil()
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 64, 160), 1.4));
    // Four overlapping ellipses 3.5 wide and 3 apart: they start at x 2, 5, 8 and 11, so the last
    // ends at 14.5, inside the 16 pixels.
    for (int i = 0; i < 4; ++i)
        p.drawEllipse(QRectF(2 + i * 3, 3, 3.5, 10));
    return pixmap;
}

// translate with the dialog's context, since these free functions have no tr(); the texts were
// marked under that same context with QT_TRANSLATE_NOOP. The button's id in its group is value,
// which next() reads back through checkedId().
QRadioButton* radio(QButtonGroup* group, int id, const char* text, int value, QWidget* parent)
{
    auto* button =
        withId(new QRadioButton(QCoreApplication::translate("mecora::SpringMaterialDialog", text), parent), id);
    group->addButton(button, value);
    return button;
}

// Takes any range of C strings, shows each through springText, and opens on selected.
QComboBox* list(int id, const auto& items, int selected, QWidget* parent)
{
    auto* combo = withId(new QComboBox(parent), id);
    for (const char* item : items)
        combo->addItem(QString::fromStdString(spring::springText(item)));
    combo->setCurrentIndex(selected);
    return combo;
}

}  // namespace

SpringMaterialDialog::SpringMaterialDialog(CMecoraDoc& doc, QWidget* parent) : QDialog(parent), doc_(doc)
{
    setObjectName(QStringLiteral("Dialog147"));
    setWindowTitle(tr("                              弹簧材料选择对话框"));

    tree_ = withId(new QTreeWidget(this), 1036);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(true);
    tree_->setIconSize(QSize(16, 20));
    // One icon for every item: the closed folder normally, the open one while the item is
    // selected.
    QIcon icon(folder(false));
    icon.addPixmap(folder(true), QIcon::Selected);
    for (const spring::MaterialTreeFamily& family : spring::materialTree()) {
        // The items show the names in the program's language and keep the catalogue's own
        // name, which the record stores, as their data.
        auto* top =
            new QTreeWidgetItem(tree_, QStringList(QString::fromStdString(spring::materialText(family.name.c_str()))));
        top->setData(0, Qt::UserRole, QString::fromStdString(family.name));
        top->setIcon(0, icon);
        for (const std::string& material : family.materials) {
            auto* item = new QTreeWidgetItem(top, QStringList(QString::fromStdString(spring::materialName(material))));
            item->setData(0, Qt::UserRole, QString::fromStdString(material));
        }
        // The children get the same folder icon as their family.
        for (int i = 0; i < top->childCount(); ++i)
            top->child(i)->setIcon(0, icon);
    }
    // Wide enough for the longest name, which in English is longer than the tree's own
    // width; the Chinese names fit as they are.
    int widest = 0;
    // Measures every item, families and materials alike, expanded or not, in the tree's own font.
    for (QTreeWidgetItemIterator it(tree_); *it; ++it)
        widest = std::max(widest, tree_->fontMetrics().horizontalAdvance((*it)->text(0)));
    // chrome is the width a row needs besides its text: two indentation steps, the 16-pixel icon,
    // a vertical scroll bar, the frames and 8 pixels to spare. Example: with indentation 20,
    // scroll bar 17 and frame 1, chrome is 40 + 16 + 17 + 4 + 8 = 85.
    const int chrome = 2 * tree_->indentation() + tree_->iconSize().width() +
                       tree_->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4 * tree_->frameWidth() + 8;
    tree_->setMinimumWidth(std::max(tree_->minimumSizeHint().width(), widest + chrome));
    // currentItemChanged follows both the mouse and the arrow keys, and gives null when no item is
    // current.
    connect(tree_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { picked(item); });
    auto* treeLabel = labelFor(tr("弹簧材料选择："), tree_, this);

    auto* bitmap = new QLabel(this);
    bitmap->setPixmap(coil());
    name_ = withId(new QLabel(this), 1015);
    auto* nameRow = new QHBoxLayout;
    nameRow->addWidget(bitmap);
    nameRow->addWidget(name_, 1);

    hardnessLabel_ = withId(new QLabel(tr("推荐硬度范围"), this), 1037);
    hardnessUnit_ = withId(new QLabel(QStringLiteral("( HRC )"), this), 1035);
    hardness_ = withId(new QLabel(this), 1026);
    temperature_ = withId(new QLabel(this), 1027);
    auto* properties = new QGridLayout;
    properties->addWidget(hardnessLabel_, 0, 0);
    properties->addWidget(hardnessUnit_, 0, 1);
    properties->addWidget(hardness_, 1, 0, 1, 2);
    properties->addWidget(new QLabel(tr("推荐使用温度 ( ℃ )"), this), 2, 0, 1, 2);
    properties->addWidget(temperature_, 3, 0, 1, 2);

    auto* featureBox = new QGroupBox(tr("特征及用途"), this);
    auto* featureLines = new QVBoxLayout(featureBox);
    // Ids of the five feature lines, top to bottom; picked() fills them in this order.
    const int featureIds[5] = {1028, 1029, 1031, 1032, 1033};
    for (int i = 0; i < 5; ++i) {
        features_[i] = withId(new QLabel(featureBox), featureIds[i]);
        features_[i]->setMinimumWidth(tk::DialogUnits::of(font()).size(80, 0).width());
        featureLines->addWidget(features_[i]);
    }

    // The radios, each pair its own group, as they were laid out: one pair a row.
    kind_ = new QButtonGroup(this);
    hand_ = new QButtonGroup(this);
    coiling_ = new QButtonGroup(this);
    auto* choices = new QGridLayout;
    // Each row gives a group, the ids of its two buttons and their texts, first button first.
    const struct {
        QButtonGroup* group;
        int ids[2];
        const char* texts[2];
    } pairs[] = {{kind_,
                  {1030, 1017},
                  {QT_TRANSLATE_NOOP("mecora::SpringMaterialDialog", "压缩弹簧"),
                   QT_TRANSLATE_NOOP("mecora::SpringMaterialDialog", "拉伸弹簧")}},
                 {hand_,
                  {1071, 1010},
                  {QT_TRANSLATE_NOOP("mecora::SpringMaterialDialog", "右旋"),
                   QT_TRANSLATE_NOOP("mecora::SpringMaterialDialog", "左旋")}},
                 {coiling_,
                  {1083, 1043},
                  {QT_TRANSLATE_NOOP("mecora::SpringMaterialDialog", "冷卷"),
                   QT_TRANSLATE_NOOP("mecora::SpringMaterialDialog", "热卷")}}};
    // Each button gets its column, 0 or 1, as its value in the group, and the first of each pair
    // opens checked.
    for (int row = 0; row < 3; ++row) {
        const auto& pair = pairs[row];
        for (int i = 0; i < 2; ++i)
            choices->addWidget(radio(pair.group, pair.ids[i], pair.texts[i], i, this), row, i);
        pair.group->button(0)->setChecked(true);
    }
    // The lists open on the positions a default MaterialOptions holds.
    grade_ = list(1076, spring::kGradeItems, spring::MaterialOptions{}.gradeIndex, this);
    use_ = list(1077, spring::kUseItems, spring::MaterialOptions{}.useIndex, this);
    choices->addWidget(labelFor(tr("制造精度"), grade_, this), 3, 0);
    choices->addWidget(grade_, 3, 1);
    choices->addWidget(labelFor(tr("弹簧用途"), use_, this), 4, 0);
    choices->addWidget(use_, 4, 1);

    next_ = nextButton(1000, this);
    // Disabled until picked() accepts a material that materialStepReady takes.
    next_->setEnabled(false);
    auto* cancel = backButton(tr("取  消"), this);
    connect(next_, &QPushButton::clicked, this, &SpringMaterialDialog::next);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* left = new QVBoxLayout;
    left->addWidget(treeLabel);
    left->addWidget(tree_, 1);
    left->addLayout(nameRow);
    auto* right = new QVBoxLayout;
    right->addLayout(properties);
    right->addWidget(featureBox);
    right->addLayout(choices);
    right->addStretch();
    layOutStep(this, left, right, next_, cancel, true);
    resize(tk::DialogUnits::of(font()).size(300, 230).expandedTo(sizeHint()));
}

// A click or a key reaches an item: its label is the candidate, which a material accepts
// and a family leaves as it was.
void SpringMaterialDialog::picked(QTreeWidgetItem* item)
{
    // Null when the tree loses its current item.
    if (!item)
        return;
    // The catalogue name is stored as the picked one before it is known to be a material, so a
    // family overwrites it too.
    doc_.m_strMaterialPicked = item->data(0, Qt::UserRole).toString().toStdString();
    const int row = spring::acceptPickedMaterial(doc_.m_strMaterialPicked, doc_.m_strMaterialChosen);
    // A negative row means the item was not accepted, as for a family; the labels and row_ then
    // keep the last accepted material.
    if (row < 0)
        return;
    row_ = row;
    // An accepted row can still leave 下一步 disabled if materialStepReady refuses it.
    next_->setEnabled(spring::materialStepReady(row_));
    const spring::MaterialLines lines = spring::materialLines(row);
    name_->setText(QString::fromStdString(spring::materialName(lines.name)));
    hardnessLabel_->setEnabled(lines.hardnessKnown);
    hardnessUnit_->setEnabled(lines.hardnessKnown);
    // An empty unit keeps whatever the label shows, at first ( HRC ).
    if (!lines.hardnessUnit.empty())
        hardnessUnit_->setText(QString::fromStdString(lines.hardnessUnit));
    hardness_->setText(QString::fromStdString(lines.hardness));
    temperature_->setText(QString::fromStdString(lines.temperature));
    // The feature lines go through materialText, while the hardness and temperature are shown as
    // given.
    for (int i = 0; i < 5; ++i)
        features_[i]->setText(
            QString::fromStdString(spring::materialText(lines.features[static_cast<std::size_t>(i)].c_str())));
}

// The working record is made anew from the choices each time, so going back here and
// changing the material or the kind starts the later steps from it.
void SpringMaterialDialog::next()
{
    // Nothing is built without a ready row.
    if (!spring::materialStepReady(row_))
        return;
    spring::MaterialOptions options;
    // checkedId gives the value radio() registered: 0 for the first button of a pair, 1 for the
    // second.
    options.kindRadio = kind_->checkedId();
    options.handRadio = hand_->checkedId();
    options.coilingRadio = coiling_->checkedId();
    options.gradeIndex = grade_->currentIndex();
    options.useIndex = use_->currentIndex();
    // The new record is built from the document's spring, the accepted row and the options, and
    // handed to the document as its working spring.
    doc_.SetWorkSpring(std::make_unique<CSpring>(spring::materialRecord(doc_.m_pSpring(), row_, options)));

    // The next step works on the record just made.
    runInPlace(this, [this] {
        // parentWidget(), not this, is the next step's parent, so it is not made a child of this
        // dialog.
        ConditionClassDialog classes(doc_, *doc_.m_pWorkSpring(), parentWidget());
        return tk::runModal(&classes);
    });
}

}  // namespace mecora

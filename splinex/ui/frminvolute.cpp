/*
 * Shows one involute spline calculation in framed value boxes, a designation line, a drawing data
 * table and an inspection page; calculation_ is made from the main form's parameters and options
 * when the form is built. The constructor lays out each frame from a table of rows through
 * addFrame, which gives every value box an object name, and showValues later finds each box by the
 * name ResultBoxes returns and fills it. The table and inspection pages must exist before
 * showValues runs, since it also writes into TableData, TextPin and LabPinRange. Entering a pin
 * diameter changes both the main form's parameters and calculation_ and then refills everything.
 * The other buttons copy, export, save, draw or inspect from calculation_ without changing it, and
 * Exit tells the main form, unloads the frame and enables spline entry again.
 */
#include "frminvolute.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cmath>

#include "childwindow.h"
#include "common/argnumber.h"
#include "common/drawing/dxfwriter.h"
#include "common/drawing/svgwriter.h"
#include "common/numtext.h"
#include "common/rounding.h"
#include "common/textfile.h"
#include "common/ui/toolkit.h"
#include "frmsplinex.h"
#include "splinex/designation.h"
#include "splinex/gauging.h"
#include "splinex/profile.h"
#include "splinex/report.h"

namespace splinex {

// A caption label followed by its value box, in one row of a frame's grid.
struct frminvolute::Cell {
    const char* label = nullptr;  // a small label before the box ("平齿根"), or none
    // Text of the small label, marked for translation; it is not used when label is null.
    const char* caption = nullptr;
    // Object name of the value box; showValues looks boxes up by this name, so every name
    // ResultBoxes gives must be one of these.
    const char* box = nullptr;
};

// One row of a frame: its leading label (a button's name for the pin command), the
// label's caption for a shaft and, where it differs, for a hub, and the boxes.
struct frminvolute::Row {
    // The special name ComInputDDb turns this label into the pin-entry button.
    const char* name;
    // Used for a hub too whenever hub is null.
    const char* shaft;
    const char* hub;
    // Each cell takes two grid columns, its label's slot and then its box, starting after the
    // leading label.
    std::vector<Cell> cells;
};

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

// Value box backgrounds: sizes and limits, pin measurement, and base tangent length.
const QColor kSizeColour(0x00, 0xC0, 0xC0);
const QColor kPinColour(0xFF, 0x80, 0x00);
const QColor kTangentColour(0xFF, 0x80, 0x80);

// Changes one role on a copy of the widget's palette and sets it back, so the widget's other roles
// are kept.
void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

// tr uses this class's context, the one the constructor's tables mark their captions in with
// QT_TRANSLATE_NOOP.
QLabel* frminvolute::addLabel(QGridLayout* grid, int row, int column, const char* name, const char* caption)
{
    auto* label = new QLabel(tr(caption));
    label->setObjectName(utf8(name));
    grid->addWidget(label, row, column);
    return label;
}

// Builds a grid in frame with one row per entry of rows: the leading label or button in column 0,
// then each cell's label and box, every box filled with boxColour.
void frminvolute::addFrame(QWidget* frame, const std::vector<Row>& rows, const QColor& boxColour)
{
    // Captions are chosen once, by the kind of spline when the form is built.
    const bool shaft = calculation_.params.isShaft();
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        // Only this row becomes a button, and ComInputDDb is assigned only here; the constructor
        // connects it afterwards, so frame2's table must contain this row.
        if (QString::fromUtf8(row.name) == QLatin1String("ComInputDDb")) {
            ComInputDDb = new QPushButton(tr(row.shaft));
            ComInputDDb->setObjectName(utf8(row.name));
            ComInputDDb->setAutoDefault(false);
            grid->addWidget(ComInputDDb, r, 0);
        } else {
            // A hub row with no hub caption shows the shaft caption.
            addLabel(grid, r, 0, row.name, !shaft && row.hub ? row.hub : row.shaft);
        }
        int column = 1;
        for (const Cell& cell : row.cells) {
            if (cell.label)
                addLabel(grid, r, column, cell.label, cell.caption);
            // The column moves past the label's slot even with no label, so boxes line up across
            // rows: a row's second cell puts its label in column 3 and its box in column 4.
            ++column;
            auto* box = new QLabel;
            box->setObjectName(utf8(cell.box));
            box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            // Without this the Window colour painted below would not be drawn behind the text.
            box->setAutoFillBackground(true);
            box->setMinimumWidth(112);
            box->setMinimumHeight(22);
            // The value can be selected and copied but not edited.
            box->setTextInteractionFlags(Qt::TextSelectableByMouse);
            paint(box, QPalette::Window, boxColour);
            paint(box, QPalette::WindowText, Qt::black);
            grid->addWidget(box, r, column++);
        }
    }
}

// main_ is kept as a reference, so the main form must outlive this one.
frminvolute::frminvolute(frmSplinex& main, QWidget* parent)
    : QWidget(parent), main_(main), calculation_(CalculateWith(main.parameters, main.options()))
{
    setObjectName(QStringLiteral("frminvolute"));
    const bool shaft = calculation_.params.isShaft();
    setWindowTitle(shaft ? tr("圆柱直齿渐开线花键—外花键") : tr("圆柱直齿渐开线花键—内花键"));

    auto* frame2 = new QGroupBox;
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* frame3 = new QGroupBox;
    frame3->setObjectName(QStringLiteral("Frame3"));
    auto* frame1 = new QGroupBox;
    frame1->setObjectName(QStringLiteral("Frame1"));
    // Frame1 holds the sizes on the left and the thickness limits and tolerances on the right.
    auto* sizes = new QWidget;
    auto* limits = new QWidget;
    auto* frame1Layout = new QHBoxLayout(frame1);
    frame1Layout->addWidget(sizes, 0, Qt::AlignTop);
    frame1Layout->addWidget(limits, 0, Qt::AlignTop);

    // Pin measurement frame; its third row becomes the pin-entry button.
    addFrame(frame2,
             {
                 {"Label2114",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "量棒直径范围（Dr)"),
                  nullptr,
                  {{nullptr, nullptr, "LabDDbF"}}},
                 {"Label33",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "分度圆处量棒直径"),
                  nullptr,
                  {{nullptr, nullptr, "LabDDb"}}},
                 {"ComInputDDb",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "输入量棒直径"),
                  nullptr,
                  {{nullptr, nullptr, "LabinputDDB"}}},
                 {"Label34",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "跨棒距（M）"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "棒间距(M)"),
                  {{nullptr, nullptr, "LabDDBmin"},
                   {"Label35", QT_TRANSLATE_NOOP("splinex::frminvolute", "—"), "LabDDBmax"}}},
             },
             kPinColour);
    // Base tangent frame; Label25 has no cells and stands as a heading over the Wmin and Wmax
    // rows.
    addFrame(frame3,
             {
                 {"Label24",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "跨越齿数(K)"),
                  nullptr,
                  {{nullptr, nullptr, "LabK"}}},
                 {"Label25", QT_TRANSLATE_NOOP("splinex::frminvolute", "公法线平均长度(W)"), nullptr, {}},
                 {"Label26", "Wmin", nullptr, {{nullptr, nullptr, "LabWmin"}}},
                 {"Label27", "Wmax", nullptr, {{nullptr, nullptr, "LabWmax"}}},
             },
             kTangentColour);
    // Sizes frame; a row with a hub caption shows the hub's counterpart, such as Dii where a shaft
    // shows Dee.
    addFrame(sizes,
             {
                 {"Label1",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "分度圆直径(D)"),
                  nullptr,
                  {{nullptr, nullptr, "LabD"}}},
                 {"Label2",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "基圆直径(Db)"),
                  nullptr,
                  {{nullptr, nullptr, "LabDb"}}},
                 {"Label3",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "外花键大径基本尺寸(Dee)："),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "内花键小径基本尺寸(Dii)"),
                  {{"Label4", QT_TRANSLATE_NOOP("splinex::frminvolute", "平齿根"), "LabDeeP"},
                   {"Label5", QT_TRANSLATE_NOOP("splinex::frminvolute", "圆齿根"), "LabDeeR"}}},
                 {"Label7",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "外花键大径公差："),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "内花键小径公差"),
                  {{"Label30", QT_TRANSLATE_NOOP("splinex::frminvolute", "上偏差"), "LabDeeTup"},
                   {"Label31", QT_TRANSLATE_NOOP("splinex::frminvolute", "下偏差"), "LabDeeTlow"}}},
                 {"Label9",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "外花键小径基本尺寸（Die)："),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "内花键大径基本尺寸(Dei)"),
                  {{"Label10", QT_TRANSLATE_NOOP("splinex::frminvolute", "平齿根"), "LabDieP"},
                   {"Label11", QT_TRANSLATE_NOOP("splinex::frminvolute", "圆齿根"), "LabDieR"}}},
                 {"Label12",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "外花键小径/大径上偏差"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "内花键大径下偏差"),
                  {{nullptr, nullptr, "LabDieUP"}}},
                 {"Label13",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "齿根圆弧最小曲率半径"),
                  nullptr,
                  {{nullptr, nullptr, "LabRi"}}},
                 {"Label8",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "外花键渐开线起始圆最大直径(Dfmax):"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "内花键渐开线终止圆最小直径(Dfmin)"),
                  {{nullptr, nullptr, "LabDfmax"}}},
             },
             kSizeColour);
    // Limits frame; for a hub the tooth thickness rows become space width rows, S to E, Svmax to
    // Evmin and so on.
    addFrame(limits,
             {
                 {"Label14",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "基本齿厚(S)"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "基本齿槽宽(E)"),
                  {{nullptr, nullptr, "LabS"}}},
                 {"Label15",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "作用齿厚最大值(Svmax)"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", " 作用齿槽最小值(Evmin)"),
                  {{nullptr, nullptr, "LabSvmax"}}},
                 {"Label16",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "实际齿厚最小值(Smin)"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "实际齿槽最大值(Emax)"),
                  {{nullptr, nullptr, "LabSmin"}}},
                 {"Label17",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "实际齿厚最大值(Smax)"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "实际齿槽最小值(Emin)"),
                  {{nullptr, nullptr, "LabSmax"}}},
                 {"Label18",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "作用齿厚最小值(Svmin)"),
                  QT_TRANSLATE_NOOP("splinex::frminvolute", " 作用齿槽最大值(Evmax)"),
                  {{nullptr, nullptr, "LabSvmin"}}},
                 {"Label21",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "齿形公差(ff)"),
                  nullptr,
                  {{nullptr, nullptr, "Labff"}}},
                 {"Label22",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "齿向公差(Fβ)"),
                  nullptr,
                  {{nullptr, nullptr, "LabFB"}}},
                 {"Label20",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "齿距累计公差(Fp)"),
                  nullptr,
                  {{nullptr, nullptr, "LabFp"}}},
                 {"Label23",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "综合公差(λ)"),
                  nullptr,
                  {{nullptr, nullptr, "Labr"}}},
                 {"Label19",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "总公差(T+λ)"),
                  nullptr,
                  {{nullptr, nullptr, "LabTr"}}},
                 {"Label6",
                  QT_TRANSLATE_NOOP("splinex::frminvolute", "齿形裕度(Cf)"),
                  nullptr,
                  {{nullptr, nullptr, "LabCf"}}},
             },
             kSizeColour);
    if (!shaft) {
        // A hub has no base tangent length: its frame is greyed out and stays empty.
        const QColor greyText = palette().color(QPalette::Disabled, QPalette::WindowText);
        const QColor inactiveBorder = palette().color(QPalette::Disabled, QPalette::Button);
        // Looked up in frame3 only, and the found widget is used without a check, so these names
        // must be ones frame3's table created.
        for (const char* name : {"Label24", "Label25", "Label26", "Label27"})
            paint(frame3->findChild<QLabel*>(utf8(name)), QPalette::WindowText, greyText);
        for (const char* name : {"LabK", "LabWmin", "LabWmax"})
            paint(frame3->findChild<QLabel*>(utf8(name)), QPalette::Window, inactiveBorder);
    }

    CommSave = new QPushButton(tr("保 存（&S）"));
    CommSave->setObjectName(QStringLiteral("CommSave"));
    CommExit = new QPushButton(tr("退 出（&X）"));
    CommExit->setObjectName(QStringLiteral("CommExit"));
    CommProfile = new QPushButton(tr("齿形图（&P）"));
    CommProfile->setObjectName(QStringLiteral("CommProfile"));
    for (QPushButton* button : {CommProfile, CommSave, CommExit}) {
        button->setAutoDefault(false);
        button->setMinimumWidth(96);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(frame2);
    top->addWidget(frame3);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CommProfile);
    buttons->addWidget(CommSave);
    buttons->addWidget(CommExit);
    // The designation above everything, and the drawing's data table and the inspection
    // below the values, each on its own page.
    LabMark = new QLabel;
    LabMark->setObjectName(QStringLiteral("LabMark"));
    LabMark->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont markFont = LabMark->font();
    markFont.setBold(true);
    LabMark->setFont(markFont);
    auto* markLabel = new QLabel(tr("花键标记"));
    markLabel->setObjectName(QStringLiteral("LabelMark"));
    auto* mark = new QHBoxLayout;
    mark->addWidget(markLabel);
    mark->addWidget(LabMark, 1);
    TabExtra = new QTabWidget;
    TabExtra->setObjectName(QStringLiteral("TabExtra"));
    // Both pages are built here, before showValues runs at the end of the constructor, because it
    // writes into the table and the inspection boxes.
    TabExtra->addTab(makeTablePage(), tr("图样数据表（&B）"));
    TabExtra->addTab(makeInspectionPage(), tr("检测（&I）"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(mark);
    layout->addLayout(top);
    layout->addWidget(frame1);
    layout->addWidget(TabExtra);
    layout->addLayout(buttons);
    // The form always takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComInputDDb, &QPushButton::clicked, this, [this] { ComInputDDb_Click(); });
    connect(CommSave, &QPushButton::clicked, this, [this] { CommSave_Click(); });
    connect(CommExit, &QPushButton::clicked, this, [this] { CommExit_Click(); });
    connect(CommProfile, &QPushButton::clicked, this, [this] { CommProfile_Click(); });

    // Runs only once every page and box exists.
    showValues();
}

// Rewrites every value box, the designation and the data table from calculation_; it runs when the
// form is built and again after each new pin.
void frminvolute::showValues()
{
    // The found label is used without a check, so each name here must belong to a box addFrame
    // built.
    for (const ResultBox& box : ResultBoxes(calculation_))
        findChild<QLabel*>(utf8(box.name))->setText(QString::fromStdString(box.text));
    LabMark->setText(QString::fromStdString(FormatDesignation(calculation_.params)));
    const std::vector<DataRow> rows = DataTable(calculation_);
    // setRowCount adds or drops rows and setItem replaces whatever item stood in a cell, so a
    // refill leaves no stale cells.
    TableData->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const DataRow& row = rows[static_cast<size_t>(r)];
        // The order here must match the five headings the table was built with from
        // DataTableHeadings.
        const std::string cells[] = {row.name, row.symbol, row.value, row.max, row.min};
        for (int c = 0; c < 5; ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(cells[c]));
            // Selectable for copying but not editable, in addition to the table having no edit
            // triggers.
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            // Only the name column stays left-aligned.
            if (c > 0)
                item->setTextAlignment(Qt::AlignCenter);
            TableData->setItem(r, c, item);
        }
    }
    // The pin the inspection starts with: the one measured with, when the inspection takes it.
    const PinRange range = InspectionPinRange(calculation_);
    // For example, with an allowed range of 1.5 to 2.0 mm and a stored pin of 2.5, the inspection
    // starts from dp0 instead.
    const double pin = calculation_.measurement.pin >= range.low && calculation_.measurement.pin <= range.high
                           ? calculation_.measurement.pin
                           : calculation_.measurement.dp0;
    // Set only while empty, so a pin the user typed on the inspection page survives the refill
    // after a new pin is entered.
    if (TextPin->text().isEmpty())
        TextPin->setText(QString::fromStdString(common::generalForm(common::roundHalfEven(pin, 6))));
    // Both ends are rounded half-even to 6 decimals before being shown in general form.
    LabPinRange->setText(tr("(%1 至 %2 mm)")
                             .arg(QString::fromStdString(common::generalForm(common::roundHalfEven(range.low, 6))),
                                  QString::fromStdString(common::generalForm(common::roundHalfEven(range.high, 6)))));
}

QWidget* frminvolute::makeTablePage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PageTable"));
    TableData = new QTableWidget(0, 5);
    TableData->setObjectName(QStringLiteral("TableData"));
    TableData->setAccessibleName(tr("图样数据表"));
    QStringList headings;
    for (const std::string& heading : DataTableHeadings())
        headings << QString::fromStdString(heading);
    TableData->setHorizontalHeaderLabels(headings);
    TableData->verticalHeader()->setVisible(false);
    TableData->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // Every column stretches to share the width except the name column, which fits its text.
    TableData->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // One text line plus 6 pixels per row.
    TableData->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    TableData->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // At least nine text lines tall, whatever the number of rows.
    TableData->setMinimumHeight(fontMetrics().height() * 9);
    auto* copy = new QPushButton(tr("复制表格（&C）"));
    copy->setObjectName(QStringLiteral("CommCopyTable"));
    auto* csv = new QPushButton(tr("导出（&V）..."));
    csv->setToolTip(tr("写成 CSV 文件, 或给 CAD 的 DXF、SVG 文件"));
    csv->setObjectName(QStringLiteral("CommCsv"));
    for (QPushButton* button : {copy, csv})
        button->setAutoDefault(false);
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(csv);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(TableData, 1);
    layout->addLayout(buttons);
    connect(copy, &QPushButton::clicked, this, [this] { copyTable(); });
    connect(csv, &QPushButton::clicked, this, [this] { CommCsv_Click(); });
    return page;
}

QWidget* frminvolute::makeInspectionPage()
{
    const bool shaft = calculation_.params.isShaft();
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("PageInspect"));
    OptPins = new QRadioButton(shaft ? tr("量棒测量跨棒距 M（&P）") : tr("量棒测量棒间距 M（&P）"));
    OptPins->setObjectName(QStringLiteral("OptPins"));
    OptSpan = new QRadioButton(tr("测量公法线长度 W（&W）"));
    OptSpan->setObjectName(QStringLiteral("OptSpan"));
    OptSpan->setEnabled(shaft);  // a hub has no base tangent length
    // Pins is the starting kind and the only one a hub can choose.
    OptPins->setChecked(true);
    TextPin = new QLineEdit;
    TextPin->setObjectName(QStringLiteral("TextPin"));
    TextMeasured = new QLineEdit;
    TextMeasured->setObjectName(QStringLiteral("TextMeasured"));
    for (QLineEdit* box : {TextPin, TextMeasured})
        box->setFixedWidth(120);
    auto* pinLabel = new QLabel(tr("量棒直径（&D）"));
    pinLabel->setObjectName(QStringLiteral("LabelPin"));
    // The &D mnemonic moves focus into the pin box.
    pinLabel->setBuddy(TextPin);
    LabPinRange = new QLabel;
    LabPinRange->setObjectName(QStringLiteral("LabPinRange"));
    LabMeasured = new QLabel;
    LabMeasured->setObjectName(QStringLiteral("LabelMeasured"));
    LabMeasured->setBuddy(TextMeasured);
    auto* inspect = new QPushButton(tr("判断（&J）"));
    inspect->setObjectName(QStringLiteral("ComInspect"));
    inspect->setAutoDefault(false);
    LabActual = new QLabel;
    LabActual->setObjectName(QStringLiteral("LabActual"));
    LabActual->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LabVerdict = new QLabel;
    LabVerdict->setObjectName(QStringLiteral("LabVerdict"));
    QFont verdictFont = LabVerdict->font();
    verdictFont.setBold(true);
    LabVerdict->setFont(verdictFont);

    auto* grid = new QGridLayout(page);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(OptPins);
    kinds->addWidget(OptSpan);
    kinds->addStretch();
    grid->addLayout(kinds, 0, 0, 1, 4);
    grid->addWidget(pinLabel, 1, 0);
    grid->addWidget(TextPin, 1, 1);
    grid->addWidget(LabPinRange, 1, 2, 1, 2);
    grid->addWidget(LabMeasured, 2, 0);
    grid->addWidget(TextMeasured, 2, 1);
    grid->addWidget(inspect, 2, 2);
    grid->addWidget(LabActual, 3, 0, 1, 4);
    grid->addWidget(LabVerdict, 4, 0, 1, 4);
    grid->setColumnStretch(3, 1);
    grid->setRowStretch(5, 1);

    // Only OptPins is connected: the two buttons are exclusive, so checking OptSpan toggles
    // OptPins off and still fires this.
    connect(OptPins, &QRadioButton::toggled, this, [this] { showInspectionKind(); });
    connect(inspect, &QPushButton::clicked, this, [this] { ComInspect_Click(); });
    // Enter in either box runs the inspection just as the button does.
    connect(TextMeasured, &QLineEdit::returnPressed, this, [this] { ComInspect_Click(); });
    connect(TextPin, &QLineEdit::returnPressed, this, [this] { ComInspect_Click(); });
    // Sets the measured caption and the pin box's state for the starting kind.
    showInspectionKind();
    return page;
}

void frminvolute::showInspectionKind()
{
    const bool pins = OptPins->isChecked();
    const bool shaft = calculation_.params.isShaft();
    // The pin diameter matters only for pins; the base tangent check takes none.
    TextPin->setEnabled(pins);
    LabMeasured->setText(pins ? (shaft ? tr("测得的跨棒距 M（&M）") : tr("测得的棒间距 M（&M）"))
                              : tr("测得的公法线长度 W（&M）"));
    // A switch clears the previous result, so no verdict stays under the other kind's caption.
    LabActual->clear();
    LabVerdict->clear();
}

void frminvolute::ComInspect_Click()
{
    const bool pins = OptPins->isChecked();
    // Text is trimmed before parsing; a result that tests false marks its box as refused.
    const auto number = [](QLineEdit* box) { return common::readArgumentNumber(box->text().trimmed().toStdString()); };
    const common::ArgumentNumber measured = number(TextMeasured);
    const common::ArgumentNumber pin = number(TextPin);
    QLineEdit* refusedBox = nullptr;
    QString why;
    // The pin is checked first, and only for pins, so with both boxes empty the pin box is the one
    // named.
    if (pins && !pin) {
        refusedBox = TextPin;
        why = tr("请输入量棒直径");
    } else if (!measured) {
        refusedBox = TextMeasured;
        why = tr("请输入测得的数值");
    }
    // Stays default-made when a box was refused; it is read only after the refusal check.
    InspectionReading reading;
    if (!refusedBox) {
        reading = pins ? InspectOverPins(calculation_, pin.value, measured.value)
                       : InspectBaseTangent(calculation_, measured.value);
        // A refusal from the calculation carries its own message and says whether the pin or the
        // reading caused it.
        if (!reading.inspection) {
            why = QString::fromStdString(reading.error);
            refusedBox = reading.pinRefused ? TextPin : TextMeasured;
        }
    }
    // On any refusal the old result is cleared, the message shown and the offending box selected
    // for retyping.
    if (refusedBox) {
        LabActual->clear();
        LabVerdict->clear();
        tk::message(this, why, tr("注意"), tk::Icon::Warning);
        refusedBox->selectAll();
        refusedBox->setFocus();
        return;
    }
    const Inspection& i = *reading.inspection;
    const auto size = [](double x) { return QString::fromStdString(common::generalForm(common::roundHalfEven(x, 6))); };
    const bool shaft = calculation_.params.isShaft();
    LabActual->setText((shaft ? tr("实际齿厚 %1 mm (允许 %2 至 %3 mm)") : tr("实际齿槽宽 %1 mm (允许 %2 至 %3 mm)"))
                           .arg(size(i.actual), size(i.low), size(i.high)));
    const QString margin =
        QString::fromStdString(common::generalForm(common::roundHalfEven(std::fabs(i.marginMicrons), 1)));
    LabVerdict->setText(i.good ? tr("合格: 距较近的极限还有 %1 µm").arg(margin)
                               : tr("不合格: 超出极限 %1 µm").arg(margin));
    // Green for a pass, red for a fail.
    QPalette palette = LabVerdict->palette();
    palette.setColor(QPalette::WindowText, i.good ? QColor(0x00, 0x80, 0x00) : QColor(0xC0, 0x00, 0x00));
    LabVerdict->setPalette(palette);
}

namespace {

// Offers plain text and HTML together so the pasting program can take the form it accepts; the
// clipboard takes ownership of the mime data.
void putOnClipboard(const std::string& text, const std::string& html)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setHtml(QString::fromStdString(html));
    QGuiApplication::clipboard()->setMimeData(data);
}

}  // namespace

// The whole result goes as plain text, but the HTML form holds only the table with the
// designation.
void frminvolute::copyAll()
{
    putOnClipboard(ResultText(calculation_),
                   DataTableHtml(DataTable(calculation_), FormatDesignation(calculation_.params)));
}

void frminvolute::copyTable()
{
    const std::vector<DataRow> rows = DataTable(calculation_);
    putOnClipboard(DataTableText(rows), DataTableHtml(rows, FormatDesignation(calculation_.params)));
}

// Brings the table's page to the front first, since the table may sit on the hidden tab.
void frminvolute::selectTable()
{
    TabExtra->setCurrentWidget(TableData->parentWidget());
    TableData->setFocus();
    TableData->selectAll();
}

void frminvolute::CommCsv_Click()
{
    tk::FileDialog dialog;
    dialog.filter = tr("CSV 文件 (*.csv);;DXF 文件 (*.dxf);;SVG 文件 (*.svg)");
    dialog.defaultSuffix = QStringLiteral("csv");
    const std::string& folder = main_.options().resultsFolder;
    // Without a results folder the dialog chooses its own starting place.
    if (!folder.empty())
        dialog.initialName = QDir(QString::fromStdString(folder)).filePath(tr("花键参数表.csv"));
    const std::optional<QString> name = tk::saveFileName(this, dialog);
    // Cancelling or an empty name writes nothing.
    if (!name || name->isEmpty())
        return;
    // The table goes to CAD as a drawing, to a spreadsheet as CSV: the name's extension says which.
    const std::string path = QFile::encodeName(*name).toStdString();
    const std::vector<DataRow> rows = DataTable(calculation_);
    // Any other kind, including an unknown extension or none, is written as CSV; for example
    // data.txt gets CSV text.
    const drawing::FileKind kind = drawing::fileKindOf(path);
    bool written = false;
    if (kind == drawing::FileKind::Dxf || kind == drawing::FileKind::Svg) {
        const drawing::Drawing table = DataTableDrawing(rows, FormatDesignation(calculation_.params));
        written = kind == drawing::FileKind::Dxf ? drawing::writeDxf(table, path) : drawing::writeSvg(table, path);
    } else {
        // CSV goes through an atomic write; the DXF and SVG writers report their own success.
        written = common::writeFileAtomically(path, DataTableCsv(rows));
    }
    // Each of the three writers' failures gets the same message naming the chosen file.
    if (!written)
        tk::message(this, tr("无法写入文件 %1").arg(*name), tr("注意"), tk::Icon::Warning);
}

void frminvolute::ComInputDDb_Click()
{
    const std::optional<QString> reply = tk::prompt(this, tr("请输入量棒直径"), tr("输入参数"), QString());
    // Cancel or empty text leaves everything as it is.
    if (!reply || reply->isEmpty())
        return;
    const PinReading pin = readPin(reply->toStdString());
    // Text read as no pin is dropped without a word; only a pin out of range is reported.
    if (pin.kind == PinReading::NoPin)
        return;
    if (pin.kind == PinReading::OutOfRange) {
        tk::message(this, QString::fromStdString(pinRangeMessage()), tr("注意"), tk::Icon::Warning);
        return;
    }
    // Stored in the main form's parameters so the job keeps it, and in calculation_ so this form
    // shows it.
    main_.parameters.DDb = pin.value;
    ChangePin(calculation_, pin.value);
    showValues();
    // The job is marked changed only after a pin is accepted.
    main_.markJobChanged();
}

void frminvolute::CommSave_Click()
{
    tk::FileDialog dialog;
    dialog.filter = QStringLiteral("Text_files(*.txt)");
    // Repeated saves start from the last name chosen here.
    dialog.initialName = lastName_;
    // The folder of 选项, until a name is chosen here.
    if (lastName_.isEmpty() && !main_.options().resultsFolder.empty())
        dialog.initialName = QDir(QString::fromStdString(main_.options().resultsFolder)).path() + QLatin1Char('/');
    // The name chosen is not the file written (".txt" is appended), so the dialog's own
    // question about replacing the chosen file would be about the wrong file.
    dialog.confirmOverwrite = false;
    const std::optional<QString> name = tk::saveFileName(this, dialog);
    if (!name || name->isEmpty())
        return;  // cancelled: nothing is written
    // Remembered before writing, so the name is offered again even when the save does not succeed.
    lastName_ = *name;
    SaveResults(QFile::encodeName(*name).toStdString(), calculation_,
                main_.options().decimals);  // a failure is not reported
}

void frminvolute::CommProfile_Click()
{
    // Built once on the first click; later clicks only show and raise it.
    if (!profileWindow_) {
        profileWindow_ = new drawing::DrawingWindow(this);
        profileWindow_->setAttribute(Qt::WA_DeleteOnClose);
        // A separate top-level window, although it keeps this form as parent and is deleted with
        // it.
        profileWindow_->setWindowFlag(Qt::Window);
        profileWindow_->setCaption(tr("齿形图"));
        auto* label = new QLabel(tr("齿数(&N)："), profileWindow_);
        auto* teeth = new QSpinBox(profileWindow_);
        teeth->setObjectName(QStringLiteral("TextTeeth"));
        label->setBuddy(teeth);
        const int z = static_cast<int>(calculation_.params.Z);
        // 0 shows the whole-circle text and asks profileDrawing for count 0; for Z = 24 the box
        // runs from 0 to 24.
        teeth->setRange(0, z);
        teeth->setSpecialValueText(tr("整圈"));
        teeth->setValue(0);
        profileWindow_->addControl(label);
        profileWindow_->addControl(teeth);
        const auto update = [this](int count) {
            profileWindow_->setDrawing(profileDrawing(calculation_.params, calculation_.result, count));
        };
        // The window is the connection's context, so the connection ends when the window is
        // deleted.
        connect(teeth, &QSpinBox::valueChanged, profileWindow_, update);
        // Draws the first picture before the window is shown.
        update(0);
        profileWindow_->resize(720, 640);
    }
    profileWindow_->show();
    profileWindow_->raise();
    profileWindow_->activateWindow();
}

void frminvolute::CommExit_Click()
{
    // The reference is taken before unloadForm closes the frame and has the form deleted, so the
    // last call reads no member of this form.
    frmSplinex& main = main_;
    // The main form hears of the closing before the frame goes.
    main.resultClosed(this);
    unloadForm(this);
    main.setSplineEntryEnabled(true);
}

}  // namespace splinex

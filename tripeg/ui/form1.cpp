/*
 * Builds the calculator window as a grid of group boxes: one frame for the two input numbers, a
 * command frame, two class frames with option buttons, a three-wire frame and two plug gauge
 * frames. Every result text box is made through box(), which finds its entry in resultBoxes() and
 * appends the pair to results_, so results_ lists the boxes in the order the constructor asks for
 * them. A click on Command1 passes the two numbers and the checked options to calculate(). On an
 * error every result box is emptied and a warning is shown; otherwise each recorded box gets
 * putText for its entry. Tooltips are attached by object name only after all frames exist.
 */
#include "form1.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <algorithm>
#include <initializer_list>

#include "common/numtext.h"
#include "common/ui/language.h"
#include "common/ui/toolkit.h"
#include "tripeg/resultboxes.h"
#include "tripeg/threadcalc.h"
#include "tripeg/ui/patternbox.h"

namespace tripeg {
namespace {

// Serves as both the window title and the title of the warning box, so the two always read the
// same.
QString caption() { return Form1::tr("Tripeg参数及三针测量值"); }
// Shared by the input boxes, result boxes and zero labels so that the columns of different frames
// line up.
constexpr int kBoxWidth = 76;

QFont frameFont(const char* family)
{
    QFont font(QString::fromUtf8(family));
    font.setPointSizeF(10.5);
    return font;
}

// Every frame caption goes through tr, and the font family defaults to the one most frames use.
QGroupBox* frame(const char* name, const char* caption, const char* family = "宋体")
{
    auto* box = new QGroupBox(Form1::tr(caption));
    box->setObjectName(QString::fromUtf8(name));
    box->setFont(frameFont(family));
    return box;
}

QLabel* label(const char* name, const char* caption)
{
    auto* l = new QLabel(Form1::tr(caption));
    l->setObjectName(QString::fromUtf8(name));
    return l;
}

// The fixed "0" that stands in the place of a deviation that is always zero.
QLabel* zeroLabel(const char* name)
{
    auto* l = label(name, "0");
    l->setAlignment(Qt::AlignCenter);
    l->setFixedWidth(kBoxWidth);
    return l;
}

// The caption is a tolerance class code and is set as it stands, without tr.
QRadioButton* option(const char* name, const char* caption)
{
    auto* button = new QRadioButton(QString::fromUtf8(caption));
    button->setObjectName(QString::fromUtf8(name));
    return button;
}

// The horizontal line between two rows of sizes.
QFrame* separator()
{
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// Which box of a row holds which number, as tooltips: the frames carry no column headings.
constexpr std::pair<const char*, const char*> kToolTips[] = {
    {"txtmad1", QT_TRANSLATE_NOOP("tripeg::Form1", "大径 (mm)")},
    {"txtMad3", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"txtMad4", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtPat1", QT_TRANSLATE_NOOP("tripeg::Form1", "中径 (mm)")},
    {"txtPat3", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"txtPat4", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtinst1", QT_TRANSLATE_NOOP("tripeg::Form1", "中径 (mm)")},
    {"txtinst4", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"Label1", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtins1", QT_TRANSLATE_NOOP("tripeg::Form1", "小径 (mm)")},
    {"txtins4", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"Label2", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtPD1", QT_TRANSLATE_NOOP("tripeg::Form1", "量针直径 (mm)")},
    {"txtPiD", QT_TRANSLATE_NOOP("tripeg::Form1", "M值 (mm)")},
    {"txtPiD2", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"txtPiD1", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtpd0", QT_TRANSLATE_NOOP("tripeg::Form1", "量针直径 (mm)")},
    {"txtPD5", QT_TRANSLATE_NOOP("tripeg::Form1", "M值 (mm)")},
    {"txtPD6", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"txtPD7", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtText1", QT_TRANSLATE_NOOP("tripeg::Form1", "中径 (mm)")},
    {"Label4", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"txtText2", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtPD3", QT_TRANSLATE_NOOP("tripeg::Form1", "量针直径 (mm)")},
    {"txtPID3", QT_TRANSLATE_NOOP("tripeg::Form1", "M值 (mm)")},
    {"txtText3", QT_TRANSLATE_NOOP("tripeg::Form1", "中径 (mm)")},
    {"Label10", QT_TRANSLATE_NOOP("tripeg::Form1", "上偏差 (mm)")},
    {"txtText4", QT_TRANSLATE_NOOP("tripeg::Form1", "下偏差 (mm)")},
    {"txtPD4", QT_TRANSLATE_NOOP("tripeg::Form1", "量针直径 (mm)")},
    {"txtPID4", QT_TRANSLATE_NOOP("tripeg::Form1", "M值 (mm)")},
};

// Fills one row from column 0 rightwards in list order; for example, four cells take columns 0 to
// 3.
void addRow(QGridLayout* grid, int row, std::initializer_list<QWidget*> cells)
{
    int column = 0;
    for (QWidget* cell : cells)
        grid->addWidget(cell, row, column++);
}

double valueOf(const QLineEdit* box) { return common::readNumber(box->text().toStdString()); }

}  // namespace

// Each call makes a new box and appends it to results_, so the order of calls here is the order in
// which Command1_Click fills and clearResults empties the boxes. The name must exist in
// resultBoxes(); only debug builds check this.
PatternBox* Form1::box(const char* name)
{
    const auto boxes = resultBoxes();
    const auto it =
        std::find_if(boxes.begin(), boxes.end(), [&](const ResultBox& b) { return std::string_view(b.name) == name; });
    Q_ASSERT(it != boxes.end());
    auto* edit = new PatternBox(QString::fromUtf8(name), it->pattern);
    edit->setFixedWidth(kBoxWidth);
    results_.emplace_back(&*it, edit);
    return edit;
}

QGroupBox* Form1::inputFrame()
{
    // Unlike the other frames, this one uses its own font family.
    auto* f = frame("Fra1", QT_TRANSLATE_NOOP("tripeg::Form1", "输入螺纹尺寸"), "新宋体");
    auto* grid = new QGridLayout(f);
    txtMD = new QLineEdit;
    txtMD->setObjectName(QStringLiteral("txtMD"));
    TXTTP = new QLineEdit;
    TXTTP->setObjectName(QStringLiteral("TXTTP"));
    for (QLineEdit* edit : {txtMD, TXTTP})
        edit->setFixedWidth(kBoxWidth);
    auto* lblMD = label("lblMD", QT_TRANSLATE_NOOP("tripeg::Form1", "公称直径"));
    auto* LBLTP = label("LBLTP", QT_TRANSLATE_NOOP("tripeg::Form1", "螺距"));
    // The buddy lets the label's shortcut move the focus into its box.
    lblMD->setBuddy(txtMD);
    LBLTP->setBuddy(TXTTP);
    addRow(grid, 0, {lblMD, txtMD, LBLTP, TXTTP});
    // The empty column after the four cells takes the spare width, which keeps the cells packed to
    // the left.
    grid->setColumnStretch(4, 1);
    return f;
}

QGroupBox* Form1::commandFrame()
{
    auto* f = frame("Fra6", QT_TRANSLATE_NOOP("tripeg::Form1", "命令"));
    auto* row = new QHBoxLayout(f);
    Command1 = new QPushButton(tr("计 算"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(tr("结 束"));
    Command2->setObjectName(QStringLiteral("Command2"));
    // A focused button takes Enter itself, as on the desktop; anywhere else Enter means "计 算".
    Command1->setDefault(true);
    // Auto-default on both buttons lets whichever has the focus act on Enter.
    for (QPushButton* b : {Command1, Command2}) {
        b->setAutoDefault(true);
        row->addWidget(b);
    }
    return f;
}

QGroupBox* Form1::classFrame(const char* name, const char* caption, std::initializer_list<QRadioButton*> options,
                             std::initializer_list<QWidget*> firstRow, std::initializer_list<QWidget*> secondRow)
{
    auto* f = frame(name, caption);
    auto* grid = new QGridLayout(f);
    auto* row = new QHBoxLayout;
    for (QRadioButton* b : options)
        row->addWidget(b);
    row->addStretch();
    (*options.begin())->setChecked(true);
    // Spans four columns, the width of the four-cell rows that addRow puts below; the separator
    // spans the same width.
    grid->addLayout(row, 0, 0, 1, 4);
    addRow(grid, 1, firstRow);
    grid->addWidget(separator(), 2, 0, 1, 4);
    addRow(grid, 3, secondRow);
    return f;
}

QGroupBox* Form1::wireFrame()
{
    auto* f = frame("Fra5", QT_TRANSLATE_NOOP("tripeg::Form1", "外螺纹三针测量M值"));
    auto* grid = new QGridLayout(f);
    addRow(grid, 0,
           {label("lblPD1", QT_TRANSLATE_NOOP("tripeg::Form1", "优先选用三针")), box("txtPD1"),
            label("lblPiD", QT_TRANSLATE_NOOP("tripeg::Form1", "M值")), box("txtPiD"), box("txtPiD2"), box("txtPiD1")});
    addRow(grid, 1,
           {label("Label11", QT_TRANSLATE_NOOP("tripeg::Form1", "其次选用三针")), box("txtpd0"),
            label("Label12", QT_TRANSLATE_NOOP("tripeg::Form1", "M值")), box("txtPD5"), box("txtPD6"), box("txtPD7")});
    // Column 2 holds the M labels and gets a minimum width; column 6, after the six cells, takes
    // the spare width.
    grid->setColumnMinimumWidth(2, 40);
    grid->setColumnStretch(6, 1);
    return f;
}

// names[2] becomes the fixed "0" label, so a gauge's first row reads pitch diameter, its value
// box, a zero and the other deviation box.
QGroupBox* Form1::gaugeFrame(const char* frameName, const char* caption, const char* const (&names)[8])
{
    auto* f = frame(frameName, caption);
    auto* grid = new QGridLayout(f);
    addRow(grid, 0,
           {label(names[0], QT_TRANSLATE_NOOP("tripeg::Form1", "中径")), box(names[1]), zeroLabel(names[2]),
            box(names[3])});
    addRow(grid, 1,
           {label(names[4], QT_TRANSLATE_NOOP("tripeg::Form1", "三针尺寸")), box(names[5]),
            label(names[6], QT_TRANSLATE_NOOP("tripeg::Form1", "M值")), box(names[7])});
    return f;
}

// The fixed-size hint goes together with SetFixedSize below, so the window cannot be resized.
Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption());

    auto* layout = new QGridLayout(this);
    layout->addWidget(inputFrame(), 0, 0);
    layout->addWidget(commandFrame(), 0, 1);
    // The option frames are built in reading order, left then right, so the rows of results_
    // follow the layout from top to bottom.
    Op1 = option("Op1", "6f");
    Op2 = option("Op2", "6g");
    Op3 = option("Op3", "6h");
    layout->addWidget(classFrame("Fra3", QT_TRANSLATE_NOOP("tripeg::Form1", "外螺纹参数"), {Op1, Op2, Op3},
                                 {label("lblMad", QT_TRANSLATE_NOOP("tripeg::Form1", "大径")), box("txtmad1"),
                                  box("txtMad3"), box("txtMad4")},
                                 {label("lblPat", QT_TRANSLATE_NOOP("tripeg::Form1", "中径")), box("txtPat1"),
                                  box("txtPat3"), box("txtPat4")}),
                      1, 0);
    Op4 = option("Op4", "5H");
    Op5 = option("Op5", "6H");
    Op6 = option("Op6", "7H");
    layout->addWidget(classFrame("fra4", QT_TRANSLATE_NOOP("tripeg::Form1", "内螺纹参数"), {Op4, Op5, Op6},
                                 {label("lblinst", QT_TRANSLATE_NOOP("tripeg::Form1", "中径")), box("txtinst1"),
                                  box("txtinst4"), zeroLabel("Label1")},
                                 {label("lblins", QT_TRANSLATE_NOOP("tripeg::Form1", "小径")), box("txtins1"),
                                  box("txtins4"), zeroLabel("Label2")}),
                      1, 1);
    layout->addWidget(wireFrame(), 2, 0, 1, 2);
    layout->addWidget(gaugeFrame("txtPD2", QT_TRANSLATE_NOOP("tripeg::Form1", "通塞规参数"),
                                 {"Label3", "txtText1", "Label4", "txtText2", "Label5", "txtPD3", "Label6", "txtPID3"}),
                      3, 0);
    layout->addWidget(
        gaugeFrame("Frame2", QT_TRANSLATE_NOOP("tripeg::Form1", "止塞规参数"),
                   {"Label9", "txtText3", "Label10", "txtText4", "Label7", "txtPD4", "Label8", "txtPID4"}),
        3, 1);
    layout->setMenuBar(tk::helpMenuBar(this));
    // The window takes exactly the layout's size hint, including the help menu bar set just above.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Every name here must belong to a widget made above, because the widget findChild returns is
    // used without a check. Some entries are the fixed "0" labels, whose tooltip names the
    // deviation that the zero stands for.
    for (const auto& [name, text] : kToolTips)
        findChild<QWidget*>(QString::fromUtf8(name))->setToolTip(tr(text));

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Command2_Click(); });

    // The size must be final before centring, since rect() gives the offset from the screen
    // centre.
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// Only keys that the focused child leaves unhandled reach this handler, so a focused button still
// takes Enter itself.
void Form1::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: Command1->click(); break;
    case Qt::Key_Escape: Command2->click(); break;
    default: QWidget::keyPressEvent(event);
    }
}

// Empties the boxes only; results_ itself stays, so the next calculation fills the same boxes.
void Form1::clearResults()
{
    for (const auto& [result, edit] : results_)
        edit->clear();
}

void Form1::Command1_Click()
{
    // Both numbers pass through toSingle before they reach calculate().
    ThreadInput input;
    input.d = toSingle(valueOf(txtMD));
    input.P = toSingle(valueOf(TXTTP));
    // Only Op1 and Op2 are tested; with neither checked the class falls through to 6h, so Op3 is
    // never read. The internal class below works the same way with Op6.
    input.external = Op1->isChecked()   ? ExternalClass::Class6f
                     : Op2->isChecked() ? ExternalClass::Class6g
                                        : ExternalClass::Class6h;
    input.internal = Op4->isChecked()   ? InternalClass::Class5H
                     : Op5->isChecked() ? InternalClass::Class6H
                                        : InternalClass::Class7H;
    const ThreadResult result = calculate(input);
    if (result.error != ThreadError::None) {
        // Sizes of an earlier thread must not stand beside the numbers that were refused.
        clearResults();
        tk::message(this, QString::fromStdString(errorMessage(result.error)), caption(), tk::Icon::Warning);
        return;
    }
    // put rather than setText, so each value appears in its box's pattern even when the box
    // already holds the same text.
    for (const auto& [resultBox, edit] : results_)
        edit->put(QString::fromStdString(putText(*resultBox, result)));
}

// Also reached from Escape through keyPressEvent.
void Form1::Command2_Click() { close(); }

}  // namespace tripeg

/*
 * Builds the key check window and runs its one action. The button, or Enter in any box, reads the
 * seven boxes, passes them to checkBearingStress and shows either the stress or a warning.
 * showComparison then colours the shown stress against the allowed one. The tests find the
 * controls by their object names, Text1 to Text9 and Command1.
 */
#include "form1.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "common/numtext.h"
#include "common/ui/language.h"
#include "common/ui/toolkit.h"
#include "keybear/bearingstress.h"

namespace keybear {
namespace {

// Goes through Form1::tr, so the window title and every warning caption follow the installed
// translation.
QString caption() { return Form1::tr("键校核"); }

QFont captionFont()
{
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(9.75);
    return font;
}

// Reads a box with common::readNumber; the form tests show that text such as abc becomes 0 and is
// then refused as a zero would be.
double valueOf(const QLineEdit* box) { return common::readNumber(box->text().toStdString()); }

}  // namespace

QLineEdit* Form1::addEntry(QGridLayout* grid, int row, const char* labelName, const QString& caption,
                           const char* boxName)
{
    auto* label = new QLabel(caption);
    label->setObjectName(QString::fromUtf8(labelName));
    label->setFont(captionFont());
    auto* box = new QLineEdit;
    box->setObjectName(QString::fromUtf8(boxName));
    box->setFixedWidth(130);
    // Qt takes a buddy label's text as its box's accessible name, which gives each input box the
    // name the accessibility test looks for.
    label->setBuddy(box);
    grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

Form1::Form1(QWidget* parent) : QWidget(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(caption());

    auto* frame1 = new QGroupBox(tr("请输入"));
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* entries = new QGridLayout(frame1);
    entries->setHorizontalSpacing(12);
    Text1 = addEntry(entries, 0, "Label1", tr("功率(KW)"), "Text1");
    Text2 = addEntry(entries, 1, "Label2", tr("转速(r/min)"), "Text2");
    Text4 = addEntry(entries, 2, "Label5", tr("轴径(mm)"), "Text4");
    Text3 = addEntry(entries, 3, "Label3", tr("A型1，B型2，C型3"), "Text3");
    Text5 = addEntry(entries, 4, "Label6", tr("键宽b(mm)"), "Text5");
    Text6 = addEntry(entries, 5, "Label7", tr("键高h(mm)"), "Text6");
    Text7 = addEntry(entries, 6, "Label8", tr("键长L(mm)"), "Text7");
    Text9 = addEntry(entries, 7, "Label10", tr("许用挤压应力(MPa)"), "Text9");
    auto* label4 = new QLabel;
    label4->setObjectName(QStringLiteral("Label4"));
    entries->addWidget(label4, 8, 0, 1, 2);

    auto* frame2 = new QGroupBox(tr("校核强度"));
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* check = new QGridLayout(frame2);
    check->setHorizontalSpacing(12);
    Command1 = new QPushButton(tr("计算挤压应力"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setFont(captionFont());
    // Enter is handled by keyPressEvent for the whole window, not by default-button behaviour.
    Command1->setAutoDefault(false);
    check->addWidget(Command1, 0, 0, 1, 2);
    Text8 = addEntry(check, 1, "Label9", tr("挤压应力为(MPa)"), "Text8");
    Text8->setReadOnly(true);

    auto* layout = new QVBoxLayout(this);
    layout->setMenuBar(tk::helpMenuBar(this));
    layout->addWidget(frame1);
    layout->addWidget(frame2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    // adjustSize gives rect() its final size first, so the centring on the screen's available area
    // uses that size; without a screen, the window keeps its default position.
    adjustSize();
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // Enter in any box presses the button, as in a dialog with a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

void Form1::Command1_Click()
{
    // The boxes are read in the field order of KeyCheckInput, which is why Text4 (d) comes before
    // Text3 (form).
    const KeyCheckInput input{valueOf(Text1), valueOf(Text2), valueOf(Text4), valueOf(Text3),
                              valueOf(Text5), valueOf(Text6), valueOf(Text7)};
    const KeyCheckResult result = checkBearingStress(input);
    if (result.error != KeyCheckError::None) {
        // Clearing before showComparison matters: with the result box empty, it drops any red or
        // green left from an earlier result before the warning appears.
        Text8->clear();
        showComparison();
        tk::message(this, QString::fromStdString(errorMessage(result.error)), caption(), tk::Icon::Warning);
        return;
    }
    Text8->setText(QString::fromStdString(stressText(result.stress)));
    showComparison();
}

void Form1::showComparison()
{
    // The allowed stress is the user's own yardstick: the calculation does not read it, the
    // result only shows how it compares, red when the key is stressed beyond it.
    const double allowed = valueOf(Text9);
    QPalette palette;  // no role of its own: the usual colours
    QString tip;
    // A comparison needs both a shown result and a positive allowed stress; an empty, zero,
    // negative or unreadable allowed value leaves the plain palette.
    if (!Text8->text().isEmpty() && allowed > 0) {
        // Compared as shown, so that typing the shown stress as the allowed one is not "beyond".
        const bool exceeds = valueOf(Text8) > allowed;
        palette.setColor(QPalette::Text, exceeds ? QColor(0xC0, 0x00, 0x00) : QColor(0x00, 0x80, 0x00));
        if (exceeds)
            tip = tr("超过许用挤压应力");
    }
    // A fresh palette and tip are set on every call, so a colour or tip from the previous result
    // never stays behind.
    Text8->setPalette(palette);
    Text8->setToolTip(tip);
}

}  // namespace keybear

/*
 * Builds the form where one shaft or hub spline is entered beside its picture, and turns what the
 * user types, pastes or reads from a designation into a ParameterEntry. Each number box gets a
 * FilterKey, which drops keys outside its allowed characters and sends Enter to the OK handler.
 * The designation box, a pasted job text and a pasted designation all end in setEntry, which
 * writes the controls as if the user had typed them. Commandok_Click gathers the controls into an
 * entry and lets checkEntry accept or refuse it. On acceptance it stores the parameters in the
 * main window, unloads this form and asks the main window for the result form; cancelling unloads
 * the form and enables spline entry again.
 */
#include "frmparameter.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "childwindow.h"
#include "common/argnumber.h"
#include "common/ui/toolkit.h"
#include "frmsplinex.h"
#include "pictures.h"
#include "splinex/designation.h"
#include "splinex/jobfile.h"

namespace splinex {
namespace {

QString warningCaption() { return frmparameter::tr("注意"); }

// Object names are given as UTF-8 C strings and pass through here.
QString utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// Parented to the box, the filter lives and dies with it, so the bare `new FilterKey` calls in the
// constructor need no delete.
FilterKey::FilterKey(QLineEdit* box, const QString& allowed, std::function<void()> enter)
    : QObject(box), box_(box), allowed_(allowed), enter_(std::move(enter))
{
    box->installEventFilter(this);
    // Text that arrives other than by typed keys (an input method, a drop) would pass the
    // filter by; neither has a place in a number box.
    box->setAttribute(Qt::WA_InputMethodEnabled, false);
    box->setAcceptDrops(false);
}

// Returning true swallows the key; returning false lets the line edit handle it. Only key presses
// aimed at its own box are judged.
bool FilterKey::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != box_ || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    switch (key->key()) {
    case Qt::Key_Backspace: return false;
    // Delete deletes like Backspace; an X11 keyboard sends it with the DEL character as its
    // text, which must not be taken for a typed character and dropped.
    case Qt::Key_Delete: return false;
    case Qt::Key_Return:
    // Enter is consumed after running the callback, so the box does nothing more with it.
    case Qt::Key_Enter: enter_(); return true;
    case Qt::Key_Escape:
        // Selecting everything first makes del() remove the whole text instead of one character.
        box_->selectAll();
        box_->del();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return false;  // moving between the boxes is not typing
    default: break;
    }
    // A Ctrl+letter combination types the letter's control character, whatever text the
    // platform reports for it: no digit, so it is dropped (Ctrl+V pastes nothing).
    if ((key->modifiers() & Qt::ControlModifier) && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
        return true;
    const QString text = key->text();
    if (text.isEmpty())
        return false;  // arrows, Home and the like move, they type nothing
    // One foreign character drops the whole key. With digits only, a '.' typed into the teeth box
    // is dropped; with "0123456789." the module box accepts each key of "2.5".
    for (const QChar c : text)
        if (!allowed_.contains(c))
            return true;
    return false;
}

// One row of the entry frame: the caption label, then the box or list it names.
template <class Entry>
Entry* frmparameter::addEntry(QGridLayout* grid, int row, const char* labelName, const char* caption,
                              const char* entryName, const char* tooltip)
{
    // The label's object name, for example "Labm(0)", is what the constructor later finds with
    // findChild to give it a tooltip.
    auto* label = new QLabel(tr(caption));
    label->setObjectName(utf8(labelName));
    auto* entry = new Entry;
    entry->setObjectName(utf8(entryName));
    if (tooltip)
        entry->setToolTip(tr(tooltip));
    // A fixed width keeps every entry of column 1 aligned, whatever its kind.
    entry->setFixedWidth(120);
    label->setBuddy(entry);
    grid->addWidget(label, row, 0);
    grid->addWidget(entry, row, 1);
    return entry;
}

frmparameter::frmparameter(frmSplinex& main, std::uint8_t styles, QWidget* parent)
    : QWidget(parent), main_(main), styles_(styles)
{
    setObjectName(QStringLiteral("frmparameter"));
    // Any styles value other than kShaft builds the hub variant.
    const bool shaft = styles == kShaft;

    auto* picture = new SplinePicture(shaft);
    picture->setObjectName(QStringLiteral("Picture1"));

    FrameGB = new QFrame;
    FrameGB->setObjectName(QStringLiteral("FrameGB"));
    FrameGB->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* grid = new QGridLayout(FrameGB);
    grid->setVerticalSpacing(12);
    grid->setHorizontalSpacing(14);
    // Rows 0 to 6 fix the entry order; the designation label and button take row 7 and its box
    // spans row 8. The captions are only marked for extraction here, and addEntry translates them
    // with tr.
    TextZ = addEntry<QLineEdit>(grid, 0, "Labz(0)", QT_TRANSLATE_NOOP("splinex::frmparameter", "齿    数"), "TextZ",
                                QT_TRANSLATE_NOOP("splinex::frmparameter", "请输入花键齿数"));
    TextM = addEntry<QLineEdit>(grid, 1, "Labm(0)", QT_TRANSLATE_NOOP("splinex::frmparameter", "模    数"), "TextM",
                                QT_TRANSLATE_NOOP("splinex::frmparameter", "请输入花键的模数"));
    Comboa = addEntry<QComboBox>(grid, 2, "Laba", QT_TRANSLATE_NOOP("splinex::frmparameter", "压 力 角"), "Comboa",
                                 QT_TRANSLATE_NOOP("splinex::frmparameter", "请选择压力角"));
    ComboG = addEntry<QComboBox>(grid, 3, "Labg(0)", QT_TRANSLATE_NOOP("splinex::frmparameter", "公差等级"), "ComboG",
                                 QT_TRANSLATE_NOOP("splinex::frmparameter", "请选择公差等级"));
    ComboT = addEntry<QComboBox>(grid, 4, "Labt(0)", QT_TRANSLATE_NOOP("splinex::frmparameter", "公    差"), "ComboT",
                                 nullptr);
    TextL = addEntry<QLineEdit>(grid, 5, "Labl(0)", QT_TRANSLATE_NOOP("splinex::frmparameter", "配合长度"), "TextL",
                                QT_TRANSLATE_NOOP("splinex::frmparameter", "花键完整长度"));
    TextDDb = addEntry<QLineEdit>(grid, 6, "LabDb(0)", QT_TRANSLATE_NOOP("splinex::frmparameter", "量棒直径"),
                                  "TextDDb", nullptr);
    // A designation typed or pasted fills the entries above it.
    auto* markLabel = new QLabel(tr("花键标记（&D）"));
    markLabel->setObjectName(QStringLiteral("LabMark"));
    TextMark = new QLineEdit;
    TextMark->setObjectName(QStringLiteral("TextMark"));
    TextMark->setPlaceholderText(shaft ? tr("如 EXT 24z×2.5m×30R×5h GB/T 3478.1")
                                       : tr("如 INT 24z×2.5m×30R×5H GB/T 3478.1"));
    TextMark->setToolTip(tr("输入或粘贴花键标记, 按回车或“按标记填入”填写上面的参数"));
    markLabel->setBuddy(TextMark);
    // Wide enough for a whole designation with the standard's number.
    TextMark->setMinimumWidth(
        TextMark->fontMetrics().horizontalAdvance(QStringLiteral("INT 100z×2.5m×37.5R×7js GB/T 3478.1")) + 16);
    CommandMark = new QPushButton(tr("按标记填入"));
    CommandMark->setObjectName(QStringLiteral("CommandMark"));
    // Without auto-default, Enter in a box never presses a button by itself; Enter is handled by
    // FilterKey or by returnPressed instead.
    CommandMark->setAutoDefault(false);
    grid->addWidget(markLabel, 7, 0);
    grid->addWidget(CommandMark, 7, 1);
    grid->addWidget(TextMark, 8, 0, 1, 2);
    // These lookups rely on the label names passed to addEntry above.
    FrameGB->findChild<QLabel*>(QStringLiteral("Labm(0)"))->setToolTip(tr("花键的模数"));
    FrameGB->findChild<QLabel*>(QStringLiteral("Labt(0)"))->setToolTip(tr("请选择公差"));
    FrameGB->findChild<QLabel*>(QStringLiteral("LabDb(0)"))->setToolTip(tr("请输入自定量棒直径"));

    Commandok = new QPushButton(tr("确定"));
    Commandok->setObjectName(QStringLiteral("Commandok"));
    Commandno = new QPushButton(tr("取消"));
    Commandno->setObjectName(QStringLiteral("Commandno"));
    for (QPushButton* button : {Commandok, Commandno})
        button->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(Commandok);
    buttons->addWidget(Commandno);
    auto* right = new QVBoxLayout;
    right->addWidget(FrameGB);
    right->addStretch();
    right->addLayout(buttons);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(picture, 1);
    layout->addLayout(right, 1);
    // A fixed size constraint makes the form exactly as large as its layout needs.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Only one spline is entered or shown at a time.
    main_.setSplineEntryEnabled(false);

    FrameGB->setVisible(true);
    // The index of the chosen item is what ParameterEntry.angle holds, and setEntry writes it back
    // the same way.
    Comboa->addItems({QStringLiteral("30°"), QStringLiteral("37.5°"), QStringLiteral("45°")});
    Comboa->setCurrentIndex(0);
    // Grades 4 to 7 sit at indexes 0 to 3, so index = grade − 4, the same conversion pasteText
    // applies to a job's G.
    ComboG->addItems({QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7")});
    if (shaft) {
        // The shaft default is index 3, class "h", with index 2, grade 6. The hub has only "H" and
        // defaults to index 3, grade 7.
        ComboT->addItems({QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f"), QStringLiteral("h"),
                          QStringLiteral("js"), QStringLiteral("k")});
        ComboT->setCurrentIndex(3);
        ComboG->setCurrentIndex(2);
    } else {
        ComboT->addItem(QStringLiteral("H"));
        ComboT->setCurrentIndex(0);
        ComboG->setCurrentIndex(3);
    }

    // The teeth box takes digits only; the module and length boxes also take a decimal point.
    // Enter in any of them acts as OK.
    const auto ok = [this] { Commandok_Click(); };
    new FilterKey(TextZ, QStringLiteral("0123456789"), ok);
    new FilterKey(TextM, QStringLiteral("0123456789."), ok);
    new FilterKey(TextL, QStringLiteral("0123456789."), ok);

    connect(Commandok, &QPushButton::clicked, this, [this] { Commandok_Click(); });
    connect(Commandno, &QPushButton::clicked, this, [this] { Commandno_Click(); });
    connect(CommandMark, &QPushButton::clicked, this, [this] { CommandMark_Click(); });
    // Enter in the designation box fills from it, just like the button.
    connect(TextMark, &QLineEdit::returnPressed, this, [this] { CommandMark_Click(); });
}

bool frmparameter::fillFromDesignation(const std::string& text, bool focusMarkOnRefusal)
{
    // why starts as the parser's error. A designation that parses but is of the other kind gets a
    // message pointing to the other form instead. An empty why lets the entry through.
    const DesignationReading reading = ParseDesignation(text);
    QString why = QString::fromStdString(reading.error);
    if (reading.parsed && reading.parsed->entry.styles != styles_)
        why = styles_ == kShaft ? tr("这是内花键 (INT) 的标记, 请在花键孔参数输入窗口中填入")
                                : tr("这是外花键 (EXT) 的标记, 请在花键轴参数输入窗口中填入");
    if (!why.isEmpty()) {
        tk::message(this, why, warningCaption(), tk::Icon::Warning);
        if (focusMarkOnRefusal) {
            TextMark->selectAll();
            TextMark->setFocus();
        }
        return false;
    }
    // The length and the pin are no part of a designation: they stay as typed.
    ParameterEntry entry = reading.parsed->entry;
    entry.textL = TextL->text().toStdString();
    entry.textDDb = TextDDb->text().toStdString();
    setEntry(entry);
    return true;
}

void frmparameter::CommandMark_Click()
{
    // On success the focus moves to the length box, the first entry a designation leaves for the
    // user.
    if (fillFromDesignation(TextMark->text().toStdString(), true)) {
        TextL->selectAll();
        TextL->setFocus();
    }
}

// Tries in order: a job of this form's kind, text for the designation box, a plain number for the
// focused box, a designation by its prefix, and otherwise a refusal. A job of the other kind falls
// through to the later tests.
void frmparameter::pasteText(const QString& pasted)
{
    const std::string text = pasted.trimmed().toStdString();
    // A whole job, as a job file holds it.
    if (const JobReading job = ReadJob(text); job.params && job.params->styles == styles_) {
        ParameterEntry entry;
        entry.styles = styles_;
        entry.textZ = QString::number(job.params->Z).toStdString();
        // With 'g' and 15 significant digits a module of 2.5 reads back as "2.5", not as a long
        // binary expansion.
        entry.textM = QString::number(job.params->m, 'g', 15).toStdString();
        entry.angle = angleIndex(job.params->a);
        entry.grade = job.params->G - 4;
        // A hub keeps class index 0, its only item.
        entry.toleranceClass = styles_ == kShaft ? job.params->T : 0;
        entry.textL = QString::number(static_cast<double>(job.params->l), 'g', 7).toStdString();
        // A zero pin diameter leaves the pin box empty.
        entry.textDDb = job.params->DDb != 0 ? QString::number(job.params->DDb, 'g', 15).toStdString() : "";
        setEntry(entry);
        return;
    }
    // A number, into the focused box (or the designation box takes any text).
    QWidget* focus = QApplication::focusWidget();
    if (focus == TextMark) {
        TextMark->insert(pasted.trimmed());
        return;
    }
    auto* focusedBox = qobject_cast<QLineEdit*>(focus);
    // The box must belong to this form, and the text must read as a number without e, E, + or −.
    // "2.5" is inserted, but "1e3" or "−4" is not, since those could not be typed through the key
    // filter either.
    if (focusedBox && isAncestorOf(focusedBox) && common::readArgumentNumber(text) &&
        text.find_first_of("eE+-") == std::string::npos) {
        focusedBox->insert(QString::fromStdString(text));
        return;
    }
    // A designation: the first line that begins as one.
    if (text.size() >= 3 && (pasted.trimmed().startsWith(QStringLiteral("EXT"), Qt::CaseInsensitive) ||
                             pasted.trimmed().startsWith(QStringLiteral("INT"), Qt::CaseInsensitive))) {
        const std::string firstLine = pasted.trimmed().section(QLatin1Char('\n'), 0, 0).toStdString();
        if (fillFromDesignation(firstLine, false))
            TextMark->setText(QString::fromStdString(firstLine).trimmed());
        return;
    }
    tk::message(this, tr("剪贴板中的内容不是花键标记、花键计算文件或数值, 无法粘贴"), warningCaption(),
                tk::Icon::Warning);
}

void frmparameter::focusFirstBox() { TextZ->setFocus(); }

void frmparameter::setEntry(const ParameterEntry& entry)
{
    TextZ->setText(QString::fromStdString(entry.textZ));
    TextM->setText(QString::fromStdString(entry.textM));
    Comboa->setCurrentIndex(entry.angle);
    ComboG->setCurrentIndex(entry.grade);
    if (styles_ == kShaft)
        ComboT->setCurrentIndex(entry.toleranceClass);
    TextL->setText(QString::fromStdString(entry.textL));
    TextDDb->setText(QString::fromStdString(entry.textDDb));
}

// Maps the box that checkEntry names in a refusal to its control. A value matching no case falls
// back to the teeth box.
QLineEdit* frmparameter::box(EntryBox which) const
{
    switch (which) {
    case EntryBox::TextZ: return TextZ;
    case EntryBox::TextM: return TextM;
    case EntryBox::TextL: return TextL;
    case EntryBox::TextDDb: return TextDDb;
    }
    return TextZ;
}

void frmparameter::Commandok_Click()
{
    ParameterEntry entry;
    entry.styles = styles_;
    entry.textZ = TextZ->text().toStdString();
    entry.textM = TextM->text().toStdString();
    entry.angle = Comboa->currentIndex();
    entry.grade = ComboG->currentIndex();
    // The class index is read for a hub too, where it is always 0.
    entry.toleranceClass = ComboT->currentIndex();
    entry.textL = TextL->text().toStdString();
    entry.textDDb = TextDDb->text().toStdString();

    const EntryCheck check = checkEntry(entry);
    if (check.refusal) {
        tk::message(this, QString::fromStdString(check.refusal->message), warningCaption(), tk::Icon::Warning);
        QLineEdit* refused = box(check.refusal->box);
        if (check.refusal->selectText)
            refused->selectAll();
        refused->setFocus();
        return;
    }
    // The parameters are stored before openResultForm, because the result form computes from
    // main.parameters.
    main_.parameters = *check.accepted;
    frmSplinex& main = main_;
    unloadForm(this);  // deletes this form later; only the main window is used from here
    main.openResultForm();
}

// The local reference keeps the main window usable after unloadForm. Spline entry, disabled when
// this form was built, is enabled again.
void frmparameter::Commandno_Click()
{
    frmSplinex& main = main_;
    unloadForm(this);
    main.setSplineEntryEnabled(true);
}

}  // namespace splinex

#include "form1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <functional>

#include "cogalloc/ui/resultspage.h"
#include "cogalloc/ui/searchrunner.h"
#include "cogalloc/ui/trainpainter.h"
#include "common/numtext.h"
#include "common/ui/app.h"
#include "common/ui/language.h"
#include "common/ui/toolkit.h"

namespace cogalloc {
namespace {

const QString kTitle = QStringLiteral("Cogalloc");
// The button's texts, in the language the program runs in: the button's mode is read back
// from its text.
QString startText() { return Form1::tr("开 始"); }
QString quitText() { return Form1::tr("退 出"); }
QString stopText() { return Form1::tr("停 止"); }

// The last line of a run that was stopped, and of one that filled the report box.
QString stoppedLine() { return Form1::tr("运算已中止，以上是中止前找到的组合。"); }
QString fullLine()
{
    return Form1::tr("报告已满，运算到此停止，其余组合没有列出。请减小总传动比误差或大齿轮波动齿数后再运算。");
}

// How often the caption tells how far a run has got.
constexpr int kProgressIntervalMs = 250;

// Places and sizes were drawn in twips (1/1440 inch), 15 to a pixel.
constexpr double kTwipsPerPixel = 15;
int px(double twips) { return static_cast<int>(std::lround(std::fabs(twips) / kTwipsPerPixel)); }

// W and H are the outer size of the window the form was drawn for: its inner area plus the
// frame of that platform. Taking a fixed frame keeps the arrangement the same under every
// window manager (and where there is none).
constexpr double kFrameWidth = 120, kFrameHeight = 405;
// The inner area opens at the size the form was drawn with, so that even the fourth
// stage's boxes at the bottom of the right-hand column are inside the window.
constexpr double kInitialWidth = 7275, kInitialHeight = 5895;

constexpr double kBoxHeight = 285;
constexpr double kParameterWidth = 855;  // Text1, Text3, Text4, Text5
constexpr double kColumnWidth = 600;     // Text6 to Text13
constexpr double kStageWidth = 360;      // Text14 to Text21
constexpr double kButtonLeft = 240, kButtonWidth = 1095, kButtonHeight = 375;

// How a click on a box changes it.
enum class Click {
    None,
    Percent,     // the reply's value divided by 100, in general form
    Typed,       // the reply as typed
    Total,       // as typed; the tooth deviation becomes 0 so that the total is met exactly
    StageRatio,  // as typed; marks the stage's ratio as the user's own
    Module,      // the reply's value becomes the stage's module; the totals are recomputed
    Centre,      // the same for the centre distance
};

struct BoxDefinition {
    int box;
    const char* initial;
    Click click;
    bool shown;
};

const BoxDefinition kBoxes[] = {
    {1, "0.15", Click::Percent, true},  {3, "1", Click::Typed, true},       {4, "0.03", Click::Percent, true},
    {5, "17", Click::Typed, true},      {6, "", Click::Total, true},        {7, "", Click::Total, false},
    {8, "", Click::Total, false},       {9, "", Click::Total, false},       {10, "", Click::StageRatio, true},
    {11, "", Click::StageRatio, false}, {12, "", Click::StageRatio, false}, {13, "", Click::None, false},
    {14, "", Click::Module, true},      {15, "", Click::Centre, true},      {16, "", Click::Module, false},
    {17, "", Click::Centre, false},     {18, "", Click::Module, false},     {19, "", Click::Centre, false},
    {20, "", Click::Module, false},     {21, "", Click::Centre, false},
};

const BoxDefinition& definitionOf(int box)
{
    for (const BoxDefinition& definition : kBoxes)
        if (definition.box == box)
            return definition;
    return kBoxes[0];
}

// A box that opens its prompt on a click; what is in it changes only through the prompt.
class ClickBox : public QLineEdit {
public:
    ClickBox(QWidget* parent, std::function<void()> onClick) : QLineEdit(parent), onClick_(std::move(onClick))
    {
        setReadOnly(true);
        setAlignment(Qt::AlignCenter);
        // A number longer than the box shows its leading digits.
        connect(this, &QLineEdit::textChanged, this, [this] { setCursorPosition(0); });
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            onClick_();
    }

private:
    std::function<void()> onClick_;
};

// The prompt that puts a run's question to the user.
QString promptText(const Question& question)
{
    switch (question.kind) {
    case Question::Kind::Stages: return Form1::tr("传动级数 n=?(n≤4)");
    case Question::Kind::Ratio: return Form1::tr("总传动比i=?");
    // The module's prompt writes the stage number in column form, leading space included
    // ("第 1级"); the centre distance's writes it plain ("第1级").
    case Question::Kind::Module:
        return Form1::tr("第%1级齿轮模数Mn=?").arg(QString::fromStdString(common::columnForm(question.stage)));
    case Question::Kind::Centre:
        return Form1::tr("第%1级中心距a=?").arg(QString::fromStdString(common::generalForm(question.stage)));
    }
    return {};
}

// A page whose Enter key stays its own instead of starting a run.
class Page : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            event->accept();
        else
            QWidget::keyPressEvent(event);
    }
};

// The tabs take the place of the report box; a click on their free area is theirs, not the
// window's (which would toggle the button).
class Tabs : public QTabWidget {
public:
    using QTabWidget::QTabWidget;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
};

QColor vbColour(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// A small gear for the title bar.
QIcon gearIcon()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(vbColour(0x00404000));
    painter.translate(16, 16);
    for (int i = 0; i < 10; ++i) {
        painter.drawRect(QRectF(-2.5, -15, 5, 6));
        painter.rotate(36);
    }
    painter.drawEllipse(QPointF(0, 0), 11, 11);
    painter.setBrush(vbColour(0x00FFC0C0));
    painter.drawEllipse(QPointF(0, 0), 4, 4);
    return QIcon(pixmap);
}

}  // namespace

Form1::Form1(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(kTitle);
    setWindowIcon(gearIcon());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, vbColour(0x00404000));
    setPalette(palette);

    tabs_ = new Tabs(this);
    tabs_->setObjectName(QStringLiteral("Tabs"));
    tabs_->setDocumentMode(true);
    Text2 = new QPlainTextEdit(tabs_);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAccessibleName(tr("计算结果"));  // it has neither label nor tooltip
    Text2->setReadOnly(true);
    Text2->setUndoRedoEnabled(false);
    // Like every box of the window, the report centres its text, line by line.
    QTextOption centred = Text2->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    Text2->document()->setDefaultTextOption(centred);
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // 黑体 writes Latin letters and digits at one width, which lines up the columns of
    // report lines of one length; where it is missing, a fixed-width Chinese font stands in.
    QFont reportFont;
    reportFont.setFamilies(QStringList{QStringLiteral("黑体"), QStringLiteral("SimHei")} +
                           tk::chineseFixedFontFamilies());
    reportFont.setPointSizeF(9.75);
    Text2->setFont(reportFont);
    QPalette reportPalette = Text2->palette();
    reportPalette.setColor(QPalette::Base, vbColour(0x00800000));
    reportPalette.setColor(QPalette::Text, vbColour(0x00FFC0C0));
    Text2->setPalette(reportPalette);

    tabs_->addTab(Text2, tr("报告"));
    // The pages of the table and the picture are ordinary dialog areas, not the window's
    // dark ground.
    const auto plain = [](QWidget* page) {
        // Each role set anew, so that it counts as the page's own and not the window's.
        const QPalette usual = QApplication::palette();
        QPalette own = page->palette();
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
                                         QPalette::Button, QPalette::ButtonText, QPalette::AlternateBase})
            own.setColor(role, usual.color(role));
        page->setPalette(own);
        page->setAutoFillBackground(true);
    };
    results_ = new ResultsPage(tabs_);
    plain(results_);
    tabs_->addTab(results_, tr("结果表"));
    auto* trainPage = new Page(tabs_);
    plain(trainPage);
    trainView_ = new TrainView(trainPage);
    auto* print = new QPushButton(tr("打印…"), trainPage);
    print->setObjectName(QStringLiteral("PrintTrain"));
    connect(print, &QPushButton::clicked, this, [this] { trainView_->print(); });
    auto* trainLayout = new QVBoxLayout(trainPage);
    trainLayout->setContentsMargins(4, 4, 4, 4);
    trainLayout->addWidget(trainView_, 1);
    trainLayout->addWidget(print, 0, Qt::AlignRight);
    tabs_->addTab(trainPage, tr("传动简图"));
    // The help and language menus sit beside the tabs, where the window's boxes leave room:
    // the boxes keep the places they were drawn at.
    QMenuBar* menus = tk::helpMenuBar(this);
    plain(menus);
    tabs_->setCornerWidget(menus, Qt::TopRightCorner);
    results_->onChosen([this] { showChosenTrain(); });
    // A row opened with a double click or Enter is shown as a picture.
    connect(results_->view(), &QTableView::activated, this, [this] {
        showChosenTrain();
        tabs_->setCurrentIndex(2);
    });

    Command1 = new QPushButton(startText(), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: white; }").arg(vbColour(0x00004040).name()));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

    for (const BoxDefinition& definition : kBoxes) {
        const int box = definition.box;
        auto* edit = new ClickBox(this, [this, box] { Text_Click(box); });
        edit->setObjectName(QStringLiteral("Text%1").arg(box));
        edit->setText(QString::fromUtf8(definition.initial));
        edit->setToolTip(QString::fromStdString(boxTip(box)));
        edit->setVisible(definition.shown);
        Text[static_cast<size_t>(box)] = edit;
    }

    progressTimer_ = new QTimer(this);
    progressTimer_->setInterval(kProgressIntervalMs);
    connect(progressTimer_, &QTimer::timeout, this, [this] {
        showProgress();
        results_->refresh();
    });
    // Esc stops a run wherever the focus is in the window.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, [this] { stopRun(); });

    resize(px(kInitialWidth), px(kInitialHeight));
    layoutControls(true);
    Command1->setFocus();
}

// The search's thread ends (with runner_) before the boxes it reports to go with the widget.
Form1::~Form1() = default;

bool Form1::running() const { return runner_ && !runner_->finished(); }

void Form1::layoutControls(bool loading)
{
    const double W = width() * kTwipsPerPixel + kFrameWidth;
    const double H = height() * kTwipsPerPixel + kFrameHeight;
    tabs_->setGeometry(0, 0, px(W - 1000), px(H - 1000));
    const double buttonTop = std::fabs(H - 900);
    Command1->setGeometry(px(kButtonLeft), px(buttonTop), px(kButtonWidth), px(kButtonHeight));
    const double parameterLeft[] = {1500, 2500, 3500, 4500};
    const int parameterBoxes[] = {1, 3, 4, 5};
    for (size_t i = 0; i < 4; ++i)
        Text[static_cast<size_t>(parameterBoxes[i])]->setGeometry(px(parameterLeft[i]), px(buttonTop),
                                                                  px(kParameterWidth), px(kBoxHeight));
    const double column = std::fabs(W - 850);
    for (int box = 6; box <= 13; ++box) {
        const double top = box == 6 ? (loading ? 500 : 250) : 750 + 500 * (box - 7);
        Text[static_cast<size_t>(box)]->setGeometry(px(column), px(top), px(kColumnWidth), px(kBoxHeight));
    }
    for (int box = 14; box <= 21; ++box) {
        const double left = box % 2 == 0 ? column - 120 : column + 250;
        const double top = 4500 + 300 * ((box - 14) / 2);
        Text[static_cast<size_t>(box)]->setGeometry(px(left), px(top), px(kStageWidth), px(kBoxHeight));
    }
}

void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls(false);
}

void Form1::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Form_Click();
}

void Form1::keyPressEvent(QKeyEvent* event)
{
    // The button is the window's default: Enter presses it.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        Command1->click();
    else
        QWidget::keyPressEvent(event);
}

void Form1::closeEvent(QCloseEvent* event)
{
    // Closing ends a run at once: what it has not shown yet is of no use any more.
    if (running()) {
        runner_.reset();
        progressTimer_->stop();
        setWindowTitle(kTitle);
        Command1->setText(startText());
    }
    QWidget::closeEvent(event);
}

void Form1::Form_Click()
{
    // A run writes into the report and the boxes: no reset under it.
    if (running())
        return;
    if (Command1->text() == startText()) {
        Command1->setText(quitText());
        return;
    }
    Command1->setText(startText());
    train_ = TrainData{};
    for (int box = 6; box <= 13; ++box)
        Text[static_cast<size_t>(box)]->clear();
    Text2->clear();
    results_->start(SearchInput{});
    trainView_->clearTrain();
    for (int box : {7, 8, 9, 11, 12, 13, 16, 17, 18, 19, 20, 21})
        Text[static_cast<size_t>(box)]->hide();
}

void Form1::Text_Click(int box)
{
    const BoxDefinition& definition = definitionOf(box);
    if (definition.click == Click::None)
        return;
    const std::string tip = boxTip(box);
    const QString prompt = definition.box == 1   ? tr("单级传动比误差i%=?")
                           : definition.box == 4 ? QString::fromStdString(tip + "%")
                                                 : QString::fromStdString(tip);
    const std::string reply = tk::prompt(this, prompt, kTitle).value_or(QString()).toStdString();
    const bool positive = definition.click == Click::Module || definition.click == Click::Centre;
    if (const std::string why = replyRefusal(reply, tip, positive); !why.empty()) {
        tk::message(this, QString::fromStdString(why), kTitle, tk::Icon::Warning);
        return;
    }
    QLineEdit* edit = Text[static_cast<size_t>(box)];
    const double value = common::readNumber(reply);
    switch (definition.click) {
    case Click::Percent: edit->setText(QString::fromStdString(common::generalForm(value / 100))); break;
    case Click::Total:
        edit->setText(QString::fromStdString(reply));
        Text[3]->setText(QStringLiteral("0"));
        break;
    case Click::StageRatio:
        edit->setText(QString::fromStdString(reply));
        train_.ownRatio(box - 9) = true;
        break;
    case Click::Module:
    case Click::Centre: {
        const int k = (box - 12) / 2;
        (definition.click == Click::Module ? train_.module(k) : train_.centre(k)) = value;
        edit->setText(QString::fromStdString(common::generalForm(value)));
        for (int total = 6; total <= 9; ++total)
            Text[static_cast<size_t>(total)]->clear();
        break;
    }
    default: edit->setText(QString::fromStdString(reply)); break;
    }
}

void Form1::Command1_Click()
{
    if (running()) {
        stopRun();
        return;
    }
    if (Command1->text() != startText()) {
        close();
        return;
    }
    Boxes boxes = readBoxes();
    const Ask ask = [this](const Question& question) {
        return tk::prompt(this, promptText(question), kTitle).value_or(QString()).toStdString();
    };
    const PreparedRun prepared = prepareRun(train_, boxes, ask);
    for (int k : prepared.outcome.storedStages)
        showStage(k);
    if (!prepared.outcome.ran()) {
        tk::message(this, QString::fromStdString(prepared.outcome.refusal), kTitle, tk::Icon::Warning);
        return;
    }
    writeBoxes(boxes);

    ending_ = Ending::Completed;
    linesShown_ = 0;
    results_->start(prepared.input);
    trainView_->clearTrain();
    if (appendReport(prepared.header, true).full) {
        ending_ = Ending::Full;
        runEnded();
        return;
    }
    // The search goes on beside the window, which keeps painting, scrolling and answering.
    runner_ = std::make_unique<SearchRunner>(
        prepared.input, [this](std::string_view block, const std::vector<Candidate>& rows) { takeBlock(block, rows); },
        [this] { runEnded(); });
    Command1->setText(stopText());
    showProgress();
    progressTimer_->start();
    runner_->start();
}

void Form1::takeBlock(std::string_view block, const std::vector<Candidate>& rows)
{
    if (ending_ == Ending::Full)
        return;
    const Appended appended = appendReport(block);
    linesShown_ += appended.lines;
    // The table has a row for each line the report shows, no more.
    results_->add(rows, static_cast<size_t>(appended.lines));
    if (appended.full) {
        ending_ = Ending::Full;
        runner_->stop(true);
    }
}

void Form1::stopRun()
{
    if (!running() || ending_ != Ending::Completed)
        return;
    ending_ = Ending::Stopped;
    runner_->stop();
}

void Form1::runEnded()
{
    progressTimer_->stop();
    results_->refresh();
    if (ending_ == Ending::Stopped)
        insertReport(stoppedLine() + QLatin1Char('\n'));
    else if (ending_ == Ending::Full)
        insertReport(fullLine() + QLatin1Char('\n'));
    setWindowTitle(kTitle);
    Command1->setText(startText());
    if (ending_ == Ending::Full)
        tk::message(this, fullLine(), kTitle, tk::Icon::Warning);
}

void Form1::showChosenTrain()
{
    const std::optional<size_t> row = results_->chosen();
    if (!row) {
        trainView_->clearTrain();
        return;
    }
    const ResultTable& table = results_->table();
    const Candidate& z = table.foundRow(*row);
    trainView_->showTrain(
        table.input(), z,
        tr("第 %1 组:  %2").arg(*row + 1).arg(QString::fromStdString(reportText(table.input(), z)).simplified()));
}

void Form1::showProgress()
{
    if (!running())
        return;
    const int percent = std::clamp(static_cast<int>(runner_->progress() * 100), 0, 99);
    setWindowTitle(tr("Cogalloc — %1% — %2 组")
                       .arg(percent)
                       .arg(QLocale(QLocale::English).toString(static_cast<qlonglong>(linesShown_))));
}

void Form1::showStage(int k)
{
    QLineEdit* module = Text[static_cast<size_t>(12 + 2 * k)];
    QLineEdit* centre = Text[static_cast<size_t>(13 + 2 * k)];
    module->setText(QString::fromStdString(common::generalForm(train_.module(k))));
    centre->setText(QString::fromStdString(common::generalForm(train_.centre(k))));
    for (QLineEdit* edit : {module, centre, Text[static_cast<size_t>(5 + k)], Text[static_cast<size_t>(9 + k)]})
        edit->show();
}

Form1::Appended Form1::appendReport(std::string_view block, bool whole)
{
    QString text = QString::fromUtf8(block.data(), static_cast<qsizetype>(block.size()));
    text.remove(QLatin1Char('\r'));
    // The box holds whole lines up to its limit and nothing past it.
    const qsizetype held = Text2->document()->characterCount() - 1;
    bool full = false;
    if (held + text.size() > reportLimit_) {
        const qsizetype room = std::max<qsizetype>(0, reportLimit_ - held);
        text.truncate(room > 0 && !whole ? text.lastIndexOf(QLatin1Char('\n'), room - 1) + 1 : 0);
        full = true;
    }
    insertReport(text);
    return {text.count(QLatin1Char('\n')), full};
}

void Form1::insertReport(const QString& text)
{
    // New text always goes to the end, whatever the user selected in the report. The view
    // follows it unless the user has scrolled back to read. One insertion per block keeps
    // long reports quick.
    QScrollBar* bar = Text2->verticalScrollBar();
    const bool following = bar->value() == bar->maximum();
    QTextCursor cursor(Text2->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    if (following) {
        Text2->moveCursor(QTextCursor::End);
        bar->setValue(bar->maximum());
    }
}

Boxes Form1::readBoxes() const
{
    const auto text = [this](int box) { return Text[static_cast<size_t>(box)]->text().toStdString(); };
    Boxes boxes;
    boxes.Text1 = text(1);
    boxes.Text3 = text(3);
    boxes.Text4 = text(4);
    boxes.Text5 = text(5);
    for (size_t i = 0; i < kMaxStages; ++i) {
        boxes.totals[i] = text(6 + static_cast<int>(i));
        boxes.ratios[i] = text(10 + static_cast<int>(i));
    }
    return boxes;
}

void Form1::writeBoxes(const Boxes& boxes)
{
    for (size_t i = 0; i < kMaxStages; ++i) {
        Text[6 + i]->setText(QString::fromStdString(boxes.totals[i]));
        Text[10 + i]->setText(QString::fromStdString(boxes.ratios[i]));
    }
}

}  // namespace cogalloc

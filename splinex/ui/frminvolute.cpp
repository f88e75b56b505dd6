#include "frminvolute.h"

#include <QSpinBox>

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "childwindow.h"
#include "common/ui/toolkit.h"
#include "frmsplinex.h"
#include "splinex/profile.h"

namespace splinex {

// A caption label followed by its value box, in one row of a frame's grid.
struct frminvolute::Cell {
    const char* label = nullptr;  // a small label before the box ("平齿根"), or none
    const char* caption = nullptr;
    const char* box = nullptr;
};

// One row of a frame: its leading label (a button's name for the pin command), the
// label's caption for a shaft and, where it differs, for a hub, and the boxes.
struct frminvolute::Row {
    const char* name;
    const char* shaft;
    const char* hub;
    std::vector<Cell> cells;
};

namespace {

QString utf8(const char* text) { return QString::fromUtf8(text); }

const QColor kSizeColour(0x00, 0xC0, 0xC0);
const QColor kPinColour(0xFF, 0x80, 0x00);
const QColor kTangentColour(0xFF, 0x80, 0x80);

void paint(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

}  // namespace

QLabel* frminvolute::addLabel(QGridLayout* grid, int row, int column, const char* name, const char* caption)
{
    auto* label = new QLabel(utf8(caption));
    label->setObjectName(utf8(name));
    grid->addWidget(label, row, column);
    return label;
}

void frminvolute::addFrame(QWidget* frame, const std::vector<Row>& rows, const QColor& boxColour)
{
    const bool shaft = calculation_.params.isShaft();
    auto* grid = new QGridLayout(frame);
    grid->setHorizontalSpacing(8);
    grid->setVerticalSpacing(6);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const Row& row = rows[static_cast<size_t>(r)];
        if (QString::fromUtf8(row.name) == QLatin1String("ComInputDDb")) {
            ComInputDDb = new QPushButton(utf8(row.shaft));
            ComInputDDb->setObjectName(utf8(row.name));
            ComInputDDb->setAutoDefault(false);
            grid->addWidget(ComInputDDb, r, 0);
        } else {
            addLabel(grid, r, 0, row.name, !shaft && row.hub ? row.hub : row.shaft);
        }
        int column = 1;
        for (const Cell& cell : row.cells) {
            if (cell.label)
                addLabel(grid, r, column, cell.label, cell.caption);
            ++column;
            auto* box = new QLabel;
            box->setObjectName(utf8(cell.box));
            box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            box->setAutoFillBackground(true);
            box->setMinimumWidth(112);
            box->setMinimumHeight(22);
            box->setTextInteractionFlags(Qt::TextSelectableByMouse);
            paint(box, QPalette::Window, boxColour);
            paint(box, QPalette::WindowText, Qt::black);
            grid->addWidget(box, r, column++);
        }
    }
}

frminvolute::frminvolute(frmSplinex& main, QWidget* parent)
    : QWidget(parent), main_(main), calculation_(Calculate(main.parameters))
{
    setObjectName(QStringLiteral("frminvolute"));
    const bool shaft = calculation_.params.isShaft();
    setWindowTitle(shaft ? QStringLiteral("圆柱直齿渐开线花键—外花键") : QStringLiteral("圆柱直齿渐开线花键—内花键"));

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

    addFrame(
        frame2,
        {
            {"Label2114", "量棒直径范围（Dr)", nullptr, {{nullptr, nullptr, "LabDDbF"}}},
            {"Label33", "分度圆处量棒直径", nullptr, {{nullptr, nullptr, "LabDDb"}}},
            {"ComInputDDb", "输入量棒直径", nullptr, {{nullptr, nullptr, "LabinputDDB"}}},
            {"Label34", "跨棒距（M）", "棒间距(M)", {{nullptr, nullptr, "LabDDBmin"}, {"Label35", "—", "LabDDBmax"}}},
        },
        kPinColour);
    addFrame(frame3,
             {
                 {"Label24", "跨越齿数(K)", nullptr, {{nullptr, nullptr, "LabK"}}},
                 {"Label25", "公法线平均长度(W)", nullptr, {}},
                 {"Label26", "Wmin", nullptr, {{nullptr, nullptr, "LabWmin"}}},
                 {"Label27", "Wmax", nullptr, {{nullptr, nullptr, "LabWmax"}}},
             },
             kTangentColour);
    addFrame(sizes,
             {
                 {"Label1", "分度圆直径(D)", nullptr, {{nullptr, nullptr, "LabD"}}},
                 {"Label2", "基圆直径(Db)", nullptr, {{nullptr, nullptr, "LabDb"}}},
                 {"Label3",
                  "外花键大径基本尺寸(Dee)：",
                  "内花键小径基本尺寸(Dii)",
                  {{"Label4", "平齿根", "LabDeeP"}, {"Label5", "圆齿根", "LabDeeR"}}},
                 {"Label7",
                  "外花键大径公差：",
                  "内花键小径公差",
                  {{"Label30", "上偏差", "LabDeeTup"}, {"Label31", "下偏差", "LabDeeTlow"}}},
                 {"Label9",
                  "外花键小径基本尺寸（Die)：",
                  "内花键大径基本尺寸(Dei)",
                  {{"Label10", "平齿根", "LabDieP"}, {"Label11", "圆齿根", "LabDieR"}}},
                 {"Label12", "外花键小径/大径上偏差", "内花键大径下偏差", {{nullptr, nullptr, "LabDieUP"}}},
                 {"Label13", "齿根圆弧最小曲率半径", nullptr, {{nullptr, nullptr, "LabRi"}}},
                 {"Label8",
                  "外花键渐开线起始圆最大直径(Dfmax):",
                  "内花键渐开线终止圆最小直径(Dfmin)",
                  {{nullptr, nullptr, "LabDfmax"}}},
             },
             kSizeColour);
    addFrame(limits,
             {
                 {"Label14", "基本齿厚(S)", "基本齿槽宽(E)", {{nullptr, nullptr, "LabS"}}},
                 {"Label15", "作用齿厚最大值(Svmax)", " 作用齿槽最小值(Evmin)", {{nullptr, nullptr, "LabSvmax"}}},
                 {"Label16", "实际齿厚最小值(Smin)", "实际齿槽最大值(Emax)", {{nullptr, nullptr, "LabSmin"}}},
                 {"Label17", "实际齿厚最大值(Smax)", "实际齿槽最小值(Emin)", {{nullptr, nullptr, "LabSmax"}}},
                 {"Label18", "作用齿厚最小值(Svmin)", " 作用齿槽最大值(Evmax)", {{nullptr, nullptr, "LabSvmin"}}},
                 {"Label21", "齿形公差(ff)", nullptr, {{nullptr, nullptr, "Labff"}}},
                 {"Label22", "齿向公差(Fβ)", nullptr, {{nullptr, nullptr, "LabFB"}}},
                 {"Label20", "齿距累计公差(Fp)", nullptr, {{nullptr, nullptr, "LabFp"}}},
                 {"Label23", "综合公差(λ)", nullptr, {{nullptr, nullptr, "Labr"}}},
                 {"Label19", "总公差(T+λ)", nullptr, {{nullptr, nullptr, "LabTr"}}},
                 {"Label6", "齿形裕度(Cf)", nullptr, {{nullptr, nullptr, "LabCf"}}},
             },
             kSizeColour);
    if (!shaft) {
        // A hub has no base tangent length: its frame is greyed out and stays empty.
        const QColor greyText = palette().color(QPalette::Disabled, QPalette::WindowText);
        const QColor inactiveBorder = palette().color(QPalette::Disabled, QPalette::Button);
        for (const char* name : {"Label24", "Label25", "Label26", "Label27"})
            paint(frame3->findChild<QLabel*>(utf8(name)), QPalette::WindowText, greyText);
        for (const char* name : {"LabK", "LabWmin", "LabWmax"})
            paint(frame3->findChild<QLabel*>(utf8(name)), QPalette::Window, inactiveBorder);
    }

    CommSave = new QPushButton(QStringLiteral("保 存（&S）"));
    CommSave->setObjectName(QStringLiteral("CommSave"));
    CommExit = new QPushButton(QStringLiteral("退 出（&X）"));
    CommExit->setObjectName(QStringLiteral("CommExit"));
    CommProfile = new QPushButton(QStringLiteral("齿形图（&P）"));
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
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(frame1);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(ComInputDDb, &QPushButton::clicked, this, [this] { ComInputDDb_Click(); });
    connect(CommSave, &QPushButton::clicked, this, [this] { CommSave_Click(); });
    connect(CommExit, &QPushButton::clicked, this, [this] { CommExit_Click(); });
    connect(CommProfile, &QPushButton::clicked, this, [this] { CommProfile_Click(); });

    showValues();
}

void frminvolute::showValues()
{
    for (const ResultBox& box : ResultBoxes(calculation_))
        findChild<QLabel*>(utf8(box.name))->setText(QString::fromStdString(box.text));
}

void frminvolute::ComInputDDb_Click()
{
    const std::optional<QString> reply =
        tk::prompt(this, QStringLiteral("请输入量棒直径"), QStringLiteral("输入参数"), QString());
    if (!reply || reply->isEmpty())
        return;
    const PinReading pin = readPin(reply->toStdString());
    if (pin.kind == PinReading::NoPin)
        return;
    if (pin.kind == PinReading::OutOfRange) {
        tk::message(this, QString::fromStdString(pinRangeMessage()), QStringLiteral("注意"), tk::Icon::Warning);
        return;
    }
    main_.parameters.DDb = pin.value;
    ChangePin(calculation_, pin.value);
    showValues();
}

void frminvolute::CommSave_Click()
{
    tk::FileDialog dialog;
    dialog.filter = QStringLiteral("Text_files(*.txt)");
    dialog.initialName = lastName_;
    // The name chosen is not the file written (".txt" is appended), so the dialog's own
    // question about replacing the chosen file would be about the wrong file.
    dialog.confirmOverwrite = false;
    const std::optional<QString> name = tk::saveFileName(this, dialog);
    if (!name || name->isEmpty())
        return;  // cancelled: nothing is written
    lastName_ = *name;
    SaveResults(QFile::encodeName(*name).toStdString(), calculation_);  // a failure is not reported
}

void frminvolute::CommProfile_Click()
{
    if (!profileWindow_) {
        profileWindow_ = new drawing::DrawingWindow(this);
        profileWindow_->setAttribute(Qt::WA_DeleteOnClose);
        profileWindow_->setWindowFlag(Qt::Window);
        profileWindow_->setCaption(QStringLiteral("齿形图"));
        auto* label = new QLabel(QStringLiteral("齿数(&N)："), profileWindow_);
        auto* teeth = new QSpinBox(profileWindow_);
        teeth->setObjectName(QStringLiteral("TextTeeth"));
        label->setBuddy(teeth);
        const int z = static_cast<int>(calculation_.params.Z);
        teeth->setRange(0, z);
        teeth->setSpecialValueText(QStringLiteral("整圈"));
        teeth->setValue(0);
        profileWindow_->addControl(label);
        profileWindow_->addControl(teeth);
        const auto update = [this](int count) {
            profileWindow_->setDrawing(profileDrawing(calculation_.params, calculation_.result, count));
        };
        connect(teeth, &QSpinBox::valueChanged, profileWindow_, update);
        update(0);
        profileWindow_->resize(720, 640);
    }
    profileWindow_->show();
    profileWindow_->raise();
    profileWindow_->activateWindow();
}

void frminvolute::CommExit_Click()
{
    frmSplinex& main = main_;
    unloadForm(this);
    main.setSplineEntryEnabled(true);
}

}  // namespace splinex

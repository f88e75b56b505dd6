// Mecora: the part-design workbench for keys and springs, in its window or in batch mode.

#include <QApplication>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "common/cmdline.h"
#include "common/translate.h"
#include "common/ui/app.h"
#include "common/ui/appicon.h"
#include "common/ui/consoletoolkit.h"
#include "mecora/document/batch.h"
#include "mecora/document/docjobs.h"
#include "mecora/document/keyjobs.h"
#include "mecora/document/springjobs.h"
#include "mecora/key/keybatch.h"
#include "mecora/shell/ui/mainframe.h"
#include "mecora/shell/ui/mecoraapp.h"
#include "mecora/spring/springbatch.h"
#include "mecora/spring/springsearchbatch.h"
#include "mecora/view/ui/batchprint.h"
#include "mecora/view/ui/drawingbatch.h"

namespace {

// The batch jobs: one row each. Their usage texts are translated when the usage is written.
const mecora::BatchOption kBatchOptions[] = {
    {"--pdf", QT_TRANSLATE_NOOP("mecora::batch", "文件 输出.pdf"),
     QT_TRANSLATE_NOOP("mecora::batch", "打开文档, 把它的打印页写成 PDF 文件"), 2, true, mecora::runPdfBatch},
    {"--drawing", QT_TRANSLATE_NOOP("mecora::batch", "输出.dxf|.svg|.pdf 文件"),
     QT_TRANSLATE_NOOP("mecora::batch", "打开文档, 把键或弹簧设计的零件图写成 DXF、SVG 或 PDF 文件"), 2, true,
     mecora::runDrawingBatch},
    {"--report", QT_TRANSLATE_NOOP("mecora::batch", "文件"),
     QT_TRANSLATE_NOOP("mecora::batch", "打开文档, 输出它的设计报告 (与生成的报告文本相同)"), 1, false,
     mecora::runReportBatch},
    {"--design-key", QT_TRANSLATE_NOOP("mecora::batch", "种类 d L 配合 [用途] --power P --speed n [选项] --save 文件"),
     QT_TRANSLATE_NOOP("mecora::batch", "按键设计向导设计键并保存为文档 (见下)"), mecora::kAnyArguments, false,
     mecora::runDesignKeyBatch},
    {"--export-key-report", QT_TRANSLATE_NOOP("mecora::batch", "文件 输出.txt"),
     QT_TRANSLATE_NOOP("mecora::batch", "打开文档, 把键设计报告写成文本文件 (GBK)"), 2, false,
     mecora::runExportKeyReportBatch},
    {"--design-spring", QT_TRANSLATE_NOOP("mecora::batch", "键=值 ... --save 文件"),
     QT_TRANSLATE_NOOP("mecora::batch", "按弹簧设计向导设计弹簧并保存为文档 (键见下)"), mecora::kAnyArguments, false,
     mecora::runDesignSpringBatch},
    {"--search-spring",
     QT_TRANSLATE_NOOP("mecora::batch", "键=值 ... [--sort 列] [--limit N] [--csv 文件] [--json 文件]"),
     QT_TRANSLATE_NOOP("mecora::batch", "弹簧选型: 列出满足设计条件的全部弹簧 (键见下)"), mecora::kAnyArguments, false,
     mecora::runSearchSpringBatch},
    {"--export-spring-report", QT_TRANSLATE_NOOP("mecora::batch", "文件 输出.txt"),
     QT_TRANSLATE_NOOP("mecora::batch", "打开文档, 把弹簧设计报告写成文本文件 (GBK)"), 2, false,
     mecora::runExportSpringReportBatch},
};

int runBatch(int& argc, char** argv, const mecora::BatchOption& option, const std::vector<std::string>& arguments,
             std::ostream& out, std::ostream& err)
{
    if (!option.needsApplication)
        return mecora::runBatchOption(kBatchOptions, option, arguments, out, err);
    // A batch job shows no window: it needs no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Its standard error is for its own messages: Qt's warnings about the desktop session
    // (no runtime folder, no display) mean nothing to a batch job.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::cerr << message.toStdString() << '\n';
    });
    const std::unique_ptr<QApplication> app = tk::makeBatchApplication(argc, argv);
    tk::initApplication(*app, QStringLiteral("Mecora"));
    // Nobody is there to answer a window.
    tk::answerOnStandardError();
    return mecora::runBatchOption(kBatchOptions, option, arguments, out, err);
}

// The workbench with a new document or the one the command line names, or the print switch.
int openWorkbench(const tk::WindowStart& start)
{
    mecora::CMecoraApp theApp;
    switch (theApp.InitInstance(start.arguments)) {
    case mecora::CMecoraApp::Start::Failed: return 1;
    case mecora::CMecoraApp::Start::Done: return 0;
    case mecora::CMecoraApp::Start::Run: break;
    }
    const int status = start.run(*theApp.mainFrame());
    theApp.ExitInstance();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    const auto help = [] {
        return common::translate("mecora::batch", "零件设计工作台: 设计并校核标准键和圆柱螺旋弹簧, 输出设计报告。\n") +
               mecora::batchUsage(kBatchOptions) + mecora::designKeyUsage() + mecora::spring::springBatchKeys() +
               mecora::spring::searchBatchUsage() + common::standardOptionsUsage("mecora");
    };
    common::ProgramCommandLine commandLine{"mecora", help, {}, {"-p"}};
    for (const mecora::BatchOption& option : kBatchOptions)
        commandLine.jobs.push_back(
            {option.name, [&](const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
                 return runBatch(argc, argv, option, arguments, out, err);
             }});
    return tk::programMain(argc, argv, commandLine, openWorkbench);
}

/*
 * Converts one saved document into a PDF report from the command line. It opens the file at
 * arguments[0], lays out its screen report and paints that into a PDF at arguments[1], writing any
 * failure to the error stream. It returns 0 on success and 2 on failure.
 */
#include "batchprint.h"

#include <QFile>
#include <QPdfWriter>
#include <ostream>

#include "common/strformat.h"
#include "mecora/docfile.h"
#include "mecora/docreport.h"
#include "mecora/ui/reportpainter.h"

namespace mecora {

int runPdfBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    const std::string& path = arguments.at(0);
    const std::string& pdfPath = arguments.at(1);
    const OpenResult opened = openDocument(path);
    if (!opened.doc) {
        err << openFailureMessage(path, opened.error) << '\n';
        return 2;
    }
    const ScreenReport report = documentScreenReport(*opened.doc);
    bool printed = false;
    {
        QPdfWriter pdf(QString::fromStdString(pdfPath));
        pdf.setTitle(QString::fromStdString(path));
        pdf.setCreator(QStringLiteral("Mecora"));
        printed = printReport(pdf, report);
    }
    if (!printed || !QFile::exists(QString::fromStdString(pdfPath))) {
        err << common::strprintf("无法写入文件“%s”。", pdfPath.c_str()) << '\n';
        return 2;
    }
    return 0;
}

}  // namespace mecora

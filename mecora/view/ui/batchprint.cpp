/*
 * Writes the page that printing a design file gives into a PDF for the command line.
 * withOpenedDocument opens the design and reports open failures; the lambda then prints the screen
 * report, plus the diagram page when there is one, through a QPdfWriter. The exit status is 0, or
 * 2 when the report could not be printed or the PDF does not exist afterwards.
 */
#include "batchprint.h"

#include <QFile>
#include <QPdfWriter>
#include <ostream>

#include "mecora/document/docdrawing.h"
#include "mecora/document/docfile.h"
#include "mecora/document/docjobs.h"
#include "mecora/document/docreport.h"
#include "mecora/view/ui/reportpainter.h"

namespace mecora {

int runPdfBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    // arguments.at throws std::out_of_range when fewer than two arguments are given.
    const std::string& path = arguments.at(0);
    const std::string& pdfPath = arguments.at(1);
    return withOpenedDocument(path, err, [&](const CMecoraDoc& doc) {
        bool printed = false;
        {
            QPdfWriter pdf(QString::fromStdString(pdfPath));
            pdf.setTitle(QString::fromStdString(path));
            pdf.setCreator(QStringLiteral("Mecora"));
            const std::optional<drawing::Drawing> diagrams = reportDiagramPage(doc);
            printed = printReport(pdf, documentScreenReport(doc), diagrams ? &*diagrams : nullptr);
        }
        if (!printed || !QFile::exists(QString::fromStdString(pdfPath))) {
            err << cannotWriteMessage(pdfPath) << '\n';
            return 2;
        }
        return 0;
    });
}

}  // namespace mecora

/*
 * Keeps the printing state for the program's run: one high-resolution printer made on first use,
 * and a preview page count of 1 or 2.
 */
#include "printsettings.h"

#include <QPrinter>

namespace mecora {
namespace {

int g_previewPages = 1;

}  // namespace

QPrinter& sharedPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

int previewPages() { return g_previewPages; }

// Any value other than 2, such as 0 or 3, is stored as 1.
void setPreviewPages(int pages) { g_previewPages = pages == 2 ? 2 : 1; }

}  // namespace mecora

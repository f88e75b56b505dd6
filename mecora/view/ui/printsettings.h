#pragma once
// What the workbench keeps for printing while it runs: the one printer that 打印设置 sets up
// and every print and preview uses, and how many pages the preview shows side by side.

class QPrinter;

namespace mecora {

QPrinter& sharedPrinter();

int previewPages();  // 1 or 2
void setPreviewPages(int pages);

}  // namespace mecora

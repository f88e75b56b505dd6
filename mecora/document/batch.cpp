/*
 * Looks up the batch option rows by name, checks how many arguments a row gets before calling its
 * function, and writes the usage that lists the window forms and then every row. runBatchOption is
 * the one place where a row's argument count is enforced, so a row's run function can rely on that
 * count unless the row declares kAnyArguments.
 */
#include "batch.h"

#include <algorithm>
#include <ostream>

#include "common/translate.h"

namespace mecora {

// A linear search with exact string comparison; when two rows share a name, the first one wins.
const BatchOption* findBatchOption(std::span<const BatchOption> table, const std::string& name)
{
    const auto it = std::find_if(table.begin(), table.end(), [&](const BatchOption& o) { return name == o.name; });
    return it == table.end() ? nullptr : &*it;
}

int runBatchOption(std::span<const BatchOption> table, const BatchOption& option,
                   const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err)
{
    // For example, a row with argumentCount 2 given three arguments prints the usage on err and
    // gives 1 without its run being called.
    if (option.argumentCount != kAnyArguments && arguments.size() != static_cast<std::size_t>(option.argumentCount)) {
        err << batchUsage(table);
        return 1;
    }
    return option.run(arguments, out, err);
}

std::string batchUsage(std::span<const BatchOption> table)
{
    std::string text = common::translate("mecora::batch", "用法:\n"
                                                          "  mecora                   打开工作台, 新建一个文档\n"
                                                          "  mecora 文件              打开工作台和该文档\n"
                                                          "  mecora /p 文件           用默认打印机打印该文档后退出\n"
                                                          "  mecora --grab 图片.png   保存主窗口图片后退出\n");
    for (const BatchOption& option : table) {
        text += "  mecora ";
        text += option.name;
        // An empty arguments text adds nothing after the name, so the line gets no trailing blank;
        // the text itself must not be null.
        if (*option.arguments) {
            text += ' ';
            text += common::translate("mecora::batch", option.arguments);
        }
        text += "\n      ";
        text += common::translate("mecora::batch", option.description);
        text += '\n';
    }
    return text;
}

}  // namespace mecora

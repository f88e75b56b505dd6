/*
 * Reads the --search-spring command line into a search request and turns the wizard task it
 * carries into a search task. readSearchArguments takes the four options that have values and the
 * material, family and end keys itself. It hands every other key to readSpringTask, with the
 * lowest chosen material row put in front. searchTaskOf checks the constraints, builds the seeds
 * for the rows and copies the hook check and end types onto them. designCandidate goes the same
 * way for --design-spring d= D2=, so a designed spring is made exactly as the search makes it.
 */
#include "springsearchbatch.h"

#include <algorithm>

#include "common/translate.h"
#include "materials.h"
#include "mecora/base/batchargs.h"

namespace mecora::spring {
namespace {

// The items of a comma list.
std::vector<std::string> items(const std::string& list)
{
    std::vector<std::string> out;
    std::size_t at = 0;
    while (true) {
        const std::size_t comma = list.find(',', at);
        // For the last item comma is npos, so the length wraps to a huge value and substr takes
        // the rest; "1,,3" gives "1", "" and "3", and an empty list gives one empty item.
        out.push_back(list.substr(at, comma - at));
        if (comma == std::string::npos)
            return out;
        at = comma + 1;
    }
}

// A comma list of whole numbers low..high, each once; false on anything else.
bool readWholeList(const std::string& list, int low, int high, std::vector<int>& out)
{
    for (const std::string& item : items(list)) {
        int v = 0;
        // A value already in out, whether from this list or put there before the call, fails the
        // whole list.
        if (!readBatchWhole(item, v) || v < low || v > high || std::find(out.begin(), out.end(), v) != out.end())
            return false;
        out.push_back(v);
    }
    return true;
}

}  // namespace

std::string searchBatchUsage()
{
    return common::translate(
        "mecora::spring",
        "  弹簧选型 --search-spring 用弹簧设计的键 (D2= 为 \"D2 ≈\": 只取其两侧的中径系列值), 另有:\n"
        "      material=行号,行号,...|all (缺省 all)  family=钢丝,不锈钢丝,青铜丝,轧材  end=端部结构,...\n"
        "      --sort mass|D|Ho|margin (缺省 mass)  --limit N  --csv 文件 (UTF-8)  --json 文件\n"
        "      列出的方案可用 --design-spring material=行号 d= D2= [end=] 与同样的其余键设计并保存\n");
}

SpringSearchArguments readSearchArguments(const std::vector<std::string>& arguments)
{
    SpringSearchArguments r;
    // Every refusal returns the request as filled so far, with its status and message set.
    const auto refuse = [&](int status, std::string message) {
        r.status = status;
        r.message = std::move(message);
        return r;
    };
    std::vector<std::string> keys;
    bool materialGiven = false, familyGiven = false, endGiven = false;
    std::string ends;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        // These options take the next argument as their value and skip it.
        if (a == "--sort" || a == "--limit" || a == "--csv" || a == "--json") {
            if (i + 1 >= arguments.size())
                return refuse(1, common::format(common::translate("mecora::spring", "%1 后面缺少值"), {a}));
            const std::string& value = arguments[++i];
            if (a == "--sort") {
                if (value != "mass" && value != "D" && value != "Ho" && value != "margin")
                    return refuse(1, common::translate("mecora::spring", "--sort 的值应为 mass D Ho margin: ") + value);
                r.sort = value;
            } else if (a == "--limit") {
                if (!readBatchWhole(value, r.limit) || r.limit < 0)
                    return refuse(1, common::translate("mecora::spring", "--limit 的值应为不小于 0 的整数: ") + value);
            } else {
                (a == "--csv" ? r.csv : r.json) = value;
                if (value.empty())
                    return refuse(1, common::format(common::translate("mecora::spring", "%1 后面缺少文件名"), {a}));
            }
            continue;
        }
        // An argument without '=' becomes a key of its own with an empty value.
        const std::string key = a.substr(0, a.find('='));
        const std::string value = a.find('=') == std::string::npos ? "" : a.substr(a.find('=') + 1);
        // Each of material, family and end may appear once; other repeated keys are passed on
        // unchecked here.
        if (key == "material" || key == "family" || key == "end") {
            bool& given = key == "material" ? materialGiven : key == "family" ? familyGiven : endGiven;
            if (given)
                return refuse(1, common::translate("mecora::spring", "设计条件给出了两次: ") + key);
            given = true;
        }
        if (key == "material") {
            if (value == "all") {
                // Only rows not yet listed are added, since a family key may already have added
                // some.
                for (int row : allMaterialRows())
                    if (std::find(r.rows.begin(), r.rows.end(), row) == r.rows.end())
                        r.rows.push_back(row);
            } else if (!readWholeList(value, 0, kMaterialCount - 1, r.rows)) {
                return refuse(1, common::translate("mecora::spring",
                                                   "material 的值应为 0..40 的行号 (用逗号分开, 各一次) 或 all: ") +
                                     value);
            }
        } else if (key == "family") {
            for (const std::string& name : items(value)) {
                // The families by their Chinese names, or by English words that a script in
                // ASCII can write.
                static const char* const kWords[] = {"wire", "stainless", "bronze", "rolled"};
                // A family matches by its Chinese name or by the English word at the same index as
                // it.
                const auto f =
                    std::find_if(kMaterialFamilies.begin(), kMaterialFamilies.end(), [&](const MaterialFamily& m) {
                        const auto at = static_cast<std::size_t>(&m - kMaterialFamilies.data());
                        return name == m.name || name == kWords[at];
                    });
                if (f == kMaterialFamilies.end())
                    return refuse(
                        1, common::translate("mecora::spring", "family 的值应为 钢丝 不锈钢丝 青铜丝 轧材: ") + name);
                // firstRow and lastRow are both included.
                for (int row = f->firstRow; row <= f->lastRow; ++row)
                    if (std::find(r.rows.begin(), r.rows.end(), row) == r.rows.end())
                        r.rows.push_back(row);
            }
        } else if (key == "end") {
            // The end list is read only after the task is read, because its range depends on the
            // spring's kind.
            ends = value;
        } else if (key == "d") {
            return refuse(1, common::translate("mecora::spring", "d= 只用于 --design-spring: ") + a);
        } else {
            keys.push_back(a);
        }
    }
    if (!materialGiven && !familyGiven)
        r.rows = allMaterialRows();
    std::sort(r.rows.begin(), r.rows.end());
    // The rows are sorted so that the front is the lowest row, e.g. material=5,2 gives rows 2 and
    // 5 and the task reads material=2.
    keys.insert(keys.begin(), "material=" + std::to_string(r.rows.front()));
    r.task = readSpringTask(keys);
    if (r.task.status != 0)
        return refuse(r.task.status, r.task.message);
    const bool extension = r.task.record.m_nKind == CSpring::kExtension;
    // Extension springs take hook types 0..7, compression springs end types 0..4.
    if (endGiven && !readWholeList(ends, 0, extension ? 7 : 4, r.endTypes))
        return refuse(1, common::format(common::translate("mecora::spring", "end 的值应为 %1 (用逗号分开, 各一次): %2"),
                                        {extension ? "0..7" : "0..4", ends}));
    return r;
}

SearchTask searchTaskOf(const SpringTaskArguments& task, const std::vector<int>& rows, const std::vector<int>& endTypes,
                        std::string& refusal)
{
    // A failed constraint check stops before any sizing: the refusal holds its text and the task
    // has no seeds.
    if (StepResult stop = checkConstraints(task.record, task.constraints)) {
        refusal = stop->text;
        return {};
    }
    SearchTask search = makeSearchTask(task.record, task.state, task.constraints, rows, &refusal);
    // The hook check is set on the seeds after they are sized, so every candidate built from them
    // carries it.
    if (task.hook)
        for (CSpring& seed : search.seeds)
            seed.m_bHookCheck = 1;
    search.endTypes = endTypes;
    return search;
}

SpringWizardState searchTaskState(const SpringTaskArguments& task)
{
    std::string refusal;
    // No rows are asked for, since only the limits are wanted; the refusal is thrown away.
    return makeSearchTask(task.record, task.state, task.constraints, {}, &refusal).limits;
}

std::optional<CSpring> designCandidate(const SpringTaskArguments& task, std::string& refusal)
{
    // Seeds are made for all rows, so that the seed of the record's material is among them
    // whichever row it is.
    const SearchTask search = searchTaskOf(task, allMaterialRows(), {}, refusal);
    if (search.seeds.empty())
        return std::nullopt;
    // The record's material row picks the seed, and the constraints' D2 is the mean diameter asked
    // for.
    return reachCandidate(search, task.record.m_nMaterial, task.endType, task.d, task.constraints.D2, refusal);
}

}  // namespace mecora::spring

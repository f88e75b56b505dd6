// Splinex's readers of outside text: the saved spline job, the typed designation, the
// calculator's expression and the angle converter's degrees–minutes–seconds.

#include <cmath>

#include "checks.h"
#include "splinex/calculator.h"
#include "splinex/datatable.h"
#include "splinex/designation.h"
#include "splinex/jobfile.h"
#include "splinex/results.h"

namespace fuzzing {

std::string checkSplinexJob(std::string_view bytes)
{
    const splinex::JobReading reading = splinex::ReadJob(bytes);
    if (!reading.params)
        return reading.error.empty() ? "a refused job gives no reason" : std::string();
    // What opens computes, saves again to a job that reads as the same spline, and gives a
    // data table without a number that is not one.
    const std::string text = splinex::JobText(*reading.params);
    const splinex::JobReading again = splinex::ReadJob(text);
    if (!again.params || splinex::JobText(*again.params) != text)
        return "a job that opened does not survive saving:\n" + text;
    const std::string table = splinex::DataTableCsv(splinex::DataTable(splinex::Calculate(*reading.params)));
    for (const char* word : {"nan", "inf", "NaN", "Inf"})
        if (table.find(word) != std::string::npos)
            return "the data table of an opened job shows " + std::string(word) + ":\n" + table;
    return {};
}

std::string checkSplinexText(std::string_view bytes)
{
    const std::string text(bytes);
    const splinex::DesignationReading designation = splinex::ParseDesignation(text);
    if (designation.parsed.has_value() != designation.error.empty())
        return "a designation is neither read nor refused with a reason";
    if (designation.parsed) {
        // A designation read and accepted by the form prints as one that reads the same.
        splinex::ParameterEntry entry = designation.parsed->entry;
        entry.textL = "30";
        const splinex::EntryCheck check = splinex::checkEntry(entry);
        if (check.accepted) {
            const std::string printed = splinex::FormatDesignation(*check.accepted, designation.parsed->flatRoot);
            const splinex::DesignationReading back = splinex::ParseDesignation(printed);
            if (!back.parsed || back.parsed->entry.angle != entry.angle || back.parsed->entry.grade != entry.grade)
                return "a printed designation does not read back: " + printed;
        }
    }
    for (const splinex::AngleUnit unit : {splinex::AngleUnit::Degrees, splinex::AngleUnit::Radians}) {
        const splinex::Evaluation e = splinex::Evaluate(text, unit);
        if (e.value ? !std::isfinite(*e.value) : e.error.empty())
            return "an expression gives a value that is not finite, or no reason";
    }
    const splinex::Evaluation angle = splinex::ParseDms(text);
    if (angle.value ? !std::isfinite(*angle.value) : angle.error.empty())
        return "an angle reads as a value that is not finite, or gives no reason";
    if (angle.value) {
        const splinex::AngleForms forms = splinex::FormsOfDegrees(*angle.value);
        const splinex::Evaluation back = splinex::ParseDms(forms.dms);
        if (!back.value || std::fabs(*back.value - *angle.value) > 1e-5 * std::max(1.0, std::fabs(*angle.value)))
            return "an angle's degrees-minutes-seconds do not read back: " + forms.dms;
    }
    return {};
}

}  // namespace fuzzing

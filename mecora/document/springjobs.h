#pragma once
// The spring job of mecora's batch mode, run from its table of options:
//   --design-spring KEY=VALUE ... --save FILE   design a spring headless and save it

#include <iosfwd>
#include <string>
#include <vector>

namespace mecora {

class CMecoraDoc;
namespace spring {
struct SpringWizardState;
}

int runDesignSpringBatch(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);

// What the spring wizard keeps in the document besides the records (the dimensional limits
// and the initial tension derived from two load points), in the form its steps work on.
spring::SpringWizardState wizardStateOf(const CMecoraDoc& doc);
void storeWizardState(CMecoraDoc& doc, const spring::SpringWizardState& state);

}  // namespace mecora

#include "springjobs.h"

#include <memory>
#include <ostream>

#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/spring/springbatch.h"

namespace mecora {

int runDesignSpringBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    // The keys, then --save and the file, last.
    const std::size_t n = arguments.size();
    if (n < 2 || arguments[n - 2] != "--save") {
        err << "用法: mecora --design-spring 键=值 ... --save 文件\n" << spring::springBatchKeys();
        return 1;
    }
    const std::string& path = arguments[n - 1];
    const spring::SpringBatchResult result =
        spring::designSpringFromArguments({arguments.begin(), arguments.end() - 2});
    if (result.status != 0) {
        err << result.message << '\n';
        if (result.status == 1)
            err << spring::springBatchKeys();
        return result.status;
    }

    // The document as the wizard leaves it after its final step.
    CMecoraDoc doc;
    doc.BeginSpringDesign();
    doc.SetWorkSpring(std::make_unique<CSpring>(*result.spring));
    doc.m_strMaterialChosen = result.spring->m_strMaterial;
    doc.m_springWizard = result.state;
    doc.EndSpringDesign(true);
    if (!saveDocument(doc, path)) {
        err << cannotWriteMessage(path) << '\n';
        return 2;
    }
    return 0;
}

}  // namespace mecora

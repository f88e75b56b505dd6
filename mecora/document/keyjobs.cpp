/*
 * Runs the key job headless. It parses the command line, designs the key and prints every design
 * message to err, whether or not a key came out. It then builds a document the way the wizard's
 * last step leaves it and saves it, so the exit status is 0, 1 or 2.
 */
#include "keyjobs.h"

#include <ostream>

#include "mecora/document/docfile.h"
#include "mecora/document/mecoradoc.h"
#include "mecora/key/keybatch.h"

namespace mecora {

int runDesignKeyBatch(const std::vector<std::string>& arguments, std::ostream&, std::ostream& err)
{
    std::string error;
    const auto request = parseDesignKeyArguments(arguments, error);
    if (!request) {
        err << error << '\n' << designKeyUsage();
        return 1;
    }
    KeyDesignResult result = designKeyHeadless(*request);
    for (const std::string& message : result.messages)
        err << message << '\n';
    if (!result.key)
        return 2;

    // The document as the wizard leaves it after its final step.
    CMecoraDoc doc;
    // Begin, set, then End(true): the key is committed, the document is about the key and marked
    // changed, and store() writes it.
    doc.BeginKeyDesign();
    doc.m_keyConditions = request->conditions;
    doc.SetWorkKey(std::move(result.key));
    doc.EndKeyDesign(true);
    if (!saveDocument(doc, request->savePath)) {
        err << cannotWriteMessage(request->savePath) << '\n';
        return 2;
    }
    return 0;
}

}  // namespace mecora

/*
 * Runs the spring's requested checks and accepts at once, showing no dialog.
 */
#include "dynamicstep.h"

#include <QDialog>

#include "mecora/spring/springdesign.h"

namespace mecora {

int runDynamicDesign(CMecoraDoc&, CSpring& spring, QWidget*)
{
    spring::runChecks(spring);
    return QDialog::Accepted;
}

}  // namespace mecora

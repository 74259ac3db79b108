/*
 * Adds the mask test to the address test; a text that fails both gets the failures of both, the
 * address's first.
 */
#include "domvari/validators/NetMaskValidator.h"

#include "domvari/model/NetworkUtils.h"

namespace domvari {

ui::ValidationResults NetMaskValidator::doValidation(const QVariant &value) const
{
    ui::ValidationResults results = NetIPValidator::doValidation(value);
    if (!NetworkUtils::isValidNetmask(value.toString()))
        results.append(failure("errors.NetMaskValidator.invalidMask", invalidMask));
    return results;
}

} // namespace domvari

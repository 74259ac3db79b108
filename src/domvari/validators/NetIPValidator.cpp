/*
 * Splits the text at its dots and checks the parts from the left. A wrong number of parts, or a
 * first part of "0", ends the check with that one failure.
 */
#include "domvari/validators/NetIPValidator.h"

#include "common/utils/LocalizationUtils.h"

#include <algorithm>

namespace domvari {
namespace {

constexpr qsizetype PART_COUNT = 4;

bool isNumberUpTo(const QString &part, int highest)
{
    bool fits = false;
    // toInt would also take a sign or spaces around the number, hence the test for digits. A
    // number too large for an int gives 0, which only the flag tells from a real 0.
    return std::ranges::all_of(part, [](QChar c) { return c >= u'0' && c <= u'9'; }) && part.toInt(&fits) <= highest
           && fits;
}

} // namespace

ui::ValidationResults NetIPValidator::doValidation(const QVariant &value) const
{
    if (value.typeId() != QMetaType::QString)
        return {};
    const QStringList parts = value.toString().split(u'.');
    if (parts.size() != PART_COUNT)
        return {failure("errors.NetIpValidator.invalidLength", invalidLength)};
    if (parts.first() == "0")
        return {failure("errors.NetIpValidator.invalidZero", invalidZero)};

    ui::ValidationResults results;
    for (qsizetype i = 0; i < PART_COUNT; ++i) {
        // An address that ends in 255 is the broadcast address of the usual home network.
        const int highest = i == PART_COUNT - 1 ? 254 : 255;
        if (parts[i].isEmpty()) {
            // An empty part does not end the loop, but a wrong value does: "1..300.4" gives
            // invalidEmpty, then invalidValue.
            results.append(failure("errors.NetIpValidator.invalidEmpty", invalidEmpty));
        } else if (!isNumberUpTo(parts[i], highest)) {
            results.append(failure("errors.NetIpValidator.invalidValue", invalidValue));
            break;
        }
    }
    return results;
}

ui::ValidationResult NetIPValidator::failure(const QString &key, const QString &ownMessage)
{
    // The code of "errors.NetIpValidator.invalidZero" is "invalidZero".
    return {key.section(u'.', -1), ownMessage.isEmpty() ? common::LocalizationUtils::getString(key) : ownMessage};
}

} // namespace domvari

/*
 * Sorts a fault by its code, and a 403 also by its root cause, into one text key that
 * errorString() looks up and blamesConnection() compares, so that the two agree.
 */
#include "zcloud/FaultStringMapper.h"

#include "common/utils/LocalizationUtils.h"

namespace zcloud::FaultStringMapper {
namespace {

constexpr auto CONNECTION = "errors.zcloud.connection";
constexpr auto BAD_CREDENTIALS = "zumrak.auth.error.badCredentials";

const char *keyOf(const common::Fault &fault)
{
    if (fault.code == "403") {
        if (fault.rootCause == "zumrak.auth.error.disabled")
            return "errors.zcloud.auth.disabled";
        if (fault.rootCause == "zumrak.auth.error.locked")
            return "errors.zcloud.auth.locked";
        if (fault.rootCause == BAD_CREDENTIALS)
            return "errors.zcloud.auth.badCredentials";
        return "errors.zcloud.authentication";
    }
    if (fault.code == "404")
        return "errors.zcloud.unknownResource";
    if (fault.code == "503")
        return "error.zcloud.gateway.unreachable";
    // Whatever has no case above ends here, such as a 500, so a new case also changes what
    // blamesConnection() answers.
    return CONNECTION;
}

} // namespace

QString errorString(const common::Fault &fault)
{
    return fault.code.isEmpty() || fault.code == "200" ? QString() : common::LocalizationUtils::getString(keyOf(fault));
}

bool blamesConnection(const common::Fault &fault)
{
    // An empty code and 200 must be ruled out first, because keyOf() gives CONNECTION for them as
    // well.
    return !fault.code.isEmpty() && fault.code != "200" && qstrcmp(keyOf(fault), CONNECTION) == 0;
}

bool refusesCredentials(const common::Fault &fault)
{
    return fault.code == "403" && fault.rootCause == BAD_CREDENTIALS;
}

} // namespace zcloud::FaultStringMapper

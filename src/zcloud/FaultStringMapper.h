// Puts the fault of a cloud call into words for the user.
#pragma once

#include "common/dao/Fault.h"

namespace zcloud::FaultStringMapper {

/// Empty only for what is no failure: a fault without a code, and status 200.
QString errorString(const common::Fault &fault);

/// Whether the text is the one that asks the user to check the connection to the internet.
bool blamesConnection(const common::Fault &fault);

/// Whether the cloud refused the user id or the password, and not the account: a locked or disabled account, or a
/// refusal that gives no cause, says nothing against what was typed.
bool refusesCredentials(const common::Fault &fault);

/// Shows the text on anything that has setErrorString(). The control may be null.
template <typename Control>
void handle(const common::Fault &fault, Control *control)
{
    if (control)
        control->setErrorString(errorString(fault));
}

} // namespace zcloud::FaultStringMapper

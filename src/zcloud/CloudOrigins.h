// Decides where the account's credentials may go, since the addresses of resources come from outside.
#pragma once

#include <QUrl>

namespace zcloud::CloudOrigins {

/// The address uses HTTPS, or plain HTTP that never leaves this machine.
bool isConfidential(const QUrl &url);

/// The address is confidential and has the origin of `cloud.access` or of one of `cloud.origins`. Whoever sends
/// credentials there must not follow a redirect to another origin.
bool mayReceiveCredentials(const QUrl &url);

/// Names in a warning each origin of `cloud.access` and `cloud.origins` that the credentials can never reach, since
/// it speaks plain HTTP beyond this machine.
void warnOfPlainOrigins();

} // namespace zcloud::CloudOrigins

// The desktop's mail extension.
#pragma once

#include <QString>

namespace nativeextensions::Mail {

/// Opens a new mail with the file attached; the user fills in the recipient. platform::MailComposer tells when no
/// mail program could be started.
void SendTo(const QString &subject, const QString &body, const QString &attachmentPath);

} // namespace nativeextensions::Mail

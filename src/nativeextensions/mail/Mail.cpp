/*
 * Forwards the three texts unchanged to platform::MailComposer; no result comes back to the
 * caller.
 */
#include "nativeextensions/mail/Mail.h"

#include "platform/MailComposer.h"

namespace nativeextensions::Mail {

void SendTo(const QString &subject, const QString &body, const QString &attachmentPath)
{
    platform::MailComposer::open(subject, body, attachmentPath);
}

} // namespace nativeextensions::Mail

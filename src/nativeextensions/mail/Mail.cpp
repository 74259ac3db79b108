#include "nativeextensions/mail/Mail.h"

#include "platform/MailComposer.h"

namespace nativeextensions::Mail {

bool SendTo(const QString &subject, const QString &body, const QString &attachmentPath)
{
    return platform::MailComposer::open(subject, body, attachmentPath);
}

} // namespace nativeextensions::Mail

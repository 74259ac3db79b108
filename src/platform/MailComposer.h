// Opens a new mail in the user's mail program.
#pragma once

#include <QString>

namespace platform::MailComposer {

/// The attached file must stay where it is until the mail has been sent. False when no mail program could be started.
bool open(const QString &subject, const QString &body, const QString &attachmentPath);

} // namespace platform::MailComposer

// Opens a new mail in the user's mail program, and tells when no mail program could be started.
#pragma once

#include "platform/Singleton.h"

#include <QObject>

namespace platform {

/// The platform knows no texts: what a failure means to the user is said above it, by whoever hears failed().
class MailComposer : public QObject, public Singleton<MailComposer>
{
    Q_OBJECT

public:
    ~MailComposer() override;

    /// The attached file must stay where it is until the mail has been sent. A mail program that cannot be started
    /// sends failed(), at once or later.
    static void open(const QString &subject, const QString &body, const QString &attachmentPath);

signals:
    /// The user has seen no mail open.
    void failed();

private:
    friend Singleton;
    MailComposer() = default;
};

} // namespace platform

#include "platform/MailComposer.h"

#include "platform/linux/HelperProgram.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.MailComposer")
}

MailComposer::~MailComposer()
{
    // A composer that still runs waits on the mail program that it started.
    HelperProgram::endAll(this);
}

void MailComposer::open(const QString &subject, const QString &body, const QString &attachmentPath)
{
    QStringList arguments{"--utf8"};
    // xdg-email refuses an option whose value is empty.
    if (!subject.isEmpty())
        arguments << "--subject" << subject;
    if (!body.isEmpty())
        arguments << "--body" << body;
    arguments << "--attach" << QFileInfo(attachmentPath).absoluteFilePath();
    MailComposer *composer = getInstance();
    HelperProgram::start(composer, "xdg-email", arguments, [composer](const char *why) {
        qCWarning(lc) << "No mail program could be started: xdg-email" << why;
        emit composer->failed();
    });
}

} // namespace platform

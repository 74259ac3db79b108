#include "platform/MailComposer.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QProcess>

namespace platform::MailComposer {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.MailComposer")
}

bool open(const QString &subject, const QString &body, const QString &attachmentPath)
{
    QStringList arguments{"--utf8"};
    // xdg-email refuses an option whose value is empty.
    if (!subject.isEmpty())
        arguments << "--subject" << subject;
    if (!body.isEmpty())
        arguments << "--body" << body;
    arguments << "--attach" << QFileInfo(attachmentPath).absoluteFilePath();
    const bool started = QProcess::startDetached("xdg-email", arguments);
    if (!started)
        qCCritical(lc) << "Cannot open a mail: xdg-email did not start";
    return started;
}

} // namespace platform::MailComposer

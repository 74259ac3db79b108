#include "platform/linux/HelperProgram.h"

#include <QProcess>

namespace platform::HelperProgram {

void start(QObject *owner, const QString &program, const QStringList &arguments,
           const std::function<void(const char *why)> &fail)
{
    auto *helper = new QProcess(owner);
    helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    const auto end = [helper, fail](const char *why) {
        helper->deleteLater();
        if (why)
            fail(why);
    };
    QObject::connect(helper, &QProcess::errorOccurred, owner, [end](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            end("it did not start");
    });
    QObject::connect(helper, &QProcess::finished, owner, [end](int exitCode, QProcess::ExitStatus status) {
        end(status == QProcess::NormalExit && exitCode == 0 ? nullptr : "it gave up");
    });
    helper->start(program, arguments);
}

void endAll(QObject *owner)
{
    for (QProcess *helper : owner->findChildren<QProcess *>()) {
        helper->disconnect(owner);
        helper->kill();
        helper->waitForFinished();
    }
}

} // namespace platform::HelperProgram

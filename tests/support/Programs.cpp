/*
 * Replaces programs by shell scripts on the PATH, and runs real ones as child processes. A script
 * leaves its arguments in a file beside itself, which the test reads back after the call.
 */
#include "support/Programs.h"

#include "support/Fixture.h"

namespace test {

FakeProgram::FakeProgram(const QDir &home, const QString &name, int exitCode)
    : _record(home.filePath("bin/" + name + ".call")), _oldPath(qgetenv("PATH"))
{
    const QString script = home.filePath("bin/" + name);
    // Each argument is written with a NUL after it, so spaces and line breaks survive. The rename
    // makes the record appear only once it is complete.
    writeFile(script,
              "#!/bin/sh\nfor word; do printf '%s\\0' \"$word\"; done >\"$0.new\" && mv \"$0.new\" \"$0.call\"\nexit "
                  + QByteArray::number(exitCode) + "\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::ExeOwner);
    qputenv("PATH", home.filePath("bin").toLocal8Bit() + ':' + _oldPath);
}

FakeProgram::~FakeProgram()
{
    qputenv("PATH", _oldPath);
}

QStringList FakeProgram::arguments() const
{
    const QByteArray record = readFile(_record);
    QStringList words = QString::fromUtf8(record.constData(), record.size()).split(QChar(u'\0'));
    // The NUL after the last word leaves an empty piece: a NUL b NUL splits into a, b and an empty
    // text.
    words.removeLast();
    return words;
}

Process::Process(const QString &program, const QStringList &arguments)
{
    setProcessChannelMode(ForwardedErrorChannel);
    start(program, arguments);
    EXPECT_TRUE(waitForStarted()) << program.toStdString();
}

Process::~Process()
{
    kill();
    waitForFinished();
}

QString Process::nextLine()
{
    // A process may end with lines still unread, so these are handed out before the null text.
    const bool settled = waitUntil([this] { return canReadLine() || state() == NotRunning; });
    return settled && canReadLine() ? QString::fromUtf8(readLine()).trimmed() : QString();
}

QImage dataMatrix(const QString &text)
{
    Process encoder("dmtxwrite", {"--format=png"});
    encoder.write(text.toUtf8());
    encoder.closeWriteChannel();
    encoder.waitForFinished();
    return QImage::fromData(encoder.readAll());
}

} // namespace test

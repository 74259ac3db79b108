// Other programs, as tests meet them.
#pragma once

#include <QDir>
#include <QImage>
#include <QProcess>

namespace test {

/// Stands in for a program such as xdg-email, first on the PATH, and remembers how it was called.
class FakeProgram
{
public:
    /// It ends with `exitCode`, as a program that has failed at its task does with one other than 0.
    FakeProgram(const QDir &home, const QString &name, int exitCode = 0);
    ~FakeProgram();
    Q_DISABLE_COPY_MOVE(FakeProgram)

    bool wasCalled() const { return QFile::exists(_record); }
    /// Of the last call.
    QStringList arguments() const;

private:
    QString _record;
    QByteArray _oldPath;
};

/// A process that is killed when the test is done with it. Its standard error goes to the test's.
class Process : public QProcess
{
public:
    Process(const QString &program, const QStringList &arguments);
    ~Process() override;

    /// Handles events until a line has come; a null text when none does.
    QString nextLine();
};

/// The text as a DataMatrix code, drawn by an encoder that is not the decoder's.
QImage dataMatrix(const QString &text);

} // namespace test

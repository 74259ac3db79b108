// The base of every test that touches a service: a fresh home folder, the hand-moved clock and a watched log.
#pragma once

#include "support/Browser.h"
#include "support/Events.h"
#include "support/Log.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

#include <QDir>
#include <QTemporaryDir>

#include <gmock/gmock.h>

using namespace std::chrono_literals;

namespace test {

/// The application is on loopback, in English, and logs at every level. Singletons end after the members of a derived
/// fixture.
class Fixture : public testing::Test
{
public:
    Fixture();
    ~Fixture() override;

    /// Changes a setting, also for later restarts. Services read theirs once, so set it before using them.
    void set(const QString &key, const QString &value);
    void set(const QMap<QString, QString> &settings);

    /// Ends all singletons as the end of the process would. Storage, settings and the clock stay.
    void restart();

    QDir homeFolder() const { return _folder.path(); }
    QDir storageFolder() const { return _folder.filePath("storage"); }

private:
    QTemporaryDir _folder;
    QMap<QString, QString> _settings;

public:
    Log log;
    ManualClock clock;
    Browser browser;
};

/// The root of the source tree.
QDir sourceFolder();

QByteArray readFile(const QString &path);
/// Makes the folders on the way.
void writeFile(const QString &path, const QByteArray &content);

} // namespace test

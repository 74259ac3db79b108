/*
 * Gives a test its own home folder, known settings and an orderly end. Each setting goes both to
 * the live settings object and to a map kept here, and a restart ends the singletons and then
 * replays that map.
 */
#include "support/Fixture.h"

#include "platform/Logging.h"
#include "platform/Settings.h"

#include <QCoreApplication>

namespace test {

Fixture::Fixture()
{
    qputenv("HOME", _folder.path().toLocal8Bit());
    QLocale::setDefault(QLocale("en_US"));
    platform::configureLogging(platform::LogLevel::All, {});
    set({{"storage.dir", storageFolder().path()}, {"network.interface", "lo"}, {"log.level", "ALL"}});
}

Fixture::~Fixture()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::endSingletons();
    // Handling the remaining events can bring code to ask for a singleton again, hence the second
    // ending below.
    drainEvents();
    platform::endSingletons();
}

void Fixture::set(const QString &key, const QString &value)
{
    _settings.insert(key, value);
    platform::Settings::getInstance()->set(key, value);
}

void Fixture::set(const QMap<QString, QString> &settings)
{
    for (const auto &[key, value] : settings.asKeyValueRange())
        set(key, value);
}

// Replays a copy of the map, because set() inserts into _settings, which would otherwise be the
// map under iteration.
void Fixture::restart()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    platform::endSingletons();
    set(QMap(_settings));
}

QDir sourceFolder()
{
    return QString(TAMBERU_SOURCE_DIR);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.isOpen() ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFileInfo(path).dir().mkpath(".");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

} // namespace test

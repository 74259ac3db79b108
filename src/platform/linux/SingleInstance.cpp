#include "platform/SingleInstance.h"

#include "platform/Folders.h"
#include "platform/LifeCycle.h"
#include "platform/Timer.h"

#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLoggingCategory>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace std::chrono_literals;

namespace platform {
namespace {

Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.SingleInstance")

/// Far more than any link.
constexpr qint64 MAX_MESSAGE_SIZE = 64 * 1024;
/// Long enough for a first instance that is itself still starting.
constexpr auto PATIENCE = 10s;
constexpr unsigned long RETRY_PAUSE_MS = 50;
constexpr char TAKEN[] = "\n";

/// The message is one line: a JSON array of texts.
void serve(QLocalSocket *client)
{
    client->setReadBufferSize(MAX_MESSAGE_SIZE);
    Timer::singleShot(PATIENCE, client, [client] { client->abort(); });
    QObject::connect(client, &QLocalSocket::disconnected, client, &QObject::deleteLater);
    QObject::connect(client, &QLocalSocket::readyRead, client, [client] {
        if (client->canReadLine()) {
            const QStringList arguments = QJsonDocument::fromJson(client->readLine()).toVariant().toStringList();
            client->write(TAKEN);
            client->disconnectFromServer();
            LifeCycle::getInstance()->invoke(arguments);
        } else if (client->bytesAvailable() >= MAX_MESSAGE_SIZE) {
            client->abort();
        }
    });
}

} // namespace

// The lock is on the folder itself and ends with the process, however that ends. Where it cannot be had for another
// reason than that it is taken, the application runs all the same.
SingleInstance::SingleInstance()
    : _folder(open(QFile::encodeName(Folders::storage().path()), O_RDONLY | O_DIRECTORY | O_CLOEXEC)),
      _isFirst(flock(_folder, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK)
{
    if (_isFirst)
        listen();
}

SingleInstance::~SingleInstance()
{
    // The server removes its socket by a path that needs the folder to be open.
    qDeleteAll(findChildren<QLocalServer *>());
    close(_folder);
}

// By way of the open folder, since the address of a socket is too short for many a real path.
QString SingleInstance::socketPath() const
{
    return QString("/proc/self/fd/%1/instance.socket").arg(_folder);
}

void SingleInstance::listen()
{
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(socketPath());
    if (!server->listen(socketPath()))
        qCWarning(lc) << "Links cannot reach this instance:" << server->errorString();
    connect(server, &QLocalServer::newConnection, this, [server] {
        while (QLocalSocket *client = server->nextPendingConnection())
            serve(client);
    });
}

bool SingleInstance::handOver(const QStringList &arguments) const
{
    const QDeadlineTimer deadline(PATIENCE);
    QLocalSocket socket;
    for (socket.connectToServer(socketPath()); !socket.waitForConnected(int(deadline.remainingTime()));) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(RETRY_PAUSE_MS);
        socket.connectToServer(socketPath());
    }
    socket.write(QJsonDocument(QJsonArray::fromStringList(arguments)).toJson(QJsonDocument::Compact) + '\n');
    return socket.waitForReadyRead(int(deadline.remainingTime()));
}

} // namespace platform

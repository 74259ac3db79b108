#include "platform/Keyring.h"

#include "platform/ApplicationDescriptor.h"
#include "platform/Cipher.h"

#include <qt6keychain/keychain.h>

namespace platform::Keyring {
namespace {

// A job deletes itself. It has no parent, because the keyring calls back into it whether or not anybody still waits.
template <typename Job>
Job *newJob()
{
    auto *job = new Job(ApplicationDescriptor::id());
    job->setKey("secure-store");
    return job;
}

} // namespace

void readKey(QObject *receiver, std::function<void(const std::optional<QByteArray> &)> done)
{
    auto *job = newJob<QKeychain::ReadPasswordJob>();
    QObject::connect(job, &QKeychain::Job::finished, receiver, [job, done = std::move(done)] {
        const QByteArray key = QByteArray::fromHex(job->textData().toLatin1());
        done(job->error() == QKeychain::NoError && key.size() == Cipher::KEY_SIZE ? std::optional(key) : std::nullopt);
    });
    job->start();
}

void writeKey(const QByteArray &key, QObject *receiver, std::function<void(bool)> done)
{
    auto *job = newJob<QKeychain::WritePasswordJob>();
    job->setTextData(key.toHex());
    QObject::connect(job, &QKeychain::Job::finished, receiver,
                     [job, done = std::move(done)] { done(job->error() == QKeychain::NoError); });
    job->start();
}

} // namespace platform::Keyring

/*
 * Turns texts into UTF-8 bytes for SecureStore and back, with one more encryption around them on
 * Android. The JSON functions go through save() and load(), so they share that encryption and its
 * failures.
 */
#include "common/persistence/AppLocalStore.h"

#include "common/utils/Utils.h"
#include "nativeextensions/system/System.h"
#include "platform/SecureStore.h"

#include <QLoggingCategory>

namespace common::AppLocalStore {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.common.persistence.AppLocalStore")
}

using platform::SecureStore;
namespace System = nativeextensions::System;

void save(const QString &key, const std::optional<QString> &value)
{
    if (!value)
        throw std::invalid_argument("AppLocalStore cannot save none");
    // Only the encryption can give none here. The store is then not touched, so a value saved
    // earlier under the key stays, and the caller hears nothing of it.
    if (const auto bytes = Utils::isAndroid() ? System::encryptByteArray(value->toUtf8(), alias) : value->toUtf8())
        SecureStore::getInstance()->setValue(key, *bytes);
    else
        qCCritical(lc) << "Cannot encrypt, and so not save," << key;
}

std::optional<QString> load(const QString &key)
{
    auto bytes = SecureStore::getInstance()->value(key);
    if (bytes && Utils::isAndroid())
        bytes = System::decryptByteArray(*bytes, alias);
    if (!bytes)
        return std::nullopt;
    // Empty bytes come back as an empty, non-null text, which differs from none.
    return bytes->isEmpty() ? QString("") : QString::fromUtf8(*bytes);
}

void remove(const QString &key)
{
    SecureStore::getInstance()->remove(key);
}

QJsonDocument loadJson(const QString &key)
{
    return QJsonDocument::fromJson(load(key).value_or(QString()).toUtf8());
}

void saveJson(const QString &key, const QJsonDocument &document)
{
    save(key, QString::fromUtf8(document.toJson(QJsonDocument::Compact)));
}

} // namespace common::AppLocalStore

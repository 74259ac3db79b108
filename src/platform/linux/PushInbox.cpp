#include "platform/linux/PushInbox.h"

#include "platform/Clock.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>

namespace platform {
namespace {
Q_LOGGING_CATEGORY(lc, "de.zumrak.platform.PushInbox")
}

void PushInbox::add(const QByteArray &notification)
{
    // Read as the element that it will be: one that only just nests within Qt's limit would spoil the whole inbox.
    const QJsonArray alone = QJsonDocument::fromJson('[' + notification + ']').array();
    if (alone.size() != 1 || !alone.first().isObject())
        return;
    QJsonObject entry = alone.first().toObject();
    if (!entry.contains("timestamp"))
        entry.insert("timestamp", Clock::current().now().toMSecsSinceEpoch());
    entries().prepend(entry);
    while (entries().size() > MAX_ENTRIES)
        entries().removeLast();
    store();
}

void PushInbox::clear()
{
    _entries.emplace();
    store();
}

QString PushInbox::toJson()
{
    return QString::fromUtf8(QJsonDocument(entries()).toJson(QJsonDocument::Compact));
}

QJsonArray &PushInbox::entries()
{
    if (!_entries) {
        _entries.emplace();
        try {
            if (_file.exists())
                _entries = QJsonDocument::fromJson(_file.read()).array();
        } catch (const StoreError &error) {
            qCCritical(lc) << "Cannot read the inbox:" << error.what();
            _file.keepAside();
        }
    }
    return *_entries;
}

void PushInbox::store()
{
    try {
        _file.write(toJson().toUtf8());
    } catch (const StoreError &error) {
        qCCritical(lc) << "Cannot store the inbox:" << error.what();
    }
}

} // namespace platform

/*
 * Reads the list once into a hash from id to name, which the static lookups then ask through the
 * single instance.
 */
#include "ipcam/persistence/DemoCamManager.h"

#include <QFile>
#include <QXmlStreamReader>

namespace ipcam {

DemoCamManager::DemoCamManager(const QByteArray &xml)
{
    // The reader is also at its end after a syntax error, so the entries before the error stay
    // known.
    for (QXmlStreamReader reader(xml); !reader.atEnd();) {
        if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"Peekbox")
            continue;
        const QXmlStreamAttributes attributes = reader.attributes();
        if (attributes.hasAttribute("id"))
            _names.insert(attributes.value("id").toString(), attributes.value("name").toString());
    }
}

QString DemoCamManager::getDemoCamName(const QString &mac)
{
    // The check comes first, as value() would give a name even for an id listed twice.
    return isDemoCam(mac) ? getInstance()->_names.value(mac) : QString();
}

QByteArray DemoCamManager::shippedList()
{
    QFile file(":/camera/DemoCams.xml");
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace ipcam

/*
 * Loads the table of adapter pictures once, from a resource built into the program, and answers
 * lookups from memory. Model numbers are looked up without their "MT", so the table has to list
 * them that way.
 */
#include "plclib/persistence/PLCExternalMetaData.h"

#include <QFile>
#include <QXmlStreamReader>

namespace plclib {

PLCExternalMetaData::PLCExternalMetaData()
{
    QFile table(":/devices/adapters.xml");
    table.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&table);
    QString picture;
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == u"device") {
            picture = reader.attributes().value("picture").toString();
        } else if (reader.name() == u"mt") {
            // An mt element takes the picture of the device element read last. The first entry for
            // a model number wins.
            if (const QString modelNumber = reader.readElementText(); !_pictures.contains(modelNumber))
                _pictures.insert(modelNumber, picture);
        }
    }
}

QString PLCExternalMetaData::bareModelNumber(const QString &modelNumber)
{
    // "MT1234" becomes "1234", and "1234" stays as it is.
    return modelNumber.startsWith("MT") ? modelNumber.sliced(2) : modelNumber;
}

std::optional<QString> PLCExternalMetaData::getMTPicture(const QString &modelNumber) const
{
    const auto found = _pictures.constFind(bareModelNumber(modelNumber));
    return found == _pictures.cend() ? std::nullopt : std::optional(*found);
}

} // namespace plclib

/*
 * Turns an adapter's XML status document into typed fields. The XML is first flattened into a
 * table from element path to text, from which parse() then picks the paths it knows. Malformed
 * XML, or a document that declares entities, yields nothing at all, while a missing element only
 * leaves its field unset.
 */
#include "plclib/faq/StatusDocument.h"

#include "plclib/Limits.h"

#include <QHash>
#include <QXmlStreamReader>

namespace plclib {
namespace {

using Texts = QHash<QString, QString>;

/// The texts of the root's children and grandchildren, by paths such as "firmware/date".
std::optional<Texts> readTexts(const QByteArray &xml)
{
    Texts texts;
    QStringList path;
    QString text;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            path.append(reader.name().toString());
            text.clear();
            break;
        case QXmlStreamReader::Characters:
            text.append(reader.text());
            break;
        case QXmlStreamReader::EndElement:
            // The path still begins with the root here, so three levels reach the grandchildren:
            // root, "firmware", "date" is stored as "firmware/date". Deeper elements are dropped,
            // and of several with the same path the last wins.
            if (path.size() <= 3)
                texts.insert(path.sliced(1).join(u'/'), text.trimmed().left(MAX_TEXT_LENGTH));
            path.removeLast();
            text.clear();
            break;
        case QXmlStreamReader::DTD:
            // Entities would let a small document grow without bounds.
            if (!reader.entityDeclarations().isEmpty())
                return std::nullopt;
            break;
        default:
            break;
        }
    }
    return reader.hasError() ? std::nullopt : std::optional(texts);
}

} // namespace

std::optional<StatusDocument> StatusDocument::parse(const QByteArray &xml)
{
    const std::optional<Texts> texts = readTexts(xml);
    if (!texts)
        return std::nullopt;
    // An element that is present but empty gives an empty text, not nothing; the web interface
    // depends on that difference.
    const auto text = [&](const QString &path) {
        return texts->contains(path) ? std::optional(texts->value(path)) : std::nullopt;
    };

    StatusDocument document{.deviceType = text("devicetype"), .macAddress = text("homeplug/mac-address")};
    if (const auto version = text("firmware/version"), date = text("firmware/date"); version && date)
        document.firmwareVersion = QString("v%1 (%2)").arg(*version, *date);
    // Closing an element stores its path even when it holds no text of its own, so this tests for
    // the element itself.
    if (texts->contains("homeplug")) {
        document.zHCIVersion = text("zHCI/Version");
        if (const auto port = text("zHCI/Port"))
            document.zHCIPort = port->toUShort();
    }
    // Without the slash, a text such as "@example.org" would turn the adapter's address into another host's.
    if (const auto path = text("web-interface"))
        document.webInterface = path->isEmpty() || path->startsWith(u'/') ? *path : u'/' + *path;
    return document;
}

} // namespace plclib

/*
 * Converts the record to and from a property map, accepting two spellings of each name when
 * reading.
 */
#include "tile/persistence/AppData.h"

#include <QJsonDocument>

namespace tile {
namespace {

bool isText(const QVariant &value)
{
    return value.typeId() == QMetaType::QString;
}

// Keeps the key in the stored map with a null value, rather than leaving it out.
template <typename T>
QVariant orNull(const std::optional<T> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

} // namespace

void AppData::init(const QVariantMap &value)
{
    if (const QVariant name = value.value("viewName", value.value("viewname")); isText(name))
        viewName = name.toString();

    // Non-empty text or a non-zero number means true. A missing value resets the flag to false,
    // whereas a missing viewName or tilesStatus leaves the field as it was.
    const QVariant offered = value.value("hasaddedacamonce", value.value("hasAddedACamOnce"));
    hasAddedACamOnce = isText(offered) ? !offered.toString().isEmpty() : offered.toDouble() != 0;

    const QVariant tiles = value.value("tilesstatus", value.value("tilesStatus"));
    if (!tiles.isNull())
        tilesStatus = (isText(tiles) ? QJsonDocument::fromJson(tiles.toByteArray()).toVariant() : tiles).toMap();
}

QVariantMap AppData::storedProperties() const
{
    return {
        {"viewName", orNull(viewName)}, {"hasAddedACamOnce", hasAddedACamOnce}, {"tilesStatus", orNull(tilesStatus)}};
}

} // namespace tile

// Changes one value of a JSON document, and leaves the document readable.
#pragma once

#include <QByteArray>

#include <functional>
#include <optional>

namespace fuzz {

using BytesMutator = std::function<QByteArray(QByteArray)>;

/// Nothing unless the bytes are JSON. Texts within it are changed by the given mutator.
std::optional<QByteArray> mutatedJson(const QByteArray &json, quint32 seed, const BytesMutator &mutateBytes);

} // namespace fuzz

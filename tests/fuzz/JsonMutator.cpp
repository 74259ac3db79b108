/*
 * Walks a parsed JSON tree twice in the same order: once to collect its values, once to replace
 * the one that the dice chose. Working on the tree and not on the text is what keeps the result
 * readable. The dice start from the given seed, and the collected values also serve as material
 * for replacements.
 */
#include "fuzz/JsonMutator.h"

#include <QRandomGenerator>

namespace fuzz {
namespace {

constexpr auto AWKWARD_VALUES = R"([null, true, false, {}, [], "", " ", 0, -1, 1.5, 90, 400, 403, 500, 65536,
    2147483648, -2147483649, 1e19, 1e308, -1e308, "0", "-1", "nan", "inf", "99999999999999999999", "%1%2", "\u0000",
    "{", "{}", "[]", "@/", "file:///", "http://[", "0000-00-00T00:00:00Z", "999999-999999-999999T999999:0:0-99:99"])";

/// Takes a value and gives what is to stand in its place; undefined removes it.
using Change = std::function<QJsonValue(const QJsonValue &)>;

/// Offers every value of the tree to the change, the innermost first.
QJsonValue changed(const QJsonValue &value, const Change &change)
{
    if (value.isArray()) {
        QJsonArray array;
        for (const QJsonValue element : value.toArray()) {
            // An undefined value appended to an array would turn into null, so a removal has to
            // skip the append. In an object, inserting undefined already removes the key.
            if (const QJsonValue result = changed(element, change); !result.isUndefined())
                array.append(result);
        }
        return change(array);
    }
    if (value.isObject()) {
        QJsonObject object = value.toObject();
        for (const QString &key : object.keys())
            object.insert(key, changed(object.value(key), change));
        return change(object);
    }
    return change(value);
}

} // namespace

std::optional<QByteArray> mutatedJson(const QByteArray &json, quint32 seed, const BytesMutator &mutateBytes)
{
    const QJsonDocument document = QJsonDocument::fromJson(json);
    if (document.isNull())
        return std::nullopt;
    const QJsonValue root = document.isArray() ? QJsonValue(document.array()) : document.object();
    QJsonArray values;
    // The root comes last and is always there, so the list is never empty. {"a":[1,2]} yields 1,
    // 2, [1,2] and the whole object.
    changed(root, [&](const QJsonValue &value) {
        values.append(value);
        return value;
    });

    QRandomGenerator dice(seed);
    const auto anyOf = [&](const QJsonArray &choices) { return choices[dice.bounded(choices.size())]; };
    const auto replacement = [&](const QJsonValue &value) -> QJsonValue {
        // Of eight equally likely throws, two change the text, two take an awkward value, and the
        // other four have a case each.
        switch (dice.bounded(8)) {
        case 0:
            return QJsonValue::Undefined;
        case 1:
            // An array shrinks to its first element, which is undefined for an empty one and so
            // removes it. Anything else is doubled.
            return value.isArray() ? value[0] : QJsonArray{value, value};
        case 2:
            return value.isArray() ? value.toArray() + anyOf(values) : anyOf(values);
        case 3:
            return anyOf(values);
        case 4:
        case 5:
            return QString::fromUtf8(mutateBytes(value.toVariant().toString().toUtf8()));
        default:
            return anyOf(QJsonDocument::fromJson(AWKWARD_VALUES).array());
        }
    };
    // With the four values above, a countdown of 2 lets 1 and 2 pass and replaces [1,2]. It goes
    // on below zero afterwards, so nothing else is replaced.
    qsizetype countdown = dice.bounded(values.size());
    const QJsonValue result =
        changed(root, [&](const QJsonValue &value) { return countdown-- == 0 ? replacement(value) : value; });
    // A document holds only an array or an object. A root that was removed or became a plain value
    // is therefore written as {}.
    return (result.isArray() ? QJsonDocument(result.toArray()) : QJsonDocument(result.toObject()))
        .toJson(QJsonDocument::Compact);
}

} // namespace fuzz

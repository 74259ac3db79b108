// Turns an object into a tree of plain objects and texts.
#pragma once

#include <QJsonValue>
#include <QStringList>
#include <QVariant>

#include <deque>
#include <map>
#include <variant>

namespace common {

struct PlainObject;

/// Nothing, a text, or an object of the same PlainTree.
using PlainValue = std::variant<std::monostate, QString, const PlainObject *>;

struct PlainObject
{
    std::map<QString, PlainValue> members;
};

/// Owns the plain objects of one walk, which may refer to each other in a circle.
struct PlainTree
{
    PlainValue root;
    std::unique_ptr<std::deque<PlainObject>> objects = std::make_unique<std::deque<PlainObject>>();

    /// JSON has no references: one that leads back to an enclosing object becomes null.
    QJsonValue toJson() const;
};

namespace SerializeUtils {

/// Walks the Q_PROPERTYs of a QObject, less those whose dotted path is excluded. Simple values become their texts, and
/// an object that is reached twice becomes one plain object.
PlainTree simplifyObject(const QVariant &value, const QStringList &excludedPaths = {});

} // namespace SerializeUtils
} // namespace common

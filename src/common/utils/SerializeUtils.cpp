/*
 * Copies a QObject and the objects its properties lead to into plain objects, and writes the
 * result as JSON. Two overloads of simplify() call each other: one sorts values into nothing, text
 * or object, the other goes through the properties of an object. The plain objects refer to each
 * other by pointers into the deque of the tree, so these hold only as long as the tree lives.
 */
#include "common/utils/SerializeUtils.h"

#include <QJsonObject>
#include <QMetaProperty>

namespace common {
namespace {

struct Walk
{
    const QStringList &excludedPaths;
    // A deque, because emplace_back() leaves pointers to its earlier elements valid; a vector
    // could move them.
    std::deque<PlainObject> &objects;
    QHash<const QObject *, const PlainObject *> met;

    PlainValue simplify(const QVariant &value, const QString &path)
    {
        // Also catches a null object pointer, which would be dereferenced below.
        if (value.isNull())
            return {};
        if (value.metaType().flags().testFlag(QMetaType::PointerToQObject))
            return simplify(*value.value<QObject *>(), path);
        // A value that has no text form is represented by an object without members.
        if (!value.canConvert<QString>())
            return &objects.emplace_back();
        const QString text = value.toString();
        return text.isNull() ? PlainValue() : PlainValue(text);
    }

    const PlainObject *simplify(const QObject &object, const QString &path)
    {
        // An object met again keeps the members from its first visit, so the exclusions of that
        // first path decide what it shows.
        if (const PlainObject *known = met.value(&object))
            return known;
        PlainObject &plain = objects.emplace_back();
        // Noted before its properties are read, so that a circle finds it here instead of
        // recursing without end.
        met.insert(&object, &plain);

        const QMetaObject *type = object.metaObject();
        // Starts behind the properties of QObject itself, which leaves out objectName.
        for (int i = QObject::staticMetaObject.propertyCount(); i < type->propertyCount(); ++i) {
            const QMetaProperty property = type->property(i);
            const QString memberPath = path.isEmpty() ? property.name() : path + u'.' + property.name();
            if (!excludedPaths.contains(memberPath))
                plain.members[property.name()] = simplify(property.read(&object), memberPath);
        }
        return &plain;
    }
};

// The list of enclosing objects is passed by value and so holds only the way down to this value.
// An object shared by two siblings is therefore written twice, and only a way back up is cut.
QJsonValue jsonOf(const PlainValue &value, QList<const PlainObject *> enclosing)
{
    if (const auto *text = std::get_if<QString>(&value))
        return *text;
    const auto *object = std::get_if<const PlainObject *>(&value);
    if (!object || enclosing.contains(*object))
        return {};
    enclosing.append(*object);
    QJsonObject json;
    for (const auto &[name, member] : (*object)->members)
        json.insert(name, jsonOf(member, enclosing));
    return json;
}

} // namespace

QJsonValue PlainTree::toJson() const
{
    return jsonOf(root, {});
}

PlainTree SerializeUtils::simplifyObject(const QVariant &value, const QStringList &excludedPaths)
{
    PlainTree tree;
    tree.root = Walk{excludedPaths, *tree.objects}.simplify(value, {});
    return tree;
}

} // namespace common

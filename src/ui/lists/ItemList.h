// A list of records as a model, for a carousel or a list whose rows take `required property <Type> modelData`.
#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

namespace ui {

/// It does not own the records; one that is deleted leaves the list.
class ItemList : public QAbstractListModel
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    using QAbstractListModel::QAbstractListModel;

    const QObjectList &items() const { return _items; }

    /// Reports only the differences, so the rows of records that stay are not made anew.
    void setItems(const QObjectList &items);
    template <typename Record>
    void setItems(const QList<Record *> &records)
    {
        setItems(QObjectList(records.begin(), records.end()));
    }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void insert(int row, const QObjectList &items);
    void remove(int row);
    void forget(QObject *item);

    QObjectList _items;
};

} // namespace ui

// The base of the models that mirror a list of resources.
#pragma once

#include "zcloud/model/BaseModel.h"

namespace zcloud {

/// Holds the signal for BaseArrayModel, since a template cannot have one.
class ObservableListModel : public BaseModel
{
    Q_OBJECT

public:
    using BaseModel::BaseModel;

signals:
    /// Items were added, removed or reordered.
    void itemsChanged();
};

/// An Item is a value or a pointer; the list owns nothing that a plain pointer points to.
template <typename Item>
class BaseArrayModel : public ObservableListModel
{
public:
    explicit BaseArrayModel(QList<Item> items = {}, DAOHolder *daos = nullptr, QObject *parent = nullptr)
        : ObservableListModel(daos, parent), _items(std::move(items))
    { }

    const QList<Item> &items() const { return _items; }

    void setItems(QList<Item> items)
    {
        _items = std::move(items);
        emit itemsChanged();
    }

private:
    QList<Item> _items;
};

} // namespace zcloud

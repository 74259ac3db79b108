// The adapters of the powerline network, sorted by name.
#pragma once

#include "plclib/model/PLCData.h"

#include <QAbstractListModel>

#include <functional>

namespace plclib {

class AdapterList : public QAbstractListModel
{
    Q_OBJECT

public:
    using Records = QList<PLCDataPtr>;
    using Predicate = std::function<bool(const PLCData &)>;
    enum Role { AdapterRole = Qt::UserRole };

    const Records &records() const { return _records; }
    bool isEmpty() const { return _records.isEmpty(); }
    /// The first that matches, or null.
    PLCDataPtr find(const Predicate &matches) const;
    PLCDataPtr find(const QString &macAddress) const;

    /// Names are compared by character code. Views are disturbed only when the rows or their order differ.
    void assign(Records records);
    void sortAgain() { assign(_records); }
    void removeIf(const Predicate &matches);
    /// Tells the views that the records hold new values.
    void refresh();

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(_records.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{AdapterRole, "adapter"}}; }

private:
    Records _records;
};

} // namespace plclib

// The adapters of the powerline network, sorted by name.
#pragma once

#include "plclib/model/PLCData.h"
#include "plclib/zhci/zHCIAnswer.h"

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

    /// Refreshes the records of these devices and lists those that are new, up to MAX_ADAPTERS. `complete` is called
    /// for each record once it has taken its device's values.
    void merge(const QList<zHCIDevice> &devices, const std::function<void(PLCData &)> &complete);
    /// An adapter that is not among them has no rate.
    void setDataRates(const QList<zHCIDataRate> &dataRates);
    void clear() { assign({}); }
    void sortAgain() { assign(_records); }
    void removeIf(const Predicate &matches);

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(_records.size()); }
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{AdapterRole, "adapter"}}; }

private:
    /// Names are compared by character code. Views are disturbed only when the rows or their order differ.
    void assign(Records records);
    PLCDataPtr recordFor(const QString &macAddress);

    Records _records;
    /// By MAC address, every record that is still in use, listed or not. An adapter that is listed again gets its
    /// record back, so that a screen which holds it neither misses answers nor sends commands the old way.
    QHash<QString, std::weak_ptr<PLCData>> _inUse;
};

} // namespace plclib

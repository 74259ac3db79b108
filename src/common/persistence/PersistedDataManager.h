// A named list of records that is loaded and stored whole, through an engine.
#pragma once

#include "common/persistence/IPersistedData.h"
#include "common/persistence/IPersistedDataEngine.h"

#include <QObject>

#include <memory>

namespace common {

/// The part that does not depend on the record type. A store derives from RecordStore.
class PersistedDataManager : public QObject, public IPersistedDataEngine
{
    Q_OBJECT

public:
    // Each throws std::logic_error while no engine is set. Other failures are only logged.
    void loadData() override { engine().loadData(); }
    void storeData() override { engine().storeData(); }
    void clearData() override { engine().clearData(); }

    // For the engines.
    QString destination() const { return _destination; }
    /// Makes records of a value that was read back, and makes them the list. When it throws, the list is as before.
    void readArrayCollection(const QVariant &value);
    /// The list in the form in which it is written.
    QVariantList storedRecords() const;
    void finishLoading() { emit persistedDataLoaded(); }

signals:
    /// Loading has ended, well or badly; data() is the list. It may be sent before loadData() returns.
    void persistedDataLoaded();

protected:
    using Records = QList<std::shared_ptr<IPersistedData>>;

    explicit PersistedDataManager(const QString &destination) : _destination(destination) { }

    template <typename Engine>
    void setEngine()
    {
        _engine = std::make_unique<Engine>(*this);
    }

    /// When false, only elements that were stored under the record type's typeName() are read back.
    bool usePersitenceData = true;

private:
    IPersistedDataEngine &engine() const;

    virtual std::shared_ptr<IPersistedData> newRecord() const = 0;
    virtual Records records() const = 0;
    virtual void setRecords(const Records &records) = 0;

    QString _destination;
    std::unique_ptr<IPersistedDataEngine> _engine;
};

/// A store names its destination and chooses its engine:
///     NoteStore() : RecordStore("Notes.dat") { setEngine<DataOverFile>(); }
template <std::derived_from<IPersistedData> Record>
class RecordStore : public PersistedDataManager
{
public:
    using List = QList<std::shared_ptr<Record>>;

    /// Change it in place, then call storeData(). A load replaces it with new records.
    List &data() { return _data; }
    const List &data() const { return _data; }

protected:
    explicit RecordStore(const QString &destination = "AppMeta.dat") : PersistedDataManager(destination) { }

private:
    std::shared_ptr<IPersistedData> newRecord() const override { return std::make_shared<Record>(); }
    Records records() const override { return Records(_data.cbegin(), _data.cend()); }

    void setRecords(const Records &records) override
    {
        _data.clear();
        for (const auto &record : records)
            _data.append(std::static_pointer_cast<Record>(record));
    }

    List _data;
};

} // namespace common

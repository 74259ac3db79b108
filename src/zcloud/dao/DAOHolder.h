// The registry in which models find their data-access objects by name.
#pragma once

#include "common/dao/IDAO.h"
#include "common/utils/IAfterPropertiesSetAware.h"

#include <QMap>
#include <QObject>

namespace zcloud {

/// It owns none of them. A duplicate or a missing name is a fault of the wiring, and throws std::logic_error.
class DAOHolder : public QObject, public common::IAfterPropertiesSetAware
{
public:
    void setDaos(const QList<common::IDAO *> &daos);
    void registerDAO(common::IDAO *dao);

    common::IDAO *getDAO(const QString &name) const;

    template <typename DAO>
    DAO *getDAO() const
    {
        return &dynamic_cast<DAO &>(*getDAO(DAO::NAME));
    }

    /// Runs the check of every registered object that has one.
    void afterProertiesSet() override;

private:
    QMap<QString, common::IDAO *> _daos;
};

} // namespace zcloud

/*
 * Files data-access objects under the names that they report, looks them up again, and runs their
 * checks on request.
 */
#include "zcloud/dao/DAOHolder.h"

#include "platform/ClassName.h"

#include <stdexcept>

namespace zcloud {

void DAOHolder::setDaos(const QList<common::IDAO *> &daos)
{
    for (common::IDAO *dao : daos)
        registerDAO(dao);
}

void DAOHolder::registerDAO(common::IDAO *dao)
{
    // Comes before the insert, which would silently replace the old entry.
    if (const common::IDAO *old = _daos.value(dao->name())) {
        throw std::logic_error(
            QString("Duplicate DAO registration with name %1 old %2 new %3")
                .arg(dao->name(), platform::className(typeid(*old)), platform::className(typeid(*dao)))
                .toStdString());
    }
    _daos.insert(dao->name(), dao);
}

common::IDAO *DAOHolder::getDAO(const QString &name) const
{
    common::IDAO *dao = _daos.value(name);
    if (!dao)
        throw std::logic_error("class " + name.toStdString() + " not registered in DaoHolder");
    return dao;
}

void DAOHolder::afterProertiesSet()
{
    for (common::IDAO *dao : std::as_const(_daos)) {
        // The cast gives null for an object without the check, which is then passed over. The map
        // sorts its keys, so the checks run in the order of the names.
        if (auto *aware = dynamic_cast<common::IAfterPropertiesSetAware *>(dao))
            aware->afterProertiesSet();
    }
}

} // namespace zcloud

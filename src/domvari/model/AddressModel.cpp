#include "domvari/model/AddressModel.h"

#include "domvari/dao/DomvariGatewayDAO.h"

namespace domvari {
namespace {

QString joined(QStringList parts)
{
    parts.removeIf([](const QString &part) { return part.trimmed().isEmpty(); });
    return parts.join(u' ');
}

} // namespace

void AddressModel::setFields(Fields fields)
{
    _fields = std::move(fields);
    emit changed();
}

QString AddressModel::streetAndNo() const
{
    return joined({_fields.street, _fields.houseno});
}

QString AddressModel::countryZipCity() const
{
    return joined({_fields.country, _fields.zipcode, _fields.city});
}

common::Token AddressModel::load()
{
    return daos()->getDAO<DomvariGatewayDAO>()->loadAddress(*this);
}

} // namespace domvari

#include "zcloud/model/BaseModel.h"

#include "common/utils/Assign.h"

namespace zcloud {

void BaseModel::setHref(const QString &href)
{
    common::assign(this, _href, href, &BaseModel::hrefChanged);
}

common::Token BaseModel::load()
{
    throw std::logic_error(std::string("load method not implemented ") + metaObject()->className());
}

common::Token BaseModel::initModel()
{
    return std::exchange(_initialized, true) ? nullptr : load();
}

} // namespace zcloud

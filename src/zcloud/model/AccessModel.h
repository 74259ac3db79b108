// The access document, where signing in starts: it proves the credentials and says where the user document is.
#pragma once

#include "zcloud/model/BaseModel.h"

namespace zcloud {

class AccessModel : public BaseModel
{
    Q_OBJECT
    Q_PROPERTY(QString uuid READ uuid WRITE setUuid NOTIFY uuidChanged)
    Q_PROPERTY(QString hrefUser READ hrefUser WRITE setHrefUser NOTIFY hrefUserChanged)

public:
    using BaseModel::BaseModel;

    QString uuid() const { return _uuid; }
    void setUuid(const QString &uuid);
    QString hrefUser() const { return _hrefUser; }
    void setHrefUser(const QString &hrefUser);

    common::Token load() override;

signals:
    void uuidChanged();
    void hrefUserChanged();

private:
    QString _uuid;
    QString _hrefUser;
};

} // namespace zcloud

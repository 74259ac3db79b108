// The base of the models that mirror a resource of the cloud.
#pragma once

#include "common/dao/AsyncToken.h"
#include "zcloud/dao/DAOHolder.h"

#include <QObject>

namespace zcloud {

class BaseModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString href READ href WRITE setHref NOTIFY hrefChanged)

public:
    explicit BaseModel(DAOHolder *daos = nullptr, QObject *parent = nullptr) : QObject(parent), _daos(daos) { }

    /// Where the resource is.
    QString href() const { return _href; }
    void setHref(const QString &href);
    DAOHolder *daos() const { return _daos; }
    void setDaos(DAOHolder *daos) { _daos = daos; }

    /// Answers no token when there is nothing to load. The base throws std::logic_error.
    virtual common::Token load();
    /// Loads on the first call; every later one answers no token.
    common::Token initModel();

signals:
    void hrefChanged();

private:
    QString _href;
    DAOHolder *_daos;
    bool _initialized = false;
};

} // namespace zcloud

// Gives the application context its launch parameters and its configuration.
#pragma once

#include <QHash>
#include <QObject>

#include <optional>

namespace common {

/// An empty value counts as missing. The getRequired functions throw std::logic_error for a missing one.
class BaseApplicationContext : public QObject
{
    Q_OBJECT

public:
    /// The application calls this once it has been created; until then there are no parameters.
    void takeParameters();

    QString getParameter(const QString &name, const QString &defaultValue = {}) const;
    /// None, without failing, until the parameters are taken.
    std::optional<QString> getRequiredParameter(const QString &name) const;

    /// A setting, wherever it was given.
    static QString getProperty(const QString &name, const QString &defaultValue = {});
    static QString getRequiredProperty(const QString &name);

    /// Lets each child that is IAfterPropertiesSetAware check its configuration. The application's start does not
    /// call it.
    void checkProperties() const;

signals:
    void parametersChangedEvent();

private:
    std::optional<QHash<QString, QString>> _parameters;
};

} // namespace common

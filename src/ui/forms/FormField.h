// The state that all form fields share. A screen owns its fields; its layout shows each with `<Class>Layout`.
#pragma once

#include "ui/forms/Input.h"

namespace ui {

class FormField : public ui::Input
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A screen makes its fields")
    Q_PROPERTY(QString errorString READ errorString WRITE setErrorString NOTIFY errorStringChanged)
    Q_PROPERTY(bool hasError READ hasError NOTIFY errorStringChanged)
    Q_PROPERTY(bool mandatory READ isMandatory WRITE setMandatory NOTIFY mandatoryChanged)
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    /// Any text puts the field into its error state, which shows the text; the empty text ends that state.
    QString errorString() const { return _errorString; }
    void setErrorString(const QString &errorString);
    bool hasError() const { return !_errorString.isEmpty(); }

    /// Only marks the field; a Validator does the checking.
    bool isMandatory() const { return _mandatory; }
    void setMandatory(bool mandatory);
    bool isEnabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// Gives the field the input focus, as soon as its layout exists.
    void setFocus();
    /// For the layout: whether setFocus() was called since it last asked.
    Q_INVOKABLE bool takeFocusRequest();

signals:
    void errorStringChanged();
    void mandatoryChanged();
    void enabledChanged();

    /// The field got the input focus.
    void focusIn();
    /// A validator has reported on the field.
    void valid();
    void invalid();

    /// For the layout.
    void focusRequested();
    void revealRequested();

protected:
    explicit FormField(QObject *parent);

private:
    QString _errorString;
    bool _mandatory = false;
    bool _enabled = true;
    bool _focusRequested = false;
};

} // namespace ui

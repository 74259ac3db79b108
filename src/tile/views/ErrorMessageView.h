// Shows one error message, which is its data, until the user closes it.
#pragma once

#include "ui/views/BaseStatesView.h"

namespace tile {

class ErrorMessageView : public ui::BaseStatesView
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The navigator makes the screens")
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY errorTextChanged)
    Q_PROPERTY(QString detail READ detail NOTIFY errorTextChanged)

public:
    ErrorMessageView();

    /// The data as text; for a fault, its message.
    QString errorText() const;
    /// The first line of the text: what happened, and what to do, in plain words.
    QString summary() const;
    /// The lines after it, such as what a device answered, word for word, on one line.
    QString detail() const;

signals:
    void errorTextChanged();

protected:
    void creationCompleteHandler() override;
};

} // namespace tile

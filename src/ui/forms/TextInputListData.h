// The choices of a TextInputList: values in their order, each with the text key of its label.
#pragma once

#include <QHash>
#include <QStringList>

namespace ui {

class TextInputListData
{
public:
    /// A value that is added twice is listed twice, with the later key.
    void add(const QString &labelKey, const QString &value);
    /// An entry that heads those after it and cannot be chosen.
    void addSeparator(const QString &labelKey, const QString &value);
    bool isSeparator(int position) const { return _separators.contains(position); }

    /// The label key of a value; empty for one that the table does not hold.
    QString value(const QString &value) const { return _labelKeys.value(value); }
    /// The value at a position; empty outside the table.
    QString getSelection(int position) const { return _values.value(position); }
    QString getValueLabel(const QString &value) const;

    /// The localized labels, in order.
    QStringList labelFields() const;
    /// The values, in order.
    const QStringList &arrayCollection() const { return _values; }

private:
    QHash<QString, QString> _labelKeys;
    QStringList _values;
    QList<qsizetype> _separators;
};

} // namespace ui

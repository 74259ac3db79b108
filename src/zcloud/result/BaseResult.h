// The cloud's answer to a form: whether it was accepted, and why not.
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariant>

namespace zcloud {

struct BaseResult
{
    /// Throws common::AnswerError unless the answer's text is a JSON object.
    explicit BaseResult(const QVariant &answer);

    /// Where the created or changed resource is.
    QString href;
    bool success = false;
    /// The keys of the reasons for a refusal.
    QStringList errors;

protected:
    /// For a subclass, which reads more members of the object.
    BaseResult() = default;
    void store(const QJsonObject &object);
};

} // namespace zcloud

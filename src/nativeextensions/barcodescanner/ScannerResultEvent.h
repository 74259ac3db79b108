// One scanned text, split into the six fields of a camera's label.
#pragma once

#include <QString>

namespace nativeextensions {

/// What the text does not give stays null; a result without camID is no camera's label.
class ScannerResultEvent
{
public:
    explicit ScannerResultEvent(const QString &scanned = {}) { setEncodedString(scanned); }

    /// The code's content, without the tag.
    QString encodedString() const { return _encodedString; }
    /// Takes only a DataMatrix text with a ";" in it, and sets the fields only when it has exactly six.
    void setEncodedString(const QString &scanned);

    QString camPassword() const { return _camPassword; }
    /// The label groups the password with dashes, which are no part of it.
    void setCamPassword(QString password) { _camPassword = password.remove(u'-'); }

    QString serialNumber;
    /// The camera's MAC address.
    QString camID;
    QString creationDate;
    QString manufacturer;
    QString MTNumber;

private:
    QString _encodedString;
    QString _camPassword;
};

} // namespace nativeextensions

// The user document: the profile, and where all other resources of the account are.
#pragma once

#include "zcloud/model/BaseModel.h"
#include "zcloud/object/UserObject.h"

namespace zcloud {

class UserModel : public BaseModel
{
    Q_OBJECT

public:
    /// Each is empty when the document does not have it.
    struct Links
    {
        QString addresses;
        QString phoneNumbers;
        QString domvariGateways;
        QString pnEndpoints;
        QString cams;
        QString sessions;

        bool operator==(const Links &) const = default;
    };

    using BaseModel::BaseModel;

    QString zumrakId() const { return _user.zumrak_id; }
    QString firstname() const { return _user.firstname; }
    QString lastname() const { return _user.lastname; }
    QString gender() const { return _user.gender; }
    QString language() const { return _user.language; }
    void setUser(const UserObject &user);

    QString hrefAddresses() const { return _links.addresses; }
    QString hrefPhoneNumbers() const { return _links.phoneNumbers; }
    QString hrefDomvariGateways() const { return _links.domvariGateways; }
    QString hrefPnEndpoints() const { return _links.pnEndpoints; }
    QString hrefCams() const { return _links.cams; }
    QString hrefSessions() const { return _links.sessions; }
    void setLinks(const Links &links);

    common::Token load() override;
    /// The result is the text of a BaseResult.
    common::Token changePasswort(const QString &newPassword);

signals:
    void userChanged();
    /// Comes before the login counts as done.
    void linksChanged();

private:
    UserObject _user;
    Links _links;
};

} // namespace zcloud

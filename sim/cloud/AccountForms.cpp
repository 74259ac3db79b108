/*
 * Answers registrations and password changes, over a JSON interface and over plain web pages. Both
 * ways to register end in registerAccount(), which has judgeRegistration() collect the errors and
 * adds the account to the cloud when there are none. A password change shares judgePassword() and
 * the verdict() format with them. Nothing is stored here: the accounts belong to the Cloud, and so
 * does the server on which serveAccountForms() sets up the routes.
 */
#include "sim/cloud/AccountForms.h"

#include "platform/Clock.h"
#include "sim/cloud/Cloud.h"

#include <QJsonArray>

namespace sim {
namespace {

constexpr qsizetype MIN_PASSWORD_LENGTH = 8;

/// The keys of the errors that the password has.
QStringList judgePassword(const QString &password, const QString &userId)
{
    // Length goes first and at most one error comes back: "passwor" with 7 characters is too
    // short, "Password" with 8 gets past this test and is too simple. A missing password reads as
    // an empty string and is too short.
    if (password.size() < MIN_PASSWORD_LENGTH)
        return {"zumrak.form.errors.user.password.tooShort"};
    if (password == userId || password.startsWith("password", Qt::CaseInsensitive))
        return {"zumrak.form.errors.user.password.tooSimple"};
    return {};
}

QStringList judgeRegistration(Cloud &cloud, const QJsonObject &form)
{
    const QString userId = form["zumrak_id"].toString();
    QStringList errors = judgePassword(form["password"].toString(), userId);
    // An address of the wrong form is not looked up as well, so the e-mail field gets one error at
    // most.
    if (!userId.contains(QRegularExpression(R"(^[^@:\s]+@[^@:\s]+\.[^@:\s]+$)")))
        errors << "zumrak.form.errors.user.email.invalid";
    else if (cloud.findAccount(userId))
        errors << "zumrak.form.errors.user.email.taken";
    // The loop variable is a QString because + could not join plain character pointers.
    for (const QString name : {"firstname", "lastname", "country"}) {
        if (form[name].toString().trimmed().isEmpty())
            errors << "zumrak.form.errors.user." + name + ".missing";
    }
    // The web form has no birthday field. An absent or unreadable date gives an invalid QDateTime,
    // which sorts before valid ones, so only a date in the future is refused.
    if (QDateTime::fromString(form["birthday"].toString(), Qt::ISODate) > platform::Clock::current().now())
        errors << "zumrak.form.errors.user.birthday.invalid";
    // Compared with the string, as a ticked checkbox sends it. A JSON boolean true does not equal
    // it and is refused.
    if (form["terms"] != "true")
        errors << "zumrak.form.errors.terms";
    return errors;
}

QJsonObject verdict(const QStringList &errors)
{
    return {{"success", errors.isEmpty()}, {"errors", QJsonArray::fromStringList(errors)}};
}

// The check for a taken address happens in judgeRegistration() alone, and addAccount() does not
// repeat it. So the errors must be known before the account is added.
QJsonObject registerAccount(Cloud &cloud, const QJsonObject &form)
{
    const QStringList errors = judgeRegistration(cloud, form);
    QJsonObject answer = verdict(errors);
    if (errors.isEmpty()) {
        Account &account = cloud.addAccount(form["zumrak_id"].toString(), form["password"].toString());
        // A field that the form lacks is an undefined value, and inserting that leaves the member
        // out. An account from the web page therefore has no gender or language.
        for (const char *name : {"firstname", "lastname", "gender", "language"})
            account.profile.insert(name, form[name]);
        answer.insert("uuid", account.uuid);
        answer.insert("href", cloud.href(account));
    }
    return answer;
}

HttpResponse page(const QString &title, const QString &content)
{
    // Both texts go into one arg() call, so a "%1" inside the content is not taken for a
    // placeholder.
    return HttpResponse::html(
        QString("<!DOCTYPE html><title>%1</title><style>body{font-family:sans-serif;max-width:28em;margin:3em auto}"
                "label{display:block;margin:1em 0}</style><h1>%1</h1>%2<p><small>Simulated cloud</small></p>")
            .arg(title, content));
}

constexpr auto REGISTRATION_FORM = R"(<form method="post">
<label>E-mail address <input name="zumrak_id" type="email"></label>
<label>Password <input name="password" type="password"></label>
<label>First name <input name="firstname"></label>
<label>Last name <input name="lastname"></label>
<label>Country <input name="country" value="DE" size="2"></label>
<label><input name="terms" type="checkbox" value="true"> I accept the terms</label>
<button>Register</button></form>)";

void servePages(Cloud &cloud)
{
    HttpServer &server = cloud.server();
    server.route("GET", "/pages/register", [](auto &) { return page("Create an account", REGISTRATION_FORM); });
    // The fields become a JSON object of strings, so that registerAccount() can judge the page and
    // the application alike.
    server.route("POST", "/pages/register", [&cloud](const HttpRequest &request) {
        QJsonObject form;
        const QMap<QString, QString> fields = request.form();
        for (const auto &[name, value] : fields.asKeyValueRange())
            form.insert(name, value);
        const QStringList errors = registerAccount(cloud, form).value("errors").toVariant().toStringList();
        return errors.isEmpty() ? page("Your account is ready", "<p>Sign in to it in the application.</p>")
                                : page("Create an account", "<p>" + errors.join("<br>") + "</p>" + REGISTRATION_FORM);
    });
    server.route("GET", "/pages/lost-password", [](auto &) {
        return page("Forgotten password", "<p>No mail leaves the simulated home. Start it again, and its account has "
                                          "the password that it prints.</p>");
    });
}

} // namespace

void serveAccountForms(Cloud &cloud)
{
    // Registered on the server itself, since Cloud::route() would ask for the login of an account
    // that does not exist yet.
    cloud.server().route("POST", "/register", [&cloud](const HttpRequest &request) {
        if (request.headers.contains("authorization"))
            cloud.unexpected("credentials with a registration");
        return HttpResponse::json(registerAccount(cloud, request.json()));
    });
    cloud.route("PUT", "/password", [](Account &account, const HttpRequest &request) {
        const QString password = request.json().value("newpassword").toString();
        const QStringList errors = judgePassword(password, account.userId);
        // The account is changed in place, so the next request already has to sign in with the new
        // password.
        if (errors.isEmpty())
            account.password = password;
        return HttpResponse::json(verdict(errors));
    });
    servePages(cloud);
}

} // namespace sim

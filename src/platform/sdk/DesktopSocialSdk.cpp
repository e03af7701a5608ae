/*
 * Answers the game's social requests out of one JSON file. The constructor reads and checks that
 * file once; a bad one leaves file_ empty and its reason in error_. initialize then takes over the
 * file's login state, and a login may raise authenticated_ later. Each request looks at
 * authenticated_ when it is called, fixes its answer there and hands it over through later(), so a
 * request made while the flag is still false fails even if a login completes before the answer
 * arrives.
 */
#include "platform/sdk/DesktopSocialSdk.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

/// A key as an error line may show it: control characters would break the line.
QString printable(QString text)
{
    for (QChar& c : text) {
        // Only this copy is changed, for display: a key "a", line break, "b" comes out as "a?b".
        if (c.category() == QChar::Other_Control)
            c = u'?';
    }
    return text;
}

/// Reads a JSON object against the keys it may hold; the first problem is kept as one
/// line naming where it is.
class Reader {
public:
    // Holds a reason only once a check has returned false; fail is its sole writer.
    QString problem;

    // QJsonObject keeps its keys sorted, so of two unknown keys "zeta" and "alpha" the line names
    // "alpha", whatever their order in the file.
    bool keys(const QJsonObject& object, const QString& where, const QStringList& allowed)
    {
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (!allowed.contains(it.key()))
                return fail(QStringLiteral("%1 has an unknown key '%2'").arg(where, printable(it.key())));
        }
        return true;
    }

    // A missing key succeeds and leaves into as it was, so a caller can set a default first, as
    // read does for login. A JSON null is not undefined and is refused as not being a string.
    bool text(const QJsonObject& object, const QString& key, const QString& where, QString& into)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isString())
            return fail(QStringLiteral("%1.%2 must be a string").arg(where, key));
        into = value.toString();
        return true;
    }

    // where is the path an error line shows, such as friends[1]. Only friends may carry installed;
    // on the profile or an invitable entry it is refused as an unknown key.
    bool person(const QJsonValue& value, const QString& where, bool isFriend, SocialPerson& into)
    {
        if (!value.isObject())
            return fail(QStringLiteral("%1 must be an object").arg(where));
        const QJsonObject object = value.toObject();
        QStringList allowed{"id", "name", "picture"};
        if (isFriend)
            allowed.append("installed");
        if (!keys(object, where, allowed) || !text(object, "id", where, into.id)
            || !text(object, "name", where, into.name) || !text(object, "picture", where, into.picture))
            return false;
        // Catches a missing id too, since text() lets that pass and leaves into.id empty.
        if (into.id.isEmpty())
            return fail(QStringLiteral("%1 needs a non-empty id").arg(where));
        const QJsonValue installed = object.value("installed");
        if (!installed.isUndefined() && !installed.isBool())
            return fail(QStringLiteral("%1.installed must be true or false").arg(where));
        // An undefined value becomes false here.
        into.installed = installed.toBool();
        return true;
    }

    // Entries ahead of a bad one are already in into when this returns false, so the list counts
    // only after true; read gives up the whole SocialFile otherwise.
    bool people(const QJsonObject& object, const QString& key, bool isFriend, QList<SocialPerson>& into)
    {
        const QJsonValue value = object.value(key);
        if (value.isUndefined())
            return true;
        if (!value.isArray())
            return fail(QStringLiteral("%1 must be an array").arg(key));
        const QJsonArray list = value.toArray();
        for (qsizetype i = 0; i < list.size(); ++i) {
            SocialPerson one;
            if (!person(list.at(i), QStringLiteral("%1[%2]").arg(key).arg(i), isFriend, one))
                return false;
            into.append(one);
        }
        return true;
    }

private:
    bool fail(const QString& why)
    {
        problem = why;
        return false;
    }
};

// The match is exact and case-sensitive: "Accept" gives nullopt, which read turns into a refusal.
std::optional<SocialFile::Login> loginOf(const QString& word)
{
    if (word == QLatin1String("accept"))
        return SocialFile::Login::Accept;
    if (word == QLatin1String("cancel"))
        return SocialFile::Login::Cancel;
    if (word == QLatin1String("fail"))
        return SocialFile::Login::Fail;
    return std::nullopt;
}

} // namespace

std::variant<SocialFile, QString> SocialFile::read(const QString& path)
{
    // Both values go in with one arg call, so a "%2" inside the path stays as text instead of
    // being replaced by the reason.
    const auto refused
        = [&](const QString& why) { return QStringLiteral("socialFile %1 %2").arg(path, why); };
    // isFile is false for a folder as well, so a folder's path ends here with the same line.
    if (!QFileInfo(path).isFile())
        return refused(QStringLiteral("does not exist"));
    QFile in(path);
    if (!in.open(QIODevice::ReadOnly))
        return refused(QStringLiteral("cannot be read"));
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(in.readAll(), &parse);
    if (parse.error != QJsonParseError::NoError)
        return refused(
            QStringLiteral("is not JSON: %1 at byte %2").arg(parse.errorString()).arg(parse.offset));
    if (!document.isObject())
        return refused(QStringLiteral("must hold one JSON object"));

    const QJsonObject root = document.object();
    SocialFile file;
    Reader reader;
    QString login = QStringLiteral("accept");
    // The chain stops at the first false, so problem describes the first failure in this order. A
    // missing profile is undefined rather than an object and is refused, while missing friends or
    // invitable give empty lists. A second friend without an id ends as "is malformed: friends[1]
    // needs a non-empty id".
    const bool read
        = reader.keys(root, "the file", {"login", "loggedIn", "token", "profile", "friends", "invitable"})
        && reader.text(root, "login", "the file", login) && reader.text(root, "token", "the file", file.token)
        && reader.person(root.value("profile"), "profile", false, file.profile)
        && reader.people(root, "friends", true, file.friends)
        && reader.people(root, "invitable", false, file.invitable);
    if (!read)
        return refused(QStringLiteral("is malformed: ") + reader.problem);
    const QJsonValue loggedIn = root.value("loggedIn");
    if (!loggedIn.isUndefined() && !loggedIn.isBool())
        return refused(QStringLiteral("is malformed: loggedIn must be true or false"));
    file.loggedIn = loggedIn.toBool();
    const auto outcome = loginOf(login);
    if (!outcome)
        return refused(QStringLiteral("is malformed: login must be \"accept\", \"cancel\" or \"fail\""));
    file.login = *outcome;
    // A missing token arrives here as an empty string, so this check is what makes the key
    // required.
    if (file.token.isEmpty())
        return refused(QStringLiteral("is malformed: token must be a non-empty string"));
    return file;
}

DesktopSocialSdk::DesktopSocialSdk(Clock& clock, const QString& path, QObject* parent)
    : SocialSdk(parent)
    , clock_(clock)
{
    if (path.isEmpty())
        return;
    auto read = SocialFile::read(path);
    // Exactly one of file_ and error_ is filled, and supported() follows from file_ alone.
    if (auto* file = std::get_if<SocialFile>(&read))
        file_ = std::move(*file);
    else
        error_ = std::get<QString>(read);
}

void DesktopSocialSdk::later(const QObject* owner, std::function<void()> fn)
{
    // A null owner is replaced by this object, which ties the call to the network's own lifetime.
    clock_.after(0ms, owner ? owner : this, std::move(fn));
}

void DesktopSocialSdk::initialize(const QString&)
{
    // A second call must not get through: it would set authenticated_ back to the file's value and
    // undo a login made since.
    if (!file_ || initialized_)
        return;
    initialized_ = true;
    authenticated_ = file_->loggedIn;
}

QString DesktopSocialSdk::accessToken() const { return authenticated_ ? file_->token : QString(); }

void DesktopSocialSdk::logInWithReadPermissions(const QStringList&)
{
    // The state is looked at on the later turn, so an initialize that follows this call at once
    // still counts. initialized_ becomes true only when file_ is filled, which makes reading
    // file_->login valid below.
    later(this, [this] {
        if (!initialized_) {
            emit loginFailed(QStringLiteral("the network has not been started"));
            return;
        }
        switch (file_->login) {
        case SocialFile::Login::Accept:
            // Set before the signal, so that a slot on loggedIn already gets the token and can
            // make requests.
            authenticated_ = true;
            emit loggedIn();
            break;
        case SocialFile::Login::Cancel:
            emit loginCancelled();
            break;
        case SocialFile::Login::Fail:
            emit loginFailed(QStringLiteral("the login was refused"));
            break;
        }
    });
}

void DesktopSocialSdk::requestProfile(const QObject* owner, ProfileDone done)
{
    std::optional<SocialPerson> answer;
    // authenticated_ can be true only after initialize has found a file_, so the flag also guards
    // this access.
    if (authenticated_)
        answer = file_->profile;
    later(owner, [answer, done = std::move(done)] { done(answer); });
}

// Callers can tell two cases apart: nullopt means the request failed for want of a login, an empty
// list means it worked and there is nobody to name.
void DesktopSocialSdk::answerPeople(const QList<SocialPerson>& people, const QObject* owner, PeopleDone done)
{
    std::optional<QList<SocialPerson>> answer;
    if (authenticated_)
        answer = people;
    later(owner, [answer, done = std::move(done)] { done(answer); });
}

void DesktopSocialSdk::requestFriends(const QObject* owner, PeopleDone done)
{
    // The network tells the game only of the friends who play it.
    QList<SocialPerson> playing;
    // Without a file the list stays empty, and answerPeople then answers nullopt because nobody is
    // logged in.
    if (file_) {
        for (const SocialPerson& person : file_->friends) {
            if (person.installed)
                playing.append(person);
        }
    }
    answerPeople(playing, owner, std::move(done));
}

void DesktopSocialSdk::requestInvitableFriends(const QObject* owner, PeopleDone done)
{
    answerPeople(file_ ? file_->invitable : QList<SocialPerson>(), owner, std::move(done));
}

void DesktopSocialSdk::showGameRequest(const GameRequest& request, const QObject* owner, DialogDone done)
{
    // A dialog refused here is not remembered in gameRequests_.
    if (!authenticated_) {
        later(owner, [done = std::move(done)] { done(DialogOutcome::Failed, {}); });
        return;
    }
    // Nobody sits at the dialog: it sends to whoever was chosen beforehand.
    gameRequests_.push_back(request);
    // The recipients are copied, as the reference to request may be gone when the answer runs.
    // With none chosen the outcome is still Finished, with an empty list.
    later(owner,
        [invited = request.recipients, done = std::move(done)] { done(DialogOutcome::Finished, invited); });
}

void DesktopSocialSdk::postToFeed(const QJsonObject& fields, const QObject* owner, PostDone done)
{
    if (authenticated_)
        posts_.push_back(fields);
    // The flag is captured now, so posted is true exactly when the fields were stored above.
    later(owner, [posted = authenticated_, done = std::move(done)] { done(posted); });
}

#include "core/link/LinkFixture.h"

#include "core/records/SLobby.h"

#include <stdexcept>

namespace {

using Messages = LinkTest;

TEST_F(Messages, EnvelopeCarriesMethodParamsAndAnIdCountingFromOne)
{
    login();
    link().call(QStringLiteral("getUserInfo"), {5});
    link().call(QStringLiteral("leaveTable"), {}, false, QVariant(QStringLiteral("kept here")));

    const auto& written = client.socket().written;
    ASSERT_EQ(written.size(), 3u);
    for (const QByteArray& bytes : written)
        EXPECT_FALSE(bytes.contains('\x03')) << "only the server ends its frames";
    const QJsonObject first = QJsonDocument::fromJson(written[1]).object();
    EXPECT_EQ(first, (QJsonObject{{"method", "getUserInfo"}, {"params", QJsonArray{5}}, {"id", 2}}));
    const QJsonObject second = QJsonDocument::fromJson(written[2]).object();
    EXPECT_EQ(second, (QJsonObject{{"method", "leaveTable"}, {"params", QJsonArray{}}, {"id", 3}}));

    // customParams never leave the client, and come back with the reply.
    auto seen = listen(QStringLiteral("leaveTable"));
    client.reply(client.last(QStringLiteral("leaveTable")), true);
    ASSERT_EQ(seen->size(), 1u);
    EXPECT_EQ(seen->at(0).call->customParams.toString(), QStringLiteral("kept here"));
}

TEST_F(Messages, CallWhileDownLeavesNoTraceAndNoReply)
{
    auto seen = listen(QStringLiteral("getUserInfo"));
    link().call(QStringLiteral("getUserInfo"), {5});
    EXPECT_TRUE(client.socket().written.empty());
    EXPECT_EQ(link().calls().size(), 0u);

    // The dropped call took no id, and an answer to an id never sent reaches nobody.
    login();
    EXPECT_EQ(client.last(QStringLiteral("auth")).id, 1);
    client.send({{"id", 2}, {"result", 1}});
    EXPECT_TRUE(seen->empty());
}

// How one incoming object is read, given an open call "getUserInfo" with id 2.
struct Incoming {
    const char* name;
    const char* json;
    const char* kind; // "message", "result", "error" or "none"
    bool callStaysOpen;
};

class Classification : public LinkTest, public ::testing::WithParamInterface<Incoming> { };

TEST_P(Classification, ReadsEachObjectOnce)
{
    const Incoming& in = GetParam();
    login();
    link().call(QStringLiteral("getUserInfo"), {5});
    auto seen = listen(QStringLiteral("getUserInfo"));

    client.socket().receive(QByteArray(in.json) + '\x03');

    const QString kind = QString::fromLatin1(in.kind);
    if (kind == QLatin1String("none")) {
        EXPECT_TRUE(seen->empty());
    } else {
        ASSERT_EQ(seen->size(), 1u);
        const Seen& e = seen->front();
        EXPECT_EQ(e.call != nullptr, kind != QLatin1String("message"));
        EXPECT_EQ(e.result.has_value(), kind == QLatin1String("result"));
        EXPECT_EQ(e.error.has_value(), kind == QLatin1String("error"));
    }
    EXPECT_EQ(link().calls().getByName(QStringLiteral("2")) != nullptr, in.callStaysOpen);
}

INSTANTIATE_TEST_SUITE_P(Link, Classification,
    ::testing::Values(
        Incoming{"MethodBeforeId", R"({"method":"getUserInfo","id":2,"params":[1]})", "message", true},
        Incoming{"NullResultIsAResult", R"({"id":2,"result":null})", "result", false},
        Incoming{"FalseResultIsAResult", R"({"id":2,"result":false})", "result", false},
        Incoming{
            "ResultBeatsError", R"({"id":2,"result":{},"error":{"code":1,"message":"m"}})", "result", false},
        Incoming{"Error", R"({"id":2,"error":{"code":302,"message":"m"}})", "error", false},
        Incoming{"IdAsText", R"({"id":"2","result":1})", "result", false},
        Incoming{"NeitherResultNorError", R"({"id":2})", "none", true},
        Incoming{"EmptyError", R"({"id":2,"error":""})", "none", true},
        Incoming{"UnknownId", R"({"id":9,"result":1})", "none", true},
        Incoming{"IdZero", R"({"id":0,"result":1})", "none", true},
        Incoming{"NoObject", R"([2,{"result":1}])", "none", true},
        Incoming{
            "RefusedToken", R"({"id":2,"error":{"code":1,"message":"IncorrectAuthToken"}})", "none", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Messages, ReplyCarriesItsCallAndAnsweredIdsAreDropped)
{
    login();
    auto seen = listen(QStringLiteral("getUserInfo"));
    link().call(QStringLiteral("getUserInfo"), {5});
    const SentCall sent = client.last(QStringLiteral("getUserInfo"));
    client.refuse(sent, 404, QStringLiteral("NoSuchUser"));
    client.reply(sent, QJsonObject{});

    ASSERT_EQ(seen->size(), 1u);
    const Seen& e = seen->front();
    EXPECT_EQ(e.type, QStringLiteral("getUserInfo"));
    EXPECT_EQ(e.call->params, QJsonArray{5});
    EXPECT_EQ(e.error->codeInt(), 404);
    EXPECT_EQ(e.error->message, QStringLiteral("NoSuchUser"));
}

TEST_F(Messages, ReplyReachesEverySubscriberOfTheName)
{
    login();
    QObject screen;
    QObject profile;
    auto screenSaw = listen(QStringLiteral("getUserInfo"), Priority::Default, &screen);
    auto profileSaw = listen(QStringLiteral("getUserInfo"), Priority::Default, &profile);
    link().call(QStringLiteral("getUserInfo"), {5});
    client.reply(client.last(QStringLiteral("getUserInfo")), QJsonObject{{"id", 5}});
    EXPECT_EQ(screenSaw->size(), 1u);
    EXPECT_EQ(profileSaw->size(), 1u);
}

TEST_F(Messages, HighestPriorityFirstThenSubscriptionOrder)
{
    QStringList order;
    const auto add = [&](const char* who, int priority) {
        link().addEventListener(
            QStringLiteral("startGame"), nullptr, [&order, who](const SocketEvent&) { order << who; },
            priority);
    };
    add("default-1", Priority::Default);
    add("lowest", Priority::Lowest);
    add("highest-1", Priority::Highest);
    add("default-2", Priority::Default);
    add("second", Priority::Highest - 1);
    add("highest-2", Priority::Highest);
    add("third", Priority::Highest - 2);

    login();
    client.message(QStringLiteral("startGame"));
    EXPECT_EQ(order,
        (QStringList{"highest-1", "highest-2", "second", "third", "default-1", "default-2", "lowest"}));
}

TEST_F(Messages, LinkSetsTheOwnIdBeforeEveryOtherLoginHandler)
{
    double idSeen = -1;
    link().addEventListener(
        QStringLiteral("auth"), nullptr,
        [&](const SocketEvent&) { idSeen = SLobby::getInstance().userInfo().uid(); }, Priority::Highest);
    login(4242);
    EXPECT_EQ(idSeen, 4242);
}

TEST_F(Messages, SubscriptionsChangedDuringDeliveryTakeEffectAtOnce)
{
    login();
    QStringList order;
    auto late = std::make_unique<QObject>();
    QObject early;
    QObject self;
    QObject newcomer;
    const QString name = QStringLiteral("chat");
    link().addEventListener(name, &early, [&](const SocketEvent&) {
        order << "early";
        late.reset(); // its owner goes: the rest of this delivery skips it
        link().addEventListener(name, &newcomer, [&](const SocketEvent&) { order << "newcomer"; });
    });
    link().addEventListener(name, &self, [&](const SocketEvent&) {
        order << "self";
        link().removeEventListener(name, &self);
    });
    link().addEventListener(name, late.get(), [&](const SocketEvent&) { order << "late"; });

    client.message(name);
    EXPECT_EQ(order, (QStringList{"early", "self"}));
    order.clear();
    client.message(name);
    EXPECT_EQ(order, (QStringList{"early", "newcomer"}));
}

TEST_F(Messages, FailingHandlerIsLoggedAndTheRestStillRun)
{
    login();
    QStringList order;
    link().addEventListener(QStringLiteral("a"), nullptr, [&](const SocketEvent&) {
        order << "a1";
        throw std::runtime_error("broken handler");
    });
    link().addEventListener(QStringLiteral("a"), nullptr, [&](const SocketEvent&) {
        order << "a2";
        // A call made inside delivery leaves before the next frame is read.
        link().call(QStringLiteral("fromHandler"));
    });
    link().addEventListener(QStringLiteral("b"), nullptr, [&](const SocketEvent&) {
        order << "b";
        EXPECT_EQ(client.sent().back().method, QStringLiteral("fromHandler"));
    });

    client.socket().receive(frames({message("a"), message("b")}));
    EXPECT_EQ(order, (QStringList{"a1", "a2", "b"}));
    EXPECT_TRUE(logs().text().contains(QStringLiteral("onUncaughtError: ")));
    EXPECT_TRUE(logs().text().contains(QStringLiteral("broken handler")));
}

} // namespace

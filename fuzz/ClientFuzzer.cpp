// A whole windowless client, logged in as a guest, plays one input as a program of
// server frames, replies, player actions, board touches, clock steps and link faults.
// Whatever escapes the client's own guards (a crash, a sanitizer report, an exception
// that would cross the event loop, a standard library failure that a guard only
// logged) ends the run as a finding.

#include "ClientFuzzer.h"
#include "Program.h"

#include "app/Tesselo.h"
#include "board/Engine.h"
#include "core/popups/SPopUps.h"
#include "platform/ObservableList.h"
#include "screens/game/GroupGame.h"
#include "screens/lobby/GroupLobby.h"
#include "screens/shell/GroupMain.h"
#include "screens/shell/SRewards.h"
#include "support/FakePlatform.h"

#include <QFile>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QPointF>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using namespace std::chrono_literals;
using fuzz::Input;
using fuzz::Values;
using fuzz::Words;

constexpr char frameEnd = '\x03';
constexpr double ownUid = 7;
constexpr auto languagesAddress = "http://127.0.0.1:8180/domino/assetsm/locale/locals.xml";
constexpr auto languageFiles = "http://127.0.0.1:8180/locale/";
constexpr int maxObjects = 96;
/// The board's own units.
constexpr double boardWidth = 730;
constexpr double boardHeight = 538;

const Words& words()
{
    static const Words loaded = [] {
        QFile file(QStringLiteral(":/fuzz/dictionary.txt"));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "fuzz: the dictionary is not built in\n");
            std::abort();
        }
        return Words::fromDictionary(file.readAll());
    }();
    return loaded;
}

QGuiApplication* fuzzApplication = nullptr;

bool verbose() { return qEnvironmentVariableIsSet("TESSELO_FUZZ_VERBOSE"); }

/// The client's log lines go nowhere unless asked for: printing them costs more than
/// the run.
void quietMessages(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    if (type == QtFatalMsg || verbose())
        std::fprintf(stderr, "%s\n", qPrintable(text));
    if (type == QtFatalMsg)
        std::abort();
}

/// A failure of the standard library or one of unknown kind that a guard caught: a
/// fault of the client, unlike the programming errors that it throws itself.
bool isFault(const QString& error)
{
    static const char* const marks[]
        = {"unknown error", "std::", "basic_string", "vector::", "map::at", "bad_optional", "bad_variant",
            "bad_function_call", "bad_alloc", "bad_any_cast", "stoi", "stod", "_M_"};
    for (const char* mark : marks) {
        if (error.contains(QLatin1String(mark)))
            return true;
    }
    return false;
}

struct Sent {
    QString method;
    qint32 id = 0;
};

class Session {
public:
    Session()
    {
        auto platform = std::make_unique<FakePlatform>(dir_.path());
        platform_ = platform.get();
        app_ = std::make_unique<Tesselo>(Settings{}, std::move(platform));
        platform_->clock_.setErrorSink([app = app_.get()](const QString& error) {
            app->uncaughtError(error);
            if (isFault(error)) {
                std::fprintf(stderr, "fuzz: a guard caught a fault: %s\n", qPrintable(error));
                std::abort();
            }
        });
        startAndLogIn();
    }

    ~Session()
    {
        app_->setRootScreen(nullptr);
        app_.reset();
    }

    void run(Input& in)
    {
        Values values(in, words());
        while (!in.atEnd())
            step(in, values);
    }

private:
    void startAndLogIn()
    {
        Tesselo& app = *app_;
        app.preinitialize();
        GroupMain* root = &GroupMain::getInstance();
        app.setRootScreen(root);
        root->preinitialize();
        app.setLogPanel(*root->gLog());
        app.initialize();
        app.creationComplete();
        root->creationComplete();
        root->preloader()->initComplete();
        app.addedToStage();
        root->onAddedToStage();
        platform_->push_.sendToken(QStringLiteral("device-1"));
        platform_->clock_.advance(0ms);
        platform_->http_.serve(QLatin1String(languagesAddress),
            QByteArrayLiteral("<locals><locale id=\"en_US\" name=\"English\" "
                              "xml=\"http://127.0.0.1:8180/locale/en_US.xml\"/></locals>"));
        platform_->http_.serve(QLatin1String(languageFiles), QByteArrayLiteral("<locals.SLocals/>"));
        reply(lastOf(QStringLiteral("auth")),
            QJsonObject{{"userId", ownUid}, {"authToken", QStringLiteral("token-1")}});
    }

    void send(const QByteArray& json) { platform_->socket_.receive(json + frameEnd); }
    void send(const QJsonObject& object) { send(QJsonDocument(object).toJson(QJsonDocument::Compact)); }
    void reply(qint32 id, const QJsonValue& result) { send(QJsonObject{{"id", id}, {"result", result}}); }

    /// What the client sent, read once each.
    const std::vector<Sent>& sent()
    {
        const auto& written = platform_->socket_.written;
        for (std::size_t i = sent_.size(); i < written.size(); ++i) {
            const QJsonObject o
                = QJsonDocument::fromJson(written[i].chopped(written[i].endsWith(frameEnd))).object();
            sent_.push_back({o.value("method").toString(), o.value("id").toInt()});
        }
        return sent_;
    }

    qint32 lastOf(const QString& method)
    {
        const auto& calls = sent();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->method == method)
                return it->id;
        }
        return 0;
    }

    void step(Input& in, Values& values)
    {
        switch (in.byte() % 12) {
        case 0: // Raw bytes on the socket: the framing is the fuzzer's too.
            platform_->socket_.receive(in.longBytes());
            break;
        case 1: { // A message from the server.
            const QString method = values.pick(words().methods);
            QJsonObject message{{"method", method}};
            if (in.byte() % 8)
                message.insert("params",
                    in.byte() % 4 ? QJsonValue(
                        QJsonArray{values.value(1), values.value(1), values.value(1), values.value(1)})
                                  : values.value());
            send(message);
            break;
        }
        case 2: { // An answer to one of the latest calls.
            const auto& calls = sent();
            const std::size_t back = in.byte();
            const qint32 id = back < calls.size() ? calls[calls.size() - 1 - back].id : qint32(back);
            if (in.byte() % 4)
                reply(id, values.value());
            else
                send(QJsonObject{{"id", id},
                    {"error", QJsonObject{{"code", values.number()}, {"message", values.text()}}}});
            break;
        }
        case 3: { // An answer as recorded: the call named, the result as its text.
            const qint32 id = lastOf(QString::fromUtf8(in.shortBytes()));
            send("{\"id\":" + QByteArray::number(id) + ",\"result\":" + in.longBytes() + "}");
            break;
        }
        case 4: { // Time passes: up to two seconds finely, or up to two minutes.
            const std::uint8_t b = in.byte();
            platform_->clock_.advance(
                b < 128 ? std::chrono::milliseconds(b * 16) : std::chrono::seconds(b - 127));
            break;
        }
        case 5:
            act(in, values);
            break;
        case 6:
            link(in.byte());
            break;
        case 7:
            touch(in, values);
            break;
        case 8:
            http(in);
            break;
        case 9:
            write(in, values);
            break;
        case 10:
            frames(in);
            break;
        default:
            platform_->push_.sendToken(values.text());
            break;
        }
    }

    void link(std::uint8_t what)
    {
        FakeSocket& socket = platform_->socket_;
        switch (what % 5) {
        case 0:
            socket.hangUp();
            break;
        case 1:
            socket.refuse();
            break;
        case 2:
            socket.failSecurity();
            break;
        case 3:
            socket.accept();
            break;
        default:
            socket.autoAccept = !socket.autoAccept;
            break;
        }
    }

    void http(Input& in)
    {
        FakeHttp& http = platform_->http_;
        if (http.pending.empty())
            return;
        const std::uint8_t how = in.byte();
        if (how % 4 == 0) {
            http.respond({HttpReply::Status(in.byte() % 4), {}, {}});
            return;
        }
        http.respond({HttpReply::Status::Ok, in.longBytes(), {}});
    }

    board::Engine* engine()
    {
        auto* game = app_->hub().find<GroupGame>();
        return game ? &game->engine() : nullptr;
    }

    void touch(Input& in, Values& values)
    {
        board::Engine* board = engine();
        const std::uint8_t what = in.byte();
        const QPointF at(double(in.byte()) / 255 * boardWidth * 1.2 - boardWidth * 0.1,
            double(in.byte()) / 255 * boardHeight * 1.2 - boardHeight * 0.1);
        if (!board)
            return;
        switch (what % 5) {
        case 0:
            board->touchBegin(at);
            break;
        case 1:
            board->touchMove(at);
            break;
        case 2:
            board->touchEnd(at);
            break;
        case 3:
            board->touchCancel();
            break;
        default:
            board->keyDown(values.smallInt());
            break;
        }
    }

    /// Displayed frames of the board, as its view asks for them.
    void frames(Input& in)
    {
        board::Engine* board = engine();
        const int count = in.byte() % 32 + 1;
        if (!board)
            return;
        if (!board->isSetUp())
            board->setUp(1);
        for (int i = 0; i < count; ++i)
            board->frame();
    }

    /// What QML can reach: the application, the root screen, the lobby and the game,
    /// and every object behind their object properties and lists, breadth first.
    std::vector<QObject*> reachable()
    {
        std::vector<QObject*> found;
        auto add = [&found](QObject* object) {
            if (object && found.size() < std::size_t(maxObjects)
                && std::find(found.begin(), found.end(), object) == found.end())
                found.push_back(object);
        };
        Hub& hub = app_->hub();
        add(app_.get());
        add(hub.find<GroupMain>());
        add(hub.find<GroupLobby>());
        add(hub.find<GroupGame>());
        add(hub.find<SPopUps>());
        add(hub.find<SRewards>());
        for (std::size_t i = 0; i < found.size(); ++i) {
            QObject* object = found[i];
            const QMetaObject* meta = object->metaObject();
            for (int p = 0; p < meta->propertyCount(); ++p) {
                const QMetaProperty property = meta->property(p);
                if (property.metaType().flags() & QMetaType::PointerToQObject)
                    add(property.read(object).value<QObject*>());
            }
            if (auto* list = qobject_cast<ListModelBase*>(object)) {
                for (int row = 0; row < list->count() && row < maxObjects; ++row)
                    add(list->get(row));
            }
        }
        return found;
    }

    /// Our own class's members, not Qt's.
    static bool ours(const QMetaObject* declaredIn)
    {
        return !QByteArray(declaredIn->className()).startsWith('Q');
    }

    static const QMetaObject* declaring(const QMetaObject* meta, int index, bool method)
    {
        while (meta->superClass() && index < (method ? meta->methodOffset() : meta->propertyOffset()))
            meta = meta->superClass();
        return meta;
    }

    /// An argument of the parameter's type, or false when the type is not one that QML
    /// hands over as a plain value.
    static bool argument(QMetaType type, Values& values, Input& in, QVariant& out)
    {
        switch (type.id()) {
        case QMetaType::Bool:
            out = bool(in.byte() & 1);
            return true;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            out = values.smallInt();
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            out = values.number().toDouble();
            break;
        case QMetaType::QString:
            out = values.text();
            break;
        case QMetaType::QPointF:
            out = QPointF(values.smallInt(), values.smallInt());
            break;
        case QMetaType::QVariant:
        case QMetaType::QVariantMap:
        case QMetaType::QVariantList:
        case QMetaType::QJsonValue:
            out = values.value().toVariant();
            break;
        default:
            return false;
        }
        return out.convert(type);
    }

    void act(Input& in, Values& values)
    {
        const std::vector<QObject*> objects = reachable();
        QObject* object = objects[in.byte() % objects.size()];
        const QMetaObject* meta = object->metaObject();
        std::vector<QMetaMethod> actions;
        for (int m = 0; m < meta->methodCount(); ++m) {
            const QMetaMethod method = meta->method(m);
            if (method.access() == QMetaMethod::Public && method.methodType() == QMetaMethod::Method
                && ours(declaring(meta, m, true)))
                actions.push_back(method);
        }
        const std::uint8_t which = in.byte();
        if (actions.empty())
            return;
        const QMetaMethod method = actions[which % actions.size()];
        QVariant args[10];
        QGenericArgument passed[10];
        for (int a = 0; a < method.parameterCount() && a < 10; ++a) {
            if (!argument(method.parameterMetaType(a), values, in, args[a]))
                return;
            passed[a] = QGenericArgument(method.parameterMetaType(a).name(), args[a].constData());
        }
        if (verbose())
            std::fprintf(stderr, "fuzz: %s::%s\n", meta->className(), method.methodSignature().constData());
        method.invoke(object, Qt::DirectConnection, passed[0], passed[1], passed[2], passed[3], passed[4],
            passed[5], passed[6], passed[7], passed[8], passed[9]);
    }

    /// A property that QML writes, such as a field's text or a toggle.
    void write(Input& in, Values& values)
    {
        const std::vector<QObject*> objects = reachable();
        QObject* object = objects[in.byte() % objects.size()];
        const QMetaObject* meta = object->metaObject();
        std::vector<QMetaProperty> writable;
        for (int p = 0; p < meta->propertyCount(); ++p) {
            const QMetaProperty property = meta->property(p);
            if (property.isWritable() && ours(declaring(meta, p, false)))
                writable.push_back(property);
        }
        const std::uint8_t which = in.byte();
        if (writable.empty())
            return;
        const QMetaProperty property = writable[which % writable.size()];
        QVariant value;
        if (argument(property.metaType(), values, in, value))
            property.write(object, value);
    }

    QTemporaryDir dir_;
    FakePlatform* platform_ = nullptr;
    std::unique_ptr<Tesselo> app_;
    std::vector<Sent> sent_;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qInstallMessageHandler(quietMessages);
    // The replay makes its own, which goes before the process ends; libFuzzer's runs
    // keep this one to the end.
    if (!QCoreApplication::instance())
        fuzzApplication = new QGuiApplication(*argc, *argv);
    words();
    // Qt makes some caches once, on first use, and keeps them for good: a first run that
    // sets up the board makes them before the leak checks start counting.
    const std::uint8_t setUpBoard[] = {10};
    LLVMFuzzerTestOneInput(setUpBoard, sizeof setUpBoard);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input in(data, size);
    Session session;
    session.run(in);
    return 0;
}

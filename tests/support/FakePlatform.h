#pragma once

#include "platform/Platform.h"

#include <QJsonValue>
#include <QSize>
#include <QStringList>

#include <deque>
#include <map>
#include <vector>

/// A socket whose peer is the test: it records what the client writes and delivers
/// what the test sends, at once.
class FakeSocket : public Socket {
    Q_OBJECT
public:
    void connectTo(const QString& host, int port) override;
    void close() override { open_ = false, pendingConnect_ = false; }
    bool isOpen() const override { return open_; }
    void write(const QByteArray& bytes) override;

    // The peer's side.
    bool connecting() const { return pendingConnect_; }
    /// Completes the pending connect.
    void accept();
    /// Refuses the pending connect with an I/O error.
    void refuse();
    void failSecurity();
    void receive(const QByteArray& chunk) { emit received(chunk); }
    /// The server closes an open connection.
    void hangUp();

    QString lastHost;
    int lastPort = 0;
    int connects = 0;
    std::vector<QByteArray> written;
    bool autoAccept = true;

private:
    bool open_ = false;
    bool pendingConnect_ = false;
};

/// HTTP whose server is the test: requests wait until the test answers them.
class FakeHttp : public Http {
    Q_OBJECT
public:
    struct Request {
        QUrl url;
        QByteArray body;
        Headers headers;
        bool post = false;
        QPointer<const QObject> owner;
        bool hasOwner = false;
        Done done;
    };

    void get(const QUrl& url, const QObject* owner, Done done) override;
    void post(const QUrl& url, const QByteArray& body, const Headers& headers, const QObject* owner,
        Done done) override;

    /// Answers the oldest waiting request.
    void respond(HttpReply reply);
    void respondOk(const QByteArray& body) { respond({HttpReply::Status::Ok, body, {}}); }
    /// Answers every waiting GET whose address starts with prefix; returns how many.
    int serve(
        const QString& prefix, const QByteArray& body, HttpReply::Status status = HttpReply::Status::Ok);

    std::deque<Request> pending;
    std::vector<QUrl> requested;
};

/// Sound that only counts what it was asked to play; every clip lasts a fixed time.
class FakeAudio : public Audio {
    Q_OBJECT
public:
    void playClip(const QString& name, double, double) override { clips.push_back(name); }
    std::chrono::milliseconds clipDuration(const QString&) const override { return clipLength; }
    void stopClip(const QString& name) override { stopped.push_back(name); }
    void playMusic(const QByteArray& data, int loops, double) override { music.push_back({data, loops}); }
    void stopMusic() override { ++musicStops; }

    std::chrono::milliseconds clipLength{500};
    QStringList clips;
    QStringList stopped;
    std::vector<std::pair<QByteArray, int>> music;
    int musicStops = 0;
};

class FakeDevice : public Device {
public:
    QString languageCode() const override { return language; }
    QSize screenSize() const override { return screen; }
    void openUrl(const QUrl& url) override { opened.push_back(url); }
    void copyToClipboard(const QString& text) override { clipboard = text; }

    QString language = QStringLiteral("en");
    QSize screen{1280, 720};
    std::vector<QUrl> opened;
    QString clipboard;
};

class FakePush : public Push {
    Q_OBJECT
public:
    void registerDevice(const QString& senderId) override { registeredWith.push_back(senderId); }
    void sendToken(const QString& t) { emit token(t); }
    QStringList registeredWith;
};

/// Everything outside a client, in the test's hands, on a clock that moves only when
/// the test advances it.
class FakePlatform : public Platform {
public:
    explicit FakePlatform(QString dataDir = {});

    Clock& clock() override { return clock_; }
    Socket& socket() override { return socket_; }
    Http& http() override { return http_; }
    Device& device() override { return device_; }
    Audio& audio() override { return audio_; }
    Push& push() override { return push_; }
    QString dataDir() const override { return dataDir_; }

    Clock clock_{Clock::Mode::Manual};
    FakeSocket socket_;
    FakeHttp http_;
    FakeDevice device_;
    FakeAudio audio_;
    FakePush push_;
    QString dataDir_;
};

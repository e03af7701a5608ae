#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class Smile;
struct SocketEvent;

/// One line of the match chat: a message with its sender, or a gift with its picture,
/// stamped when it came in.
class ChatEntry : public QObject {
    Q_OBJECT
    Q_PROPERTY(double uid MEMBER uid CONSTANT)
    Q_PROPERTY(QString text MEMBER text CONSTANT)
    Q_PROPERTY(QString iconURI MEMBER iconURI CONSTANT)
    Q_PROPERTY(QDateTime date MEMBER date CONSTANT)
public:
    double uid = 0;
    QString text;
    /// Set on a gift only.
    QString iconURI;
    QDateTime date;
};

/// The chat of the running match: the opponent's messages, the player's own once the
/// server took them, and the gifts that arrive, the latest few only. It empties itself
/// when a match starts and says whether the chat is to be shown. Nobody lists or sends
/// chat through it yet: it only records.
class SChat : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acChat READ acChatModel CONSTANT)
    Q_PROPERTY(bool visible READ visible WRITE setVisible NOTIFY visibleChanged)
    Q_PROPERTY(bool disabled READ disabled WRITE setDisabled NOTIFY disabledChanged)
    TESSELO_SERVICE(SChat)
public:
    static constexpr int maxEntries = 32;

    explicit SChat(Hub& hub);

    ObservableList<ChatEntry>& acChat() { return acChat_; }
    ListModelBase* acChatModel() { return &acChat_; }
    double opponentUid() const { return opponentUid_; }
    void setOpponentUid(double uid) { opponentUid_ = uid; }
    bool visible() const { return visible_; }
    void setVisible(bool v) { assign(visible_, v, this, &SChat::visibleChanged); }
    /// While set nothing is recorded; a new match still empties the chat.
    bool disabled() const { return disabled_; }
    void setDisabled(bool v) { assign(disabled_, v, this, &SChat::disabledChanged); }

    /// The emoticon with this text code, searching from the last; none when no code
    /// matches exactly.
    static std::shared_ptr<Smile> getSmileByText(const QString& text);
    static std::shared_ptr<Smile> getSmileByIcon(const QString& icon);

signals:
    void visibleChanged();
    void disabledChanged();

private:
    void add(std::shared_ptr<ChatEntry> entry);
    void addMessage(double uid, const QString& text);

    Hub& hub_;
    ObservableList<ChatEntry> acChat_;
    double opponentUid_ = 0;
    bool visible_ = false;
    bool disabled_ = false;
};

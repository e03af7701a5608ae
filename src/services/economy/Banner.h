#pragma once

#include <QJsonValue>
#include <QObject>
#include <QString>

#include <optional>

/// One offer that the server sends for the strip under a match's result: the text
/// shown, the kind of offer, the event it is meant for and a note kept with it. It
/// knows when it may be offered and what a tap on it does; choosing among the offers
/// is SBanners'.
class Banner : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(int eventType READ eventType CONSTANT)
    Q_PROPERTY(QString info READ info CONSTANT)
public:
    // Kinds of offer.
    static constexpr qint32 VIP = 1;
    static constexpr qint32 LOTTERY = 2;
    static constexpr qint32 INVITE_FRIENDS = 3;
    static constexpr qint32 HAPPY_HOUR = 4;
    static constexpr qint32 FAN_PAGE_PROMO = 5;
    static constexpr qint32 SINGLE_GAME = 6;
    static constexpr qint32 TOURNAMENT = 7;
    static constexpr qint32 QUESTS = 8;

    // Events an offer is meant for.
    static constexpr qint32 EVENT_GAME_OVER = 1;
    static constexpr qint32 EVENT_LOTTERY_OVER = 2;
    static constexpr qint32 EVENT_TOURNAMENT_GAME_OVER = 3;
    static constexpr qint32 EVENT_SINGLE_GAME_OVER = 4;

    /// Reads "text", "type", "eventType" and "info" of a banner object.
    explicit Banner(const QJsonValue& object);

    /// A server text in several languages whose chosen language's entry is the JSON
    /// text of a list of lines.
    const QString& text() const { return text_; }
    qint32 type() const { return type_; }
    qint32 eventType() const { return eventType_; }
    const QString& info() const { return info_; }

    /// The line the strip shows: the first of the chosen language's list, nothing when
    /// the text is no such list.
    std::optional<QString> line() const;

    /// Whether the offer may be shown after this event now.
    bool isRequired(qint32 event) const;
    /// The offer's action; kinds without one do nothing.
    void doEvent() const;

private:
    QString text_;
    qint32 type_ = 0;
    qint32 eventType_ = 0;
    QString info_;
};

#pragma once

#include "core/popups/PopUp.h"
#include "core/records/UserInfoKobb.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

/// A small gift note on the game screen during a match: the gift's name and picture
/// and the other player. It closes itself 15 s after it is put on screen; closing
/// empties the game screen's note layer. A note that a newer one replaces is only
/// taken away: its own closing no longer comes, so it cannot take its successor.
class GiftNote : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString productDescription READ productDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString iconURI READ iconURI NOTIFY fieldsChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY fieldsChanged)
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject NOTIFY fieldsChanged)
    Q_PROPERTY(QString title READ title NOTIFY fieldsChanged)
    Q_PROPERTY(QString text READ text NOTIFY fieldsChanged)
    Q_PROPERTY(bool tappable READ tappable CONSTANT)
public:
    static constexpr auto lifetime = std::chrono::seconds(15);

    explicit GiftNote(QObject* parent = nullptr);

    const QString& productDescription() const { return productDescription_; }
    const QString& iconURI() const { return iconURI_; }
    QString picture() const { return webPicture(iconURI_); }
    const std::shared_ptr<UserInfoKobb>& userInfo() const { return userInfo_; }
    UserInfoKobb* userInfoObject() const { return userInfo_.get(); }
    void fill(std::shared_ptr<UserInfoKobb> user, const QString& description, const QString& icon);
    bool closed() const { return closed_; }

    QString title() const;
    QString text() const;
    virtual bool tappable() const { return false; }

    /// The layer has put it on screen; emptyLayer takes it, and whatever else the
    /// layer holds, away.
    void added(std::function<void()> emptyLayer);
    /// The layer has taken it away without closing it.
    void removed();
    /// Cancels its own closing and empties the layer, once.
    void close() override;

    Q_INVOKABLE virtual void onClick() { }

signals:
    void fieldsChanged();

protected:
    virtual const char* titleKey() const = 0;
    virtual const char* textKey() const = 0;

private:
    void cancelClosing();

    QString productDescription_;
    QString iconURI_;
    std::shared_ptr<UserInfoKobb> userInfo_;
    std::function<void()> emptyLayer_;
    Clock::Handle closing_ = 0;
    bool closed_ = false;
};

/// The note of a gift the player received: a tap gives a gift back, during a
/// two-player match only.
class GroupGiftReceivedSmall : public GiftNote {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using GiftNote::GiftNote;

    QString view() const override { return QStringLiteral("gifts/GroupGiftReceivedSmall.qml"); }
    bool tappable() const override { return true; }

    /// The shop's gifts tab for the giver, when the giver is known and no mini-game runs.
    void makeGift();
    Q_INVOKABLE void onClick() override;

protected:
    const char* titleKey() const override { return "labelChatGiftReceived"; }
    const char* textKey() const override { return "popUpGiftReceivedText"; }
};

/// The note of a gift the player sent; it takes no taps.
class GroupGiftPurchasedSmall : public GiftNote {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using GiftNote::GiftNote;

    QString view() const override { return QStringLiteral("gifts/GroupGiftPurchasedSmall.qml"); }

protected:
    const char* titleKey() const override { return "popUpGiftPurchasedTitle"; }
    const char* textKey() const override { return "popUpGiftPurchasedText"; }
};

#pragma once

#include "core/records/UserInfoKobb.h"
#include "core/texts/Placeholders.h"
#include "services/duels/IDuelPopUp.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <utility>
#include <vector>

/// What the five duel pop-ups share: the other player's record and the stake, the
/// texts with their placeholders filled, the tap on the other player's picture, and a
/// close that leaves the modal queue once. The pop-up of each step owns its own
/// buttons, subscriptions and what its closing sends.
class DuelPopUp : public IDuelPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(UserInfoKobb* userInfo READ userInfoObject NOTIFY userInfoChanged)
    Q_PROPERTY(int bet READ bet NOTIFY betChanged)
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textsChanged)
public:
    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;

    using IDuelPopUp::IDuelPopUp;

    const std::shared_ptr<UserInfoKobb>& userInfo() const { return userInfo_; }
    UserInfoKobb* userInfoObject() const { return userInfo_.get(); }
    void setUserInfo(std::shared_ptr<UserInfoKobb> user) override;
    virtual int bet() const { return bet_; }
    void setBet(int stake) override;
    bool closed() const { return closed_; }

    /// The title and the text, placeholders filled.
    QString title() const;
    QString text() const;

    /// Click, close, then the other player's profile. It stays tappable while the
    /// buttons wait for a reply.
    Q_INVOKABLE void onClickAvatar();
    Q_INVOKABLE virtual void key(int charCode) = 0;

    /// Text keys of the title and the text, such as "popUpDuelRequestTitle".
    virtual const char* titleKey() const = 0;
    virtual const char* textKey() const = 0;

    using Values = PlaceholderValues;
    /// A number of chips as the texts show it: grouped by thousands.
    static QString amount(double chips);
    /// The text of this key with "_name", "_bet" and "_chips" (the plural for the
    /// stake) filled.
    QString filled(const char* key) const;

signals:
    void userInfoChanged();
    void betChanged();
    void textsChanged();

protected:
    /// Takes the pop-up off the queue; false when it had already gone.
    bool leave();
    /// A tap or key, unless closed; an exception is logged where it was entered.
    template <class F> void action(const char* where, F&& body);
    static void play(const char* clip);

private:
    std::shared_ptr<UserInfoKobb> userInfo_;
    QMetaObject::Connection nameWatch_;
    int bet_ = 0;
    bool closed_ = false;
};

#include "core/Hub.h"

template <class F> void DuelPopUp::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}

#pragma once

#include "core/popups/PopUp.h"
#include "core/texts/Placeholders.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class UserInfoKobb;

#include <utility>
#include <vector>

/// What the tournament's result and leader pop-ups share: a title and up to three text
/// lines with their placeholders filled, the OK and close buttons and the Enter and
/// Escape keys, the tournament's first three players with a way to their profiles, the
/// wall post of the game's page, the way back to the tournament pop-up, and a close
/// that leaves the modal queue once. Each pop-up owns its texts and what its inputs do;
/// the leaders are the leaderboards service's, read at each look.
class TournamentNotice : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString title READ title NOTIFY textsChanged)
    Q_PROPERTY(QString text READ text NOTIFY textsChanged)
    Q_PROPERTY(QString text2 READ text2 NOTIFY textsChanged)
    Q_PROPERTY(QString text3 READ text3 NOTIFY textsChanged)
    Q_PROPERTY(UserInfoKobb* leader1 READ leader1 NOTIFY leadersChanged)
    Q_PROPERTY(UserInfoKobb* leader2 READ leader2 NOTIFY leadersChanged)
    Q_PROPERTY(UserInfoKobb* leader3 READ leader3 NOTIFY leadersChanged)
    Q_MOC_INCLUDE("core/records/UserInfoKobb.h")
public:
    static constexpr int enterKey = 13;
    static constexpr int escapeKey = 27;

    explicit TournamentNotice(QObject* parent = nullptr);

    virtual QString title() const = 0;
    virtual QString text() const = 0;
    virtual QString text2() const { return {}; }
    virtual QString text3() const { return {}; }
    bool closed() const { return closed_; }

    /// The player of place 1 to 3 of the current tournament's board, or none.
    static UserInfoKobb* leader(int place);
    UserInfoKobb* leader1() const { return leader(1); }
    UserInfoKobb* leader2() const { return leader(2); }
    UserInfoKobb* leader3() const { return leader(3); }

    Q_INVOKABLE virtual void onClickOk() = 0;
    Q_INVOKABLE virtual void onClickClose();
    Q_INVOKABLE virtual void key(int code) = 0;
    /// A tap on the picture of place 1 to 3.
    Q_INVOKABLE virtual void onClickAvatar(int place);

    /// Leaves the queue, once.
    void close() override;

    using Values = PlaceholderValues;
    /// The text of the key, filled.
    static QString filled(const char* key, const Values& values);

signals:
    void textsChanged();
    void leadersChanged();

protected:
    /// A tap or key, unless closed; an exception is logged where it was entered.
    template <class F> void action(const char* where, F&& body);
    static void play(const char* clip);
    /// Posts the message to the player's wall with the picture, under the game's
    /// name and description and the link of its page.
    static void wallPost(const QString& message, const QString& picture);
    /// The tournament's name in the chosen language.
    static QString localName(const QString& name);
    /// Opens the profile of the leader of that place at this moment, when there is one.
    static void showLeader(int place);
    /// The tournament pop-up again, only in the lobby, for a current tournament, and
    /// when none is queued.
    static void reopenTournament();

private:
    bool closed_ = false;
};

#include "core/Hub.h"

template <class F> void TournamentNotice::action(const char* where, F&& body)
{
    if (!closed_)
        guarded(Hub::running().clock(), where, std::forward<F>(body));
}

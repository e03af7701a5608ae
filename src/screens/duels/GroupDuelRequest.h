#pragma once

#include "screens/duels/DuelPopUp.h"

struct SocketEvent;

/// An incoming challenge: accept it after the check of the own chips, refuse it, or
/// refuse it and challenge back at another stake. While it is on screen a withdrawal
/// of any challenge replaces it with the note of the withdrawn one. Errors of the
/// acceptance are the duel service's to show.
class GroupDuelRequest : public DuelPopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool buttonsEnabled READ buttonsEnabled NOTIFY buttonsEnabledChanged)
public:
    explicit GroupDuelRequest(QObject* parent = nullptr);
    ~GroupDuelRequest() override;

    QString view() const override { return QStringLiteral("duels/GroupDuelRequest.qml"); }
    const char* titleKey() const override { return "popUpDuelRequestTitle"; }
    const char* textKey() const override { return "popUpDuelRequestText"; }

    /// False from the acceptance until its reply.
    bool buttonsEnabled() const { return buttonsEnabled_; }

    Q_INVOKABLE void accept();
    Q_INVOKABLE void refuse();
    Q_INVOKABLE void onClickButtonChangeBet();
    Q_INVOKABLE void key(int charCode) override;

    void shown() override;
    /// Stops following and leaves the queue; it answers nothing by itself.
    void close() override;

signals:
    void buttonsEnabledChanged();

private:
    void acceptGameRequest();
    void onAcceptGameRequest(const SocketEvent& reply);
    void onGameRequestCanceled();
    void changeBet();

    bool buttonsEnabled_ = true;
};

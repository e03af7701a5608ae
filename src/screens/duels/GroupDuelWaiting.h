#pragma once

#include "screens/duels/DuelPopUp.h"

/// The challenger's wait for the answer. It closes when the challenge is refused or
/// its match starts, and when the challenged player goes offline; closing it any other
/// way withdraws the challenge.
class GroupDuelWaiting : public DuelPopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    explicit GroupDuelWaiting(QObject* parent = nullptr);
    ~GroupDuelWaiting() override;

    QString view() const override { return QStringLiteral("duels/GroupDuelWaiting.qml"); }
    const char* titleKey() const override { return "popUpDuelWaitingTitle"; }
    const char* textKey() const override { return "popUpDuelWaitingText"; }

    bool doNotCancelGameRequest() const { return doNotCancelGameRequest_; }

    /// Starts following the refusal, the match start and the other player's online
    /// flag; its opener calls it right after pushing it.
    void addEventListeners();

    Q_INVOKABLE void onClickCancel();
    Q_INVOKABLE void key(int charCode) override;

    /// Stops following, leaves the queue and, unless the answer came, withdraws the
    /// challenge.
    void close() override;

private:
    void answered();

    QMetaObject::Connection onlineWatch_;
    bool doNotCancelGameRequest_ = false;
};

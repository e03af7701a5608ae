#pragma once

#include "core/Hub.h"
#include "platform/sdk/RewardsSdk.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

/// The rewards network behind the lobby's rewards button: it makes the network's object
/// on first use, keeps the button's status for the lobby, and tells the network of the
/// player's first game. What the button shows and what a tap opens are the lobby's and
/// the application's.
class SRewards : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString status READ status NOTIFY statusChanged)
    TESSELO_SERVICE(SRewards)
public:
    explicit SRewards(Hub& hub);
    ~SRewards() override;

    static SRewards& gi() { return getInstance(); }

    /// The network's object, made and listened to on the first call.
    RewardsSdk& sdk();
    const QString& status() const { return status_; }

signals:
    void statusChanged();

private:
    void readStatus();

    Hub& hub_;
    std::unique_ptr<RewardsSdk> sdk_;
    QString status_;
};

#pragma once

#include "platform/Timer.h"
#include "services/economy/Quest.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The rules of one row of the quest list: which texts it shows for its quest and
/// whether it has the look of a reached goal, refreshed every second while the row
/// exists, and what its Start button and a tap on it do. Its view makes it and ends it
/// with the row; the quest belongs to the quest service.
class ItemRendererQuest : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ItemRendererQuestRules)
    Q_PROPERTY(Quest* quest READ quest WRITE setQuest NOTIFY questChanged)
    Q_PROPERTY(QString picture READ picture NOTIFY labelsChanged)
    Q_PROPERTY(QString labelName READ labelName NOTIFY labelsChanged)
    Q_PROPERTY(QString labelProgress READ labelProgress NOTIFY labelProgressChanged)
    Q_PROPERTY(QString labelChips READ labelChips NOTIFY labelsChanged)
    Q_PROPERTY(QString labelVIP READ labelVIP NOTIFY labelsChanged)
    Q_PROPERTY(QString labelPrize READ labelPrize NOTIFY labelsChanged)
    Q_PROPERTY(bool completed READ completed NOTIFY labelsChanged)
    Q_PROPERTY(bool startVisible READ startVisible NOTIFY labelsChanged)
    Q_PROPERTY(bool chipsVisible READ chipsVisible NOTIFY labelsChanged)
    Q_PROPERTY(bool vipVisible READ vipVisible NOTIFY labelsChanged)
    Q_PROPERTY(bool hasInfo READ hasInfo NOTIFY labelsChanged)
public:
    static constexpr auto refresh = 1000ms;
    /// How often the completed background blinks when the row gets a reached goal.
    static constexpr int completedBlinks = 8;

    explicit ItemRendererQuest(QObject* parent = nullptr);
    ~ItemRendererQuest() override;

    Quest* quest() const { return quest_; }
    void setQuest(Quest* quest);

    /// The quest's picture when it is a web address, else none.
    QString picture() const;
    const QString& labelName() const { return labelName_; }
    const QString& labelProgress() const { return labelProgress_; }
    QString labelChips() const;
    const QString& labelVIP() const { return labelVIP_; }
    QString labelPrize() const;
    bool completed() const { return completed_; }
    bool startVisible() const;
    bool chipsVisible() const;
    bool vipVisible() const;
    bool hasInfo() const;

    /// The Start button: the quest starts, and the tap counts as one on the row too.
    Q_INVOKABLE void onClickStart();
    /// A tap on the row: collects a prize that waits, or else opens the quest's page.
    Q_INVOKABLE void onClick();

signals:
    void questChanged();
    void labelsChanged();
    void labelProgressChanged();
    /// The view blinks the completed background.
    void blinkCompleted();

private:
    void refreshLabels();
    void refreshProgress();
    template <class F> void action(const char* where, F&& body);

    QPointer<Quest> quest_;
    Timer ticker_;
    QString labelName_;
    QString labelProgress_;
    QString labelVIP_;
    bool completed_ = false;
};

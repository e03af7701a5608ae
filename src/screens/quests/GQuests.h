#pragma once

#include "core/popups/PopUp.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QuestList;

/// The quest list on the full-size layer: a title of its type over one row for each
/// quest of the list it is given, which in this client is always the quest service's
/// own list. It watches that list and closes when the list runs empty; the quests and
/// what a row does with one are the service's and the row's.
class GQuests : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(ListModelBase* dataProvider READ dataProviderModel NOTIFY dataProviderChanged)
    Q_PROPERTY(QString title READ title NOTIFY titleChanged)
public:
    explicit GQuests(QObject* parent = nullptr);
    ~GQuests() override;

    QString view() const override { return QStringLiteral("quests/GQuests.qml"); }

    /// Sets the title of the type: "set", "new", "changed", "canceled", "progressed" or
    /// "failed"; any other type keeps the title.
    void setQuestType(const QString& questType);
    const QString& title() const { return title_; }

    void setDataProvider(QuestList* list);
    QuestList* dataProvider() const { return list_; }
    ListModelBase* dataProviderModel() const;

    /// Put on the stage: the title is read again from the type, in the language now chosen.
    void addedToStage();
    Q_INVOKABLE void onClickClose();
    /// Stops watching the list and empties the full-size layer, once.
    void close() override;

signals:
    void dataProviderChanged();
    void titleChanged();

private:
    void unwatch();

    QuestList* list_ = nullptr;
    QPointer<ListModelBase> watched_;
    QString questType_;
    QString title_;
    bool closed_ = false;
};

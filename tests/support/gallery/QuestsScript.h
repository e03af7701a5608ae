#pragma once

#include "core/popups/PopUp.h"

#include <QObject>
#include <QQmlEngine>

#include <memory>

/// The quest list for a gallery sheet, as the server would have sent it to the sheet's
/// client: a quest in every status, with and without a time limit, a VIP prize and a
/// page, in English or, with russian set, in Russian.
class QuestsScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool russian MEMBER russian_)
    Q_PROPERTY(QObject* popUp READ popUp CONSTANT)
public:
    explicit QuestsScript(QObject* parent = nullptr);
    ~QuestsScript() override;

    /// The list screen over the quests.
    QObject* popUp();

private:
    bool russian_ = false;
    std::shared_ptr<PopUp> popUp_;
};

#pragma once

#include "core/Hub.h"
#include "platform/ObservableList.h"

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class PopUp;

/// A slot of the class registry that holds a pop-up or screen class: it makes new
/// instances and tells whether a pop-up is one.
struct PopUpClass {
    const QMetaObject* meta = nullptr;
    std::function<std::shared_ptr<PopUp>()> make;

    template <class T> static PopUpClass of()
    {
        return {&T::staticMetaObject, [] { return std::make_shared<T>(); }};
    }
    bool isInstance(const QObject* object) const;
    explicit operator bool() const { return meta != nullptr; }
};

/// A chat emoticon: its picture and its text code.
class Smile : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString picture MEMBER picture CONSTANT)
    Q_PROPERTY(QString code MEMBER code CONSTANT)
public:
    Smile(QString picture, QString code)
        : picture(std::move(picture))
        , code(std::move(code))
    { }
    const QString picture;
    const QString code;
};

/// The class registry: named slots of pop-up and screen classes and icon art, filled
/// by the lobby and root screens during start-up, through which services make the
/// pop-ups they show without depending on the screens. Icons are art names.
class CC : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acSmiles READ acSmilesModel CONSTANT)
    TESSELO_SERVICE(CC)
public:
    explicit CC(Hub&) { }

    PopUpClass GroupPopUpSmall;
    PopUpClass GroupRooms;
    PopUpClass GroupShop;
    PopUpClass GroupTournament;
    PopUpClass GroupHaveVisitBonus;
    PopUpClass GroupVisitBonus;
    PopUpClass GroupPopUp;
    PopUpClass GroupGiftPurchased;
    PopUpClass GroupGiftReceived;
    PopUpClass GroupLobby;
    PopUpClass GroupDuelRefuse;
    PopUpClass GroupDuelRequest;
    PopUpClass GroupUserInfo;
    PopUpClass GroupQuests;
    PopUpClass GroupBecomeLeader;
    PopUpClass GroupNotLeader;
    PopUpClass GroupTournamentFinished;
    PopUpClass GroupTournamentWin;
    PopUpClass GroupGameResult;
    PopUpClass GBannerVIP;

    QString MCIconVIP = QStringLiteral("MCIconVIP");
    QString McIconError = QStringLiteral("McIconError");
    QString MCIconMoney = QStringLiteral("MCIconMoney");
    QString MCChipIcon = QStringLiteral("MCChipIcon");
    QString MCVipBigger = QStringLiteral("MCVipBigger");
    QString MCQuestNew = QStringLiteral("MCQuestNew");
    QString MCQuestEnd = QStringLiteral("MCQuestEnd");
    QString check = QStringLiteral("check");
    QString MCIconTournamentWin = QStringLiteral("MCIconTournamentWin");

    ObservableList<Smile>& acSmiles() { return acSmiles_; }
    ListModelBase* acSmilesModel() { return &acSmiles_; }
    /// A new list of the sixteen chat emoticons, in their fixed order.
    void resetSmiles();
    /// The emoticon with this text code or picture, searching from the last one.
    std::shared_ptr<Smile> findSmile(const QString& codeOrPicture) const;

private:
    ObservableList<Smile> acSmiles_;
};

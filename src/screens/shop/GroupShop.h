#pragma once

#include "core/popups/PopUp.h"
#include "skins/effects/Filters.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

class Product;
class SProducts;
class UserInfoKobb;
struct SocketEvent;

/// The shop of the full-size layer: the chips, VIP and gifts tabs over the catalogue,
/// the own balance and the close button. The catalogue, the current tab and the gift
/// recipients are the catalogue service's, so a new screen opens on the last tab and
/// follows every catalogue; the screen itself knows only the gift and the recipient
/// chosen on its gifts tab. It closes on any answer to a purchase or a gift.
class GroupShop : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(SProducts* products READ products CONSTANT)
    Q_PROPERTY(UserInfoKobb* me READ me CONSTANT)
    Q_PROPERTY(QString currencyImage READ currencyImage CONSTANT)
    Q_PROPERTY(int selectedGift READ selectedGift NOTIFY selectionChanged)
    Q_PROPERTY(int selectedRecipient READ selectedRecipient NOTIFY selectionChanged)
    Q_PROPERTY(bool canGift READ canGift NOTIFY selectionChanged)
    Q_PROPERTY(QString vipTimeText READ vipTimeText NOTIFY vipTimeTextChanged)
    Q_MOC_INCLUDE("services/economy/SProducts.h")
    Q_MOC_INCLUDE("core/records/UserInfoKobb.h")
public:
    explicit GroupShop(QObject* parent = nullptr);
    ~GroupShop() override;

    QString view() const override { return QStringLiteral("shop/GroupShop.qml"); }

    SProducts* products() const;
    UserInfoKobb* me() const;
    QString currencyImage() const;
    int selectedGift() const { return selectedGift_; }
    int selectedRecipient() const { return selectedRecipient_; }
    /// A gift and a recipient who is a player are chosen.
    bool canGift() const;
    /// The VIP time left, empty while the player is no VIP.
    QString vipTimeText() const;

    /// The look of a recipient slot: the file name of its cell.
    Q_INVOKABLE static QString slotLook(bool hasPlayer);
    /// What a buy button says for a product: the word and the price, the money's sign
    /// for a price in money.
    Q_INVOKABLE static QString priceText(double price);
    /// A count of chips with thousands separated.
    Q_INVOKABLE static QString amountText(double count);
    /// A product's name in the player's language.
    Q_INVOKABLE static QString describe(Product* product);
    /// A picture address from the server, when a view may load it.
    Q_INVOKABLE static QString picture(const QString& address) { return webPicture(address); }
    /// Only products priced in chips can be bought here.
    Q_INVOKABLE static bool forSale(Product* product);

    // Taps.
    Q_INVOKABLE void selectTab(int index);
    /// A new choice of row in the chips or VIP list.
    Q_INVOKABLE void selectRow();
    Q_INVOKABLE void buy(Product* product);
    /// A buy button has just been made: it blinks once, each row a third of a second
    /// after the one above.
    Q_INVOKABLE void buttonCreated(QObject* button, int index);
    Q_INVOKABLE void selectGift(int index, QObject* buttonGift);
    Q_INVOKABLE void selectRecipient(int index, QObject* buttonGift);
    Q_INVOKABLE void makeGift();
    /// An invite slot: the shop goes first, then the invitations open.
    Q_INVOKABLE void invite();
    Q_INVOKABLE void onClickClose();

    /// Stops listening and empties the full-size layer, once.
    void close() override;

signals:
    void selectionChanged();
    void vipTimeTextChanged();

private:
    template <class F> void action(const char* where, F&& body);
    void onReply(const SocketEvent& reply, bool alertOnError);
    void choose(int& field, int index, QObject* buttonGift);

    Filters filters_;
    int selectedGift_ = -1;
    int selectedRecipient_ = -1;
    bool closed_ = false;
};

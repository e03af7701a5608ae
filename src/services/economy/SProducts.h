#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/ObservableList.h"
#include "services/economy/Product.h"

#include <QJsonArray>
#include <QObject>

#include <memory>

class TopItem;
class UserInfoKobb;
struct SocketEvent;

/// The product catalogue and the one way into the shop. It reads the server's
/// catalogue into its four lists (every product, the chip packs with their bonus, VIP,
/// gifts), keeps the tab the shop shows between openings and the gift recipients of
/// the last opening, and announces purchases. The shop screen itself is made from the
/// class registry; buying goes through the application.
class SProducts : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* acAll READ acAllModel CONSTANT)
    Q_PROPERTY(ListModelBase* acChips READ acChipsModel CONSTANT)
    Q_PROPERTY(ListModelBase* acVIP READ acVIPModel CONSTANT)
    Q_PROPERTY(ListModelBase* acGift READ acGiftModel CONSTANT)
    Q_PROPERTY(int maxPercent READ maxPercent NOTIFY maxPercentChanged)
    Q_PROPERTY(
        int selectedIndexTab READ selectedIndexTab WRITE setSelectedIndexTab NOTIFY selectedIndexTabChanged)
    Q_PROPERTY(ListModelBase* acTopItems READ acTopItemsModel NOTIFY acTopItemsChanged)
    Q_PROPERTY(TopItem* selectedTopItem READ selectedTopItemObject NOTIFY acTopItemsChanged)
    Q_MOC_INCLUDE("services/tops/TopItem.h")
    TESSELO_SERVICE(SProducts)
public:
    static constexpr int keepTab = -1;
    static constexpr int chipsTab = 0;
    static constexpr int vipTab = 1;
    static constexpr int giftsTab = 2;
    /// The least number of recipient slots of the gifts tab.
    static constexpr int USERS_GIFTS = 5;
    /// The chip packs that the chips tab shows.
    static constexpr int chipsShown = 6;

    explicit SProducts(Hub& hub);
    ~SProducts() override;

    ObservableList<Product>& acAll() { return acAll_; }
    ObservableList<Product>& acChips() { return acChips_; }
    ObservableList<Product>& acVIP() { return acVIP_; }
    ObservableList<Product>& acGift() { return acGift_; }
    ListModelBase* acAllModel() { return &acAll_; }
    ListModelBase* acChipsModel() { return &acChips_; }
    ListModelBase* acVIPModel() { return &acVIP_; }
    ListModelBase* acGiftModel() { return &acGift_; }
    int maxPercent() const { return maxPercent_; }
    int selectedIndexTab() const { return selectedIndexTab_; }
    int selectedTab() const { return selectedIndexTab_; }
    void setSelectedIndexTab(int tab);
    ObservableList<TopItem>& acTopItems() { return *acTopItems_; }
    ListModelBase* acTopItemsModel() { return acTopItems_.get(); }
    const std::shared_ptr<TopItem>& selectedTopItem() const { return selectedTopItem_; }
    TopItem* selectedTopItemObject() const { return selectedTopItem_.get(); }

    /// Replaces the catalogue with a "setProducts" payload.
    void deserialize(const QJsonArray& products);
    /// The product of the catalogue with that id, or null.
    std::shared_ptr<Product> getProductById(qint32 id) const;
    /// Buys a product through the application; only products priced in chips are sold.
    void buy(const Product& product);
    /// Opens the shop, on the given tab (keepTab: the one chosen last). A gift goes to
    /// user when it is another player, else to one of the friends. Throws for a tab past
    /// the gifts.
    void showShop(int tab = keepTab, const std::shared_ptr<UserInfoKobb>& user = nullptr);

signals:
    void maxPercentChanged();
    void selectedIndexTabChanged();
    void acTopItemsChanged();

private:
    void onPurchased(const SocketEvent& message, const QString& icon);
    void prepareRecipients(const std::shared_ptr<UserInfoKobb>& user);

    Hub& hub_;
    ObservableList<Product> acAll_;
    ObservableList<Product> acChips_;
    ObservableList<Product> acVIP_;
    ObservableList<Product> acGift_;
    int maxPercent_ = 0;
    int selectedIndexTab_ = chipsTab;
    std::shared_ptr<ObservableList<TopItem>> acTopItems_;
    std::shared_ptr<TopItem> selectedTopItem_;
};

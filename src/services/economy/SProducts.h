#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QObject>

#include <memory>
#include <vector>

class UserInfoKobb;
struct SocketEvent;

/// A catalogue entry as far as buying reads it.
struct Product {
    /// The currency of a product priced in chips.
    static constexpr qint32 chips = 1;

    qint32 id = 0;
    qint32 currency = 0;
};

/// The product catalogue and the way into the shop. Which tab the shop opens on is
/// kept here, since the shop screen is made anew each time.
class SProducts : public QObject {
    Q_OBJECT
    Q_PROPERTY(int selectedTab READ selectedTab NOTIFY selectedTabChanged)
    TESSELO_SERVICE(SProducts)
public:
    static constexpr int keepTab = -1;
    static constexpr int chipsTab = 0;
    static constexpr int vipTab = 1;
    static constexpr int giftsTab = 2;

    explicit SProducts(Hub& hub);

    /// Opens the shop, on the given tab (keepTab: the one chosen last); a gift goes to
    /// user when one is given. Throws for a tab past the gifts.
    void showShop(int tab = keepTab, const std::shared_ptr<UserInfoKobb>& user = nullptr);

    int selectedTab() const { return selectedTab_; }
    /// The product of the last catalogue with that id, or null.
    std::shared_ptr<const Product> getProductById(qint32 id) const;

signals:
    void selectedTabChanged();

private:
    void onSetProducts(const SocketEvent& message);

    Hub& hub_;
    int selectedTab_ = chipsTab;
    std::vector<std::shared_ptr<const Product>> products_;
};

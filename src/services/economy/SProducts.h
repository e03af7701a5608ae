#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"

#include <QObject>

#include <memory>

class UserInfoKobb;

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

signals:
    void selectedTabChanged();

private:
    Hub& hub_;
    int selectedTab_ = chipsTab;
};

#pragma once

#include "core/Hub.h"
#include "core/popups/MessageBox.h"
#include "core/popups/PopUpQueue.h"
#include "core/registry/CC.h"
#include "platform/Observable.h"

#include <QObject>

#include <deque>
#include <functional>
#include <memory>

/// What a message box built by SPopUps::dialog carries besides its text.
struct DialogOptions {
    MessageBox::Callback onOk;
    MessageBox::Callback onCancel;
    QString title;
    QString labelOk;
    QString labelCancel;
    QString imageLeft;
    qint32 notificationId = -1;
    double closeTime = 0;
};

/// The one queue of modal pop-ups: one on screen, the others waiting first in first
/// out; the next comes 0.2 s after a removal. It scales and centres the pop-up on
/// screen, builds the standard message boxes and opens the rooms. It never drops
/// duplicates: callers that want one of a kind ask hasClass first. What lies under
/// the pop-up and takes no input is the view's.
class SPopUps : public PopUpQueue {
    Q_OBJECT
    TESSELO_SERVICE(SPopUps)
public:
    static constexpr auto nextAfterPush = 0ms;
    static constexpr auto nextAfterRemoval = 200ms;
    /// How much larger than other pop-ups these two show on a phone.
    static constexpr double roomsMobileFactor = 1.27;
    static constexpr double visitBonusMobileFactor = 1.3;
    /// A pop-up this narrow, in its own units, has not been laid out yet: not centred.
    static constexpr double minCentredWidth = 16;
    static constexpr int errorFontSize = 9;

    explicit SPopUps(Hub& hub);
    ~SPopUps() override;

    /// Places a pop-up at the centre of the device screen at its scale.
    void centerPopUp(PopUp& popUp);

    std::shared_ptr<MessageBox> dialog(
        const PopUpClass& cls, const QString& text, DialogOptions options = {});
    std::shared_ptr<MessageBox> error(const QString& text, const QString& icon = {});
    /// Not enough chips: OK opens the shop on its chips tab.
    std::shared_ptr<MessageBox> alertAndShop(MessageBox::Callback onCancel = {});
    /// Only for VIPs: OK opens the shop on its VIP tab.
    std::shared_ptr<MessageBox> alertVIPAndShop(MessageBox::Callback onCancel = {});
    std::shared_ptr<MessageBox> tournamentTimeOver();
    /// Opens the rooms while logged in, leaving the tournament first when inside it.
    void pushGroupRooms();

    /// Remembers the class of the pop-up on screen, none when the queue is idle.
    void storeCurrentPopUp();
    /// Brings the remembered class back and forgets it.
    void restoreStoredPopUp();
    const QMetaObject* selectedItemStoredClass() const { return storedClass_; }

signals:
    /// A pop-up was put on screen.
    void added();
    /// A box asked for the shop on this tab; the chips economy opens it.
    void shopRequested(int tab);

private:
    void presented(PopUp& popUp) override;
    void leaving(const std::shared_ptr<PopUp>& popUp) override;
    double mobileFactor(const PopUp& popUp) const;
    std::shared_ptr<MessageBox> alertShop(
        const char* text, const QString& icon, int tab, MessageBox::Callback onCancel);

    QMetaObject::Connection followSize_;
    const QMetaObject* storedClass_ = nullptr;
};

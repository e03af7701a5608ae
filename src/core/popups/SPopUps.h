#pragma once

#include "core/Hub.h"
#include "core/popups/MessageBox.h"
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
class SPopUps : public QObject {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(PopUp* selectedItem READ selectedItemObject NOTIFY selectedItemChanged)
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

    std::shared_ptr<PopUp> push(std::shared_ptr<PopUp> popUp);
    /// Takes a queued pop-up out, closing it when asked; anything else is ignored.
    void remove(const PopUp* popUp, bool close = false);
    /// Empties the queue, also of what closing pop-ups push meanwhile.
    void removeAll(bool close = false);
    /// Takes out and closes every queued pop-up of the class, the one on screen too.
    void removeByClass(const PopUpClass& cls);
    bool hasClass(const PopUpClass& cls) const;
    int length() const { return int(list_.size()); }
    const std::shared_ptr<PopUp>& selectedItem() const { return selectedItem_; }
    PopUp* selectedItemObject() const { return selectedItem_.get(); }
    /// Puts a pop-up on screen at once, taking off and closing the one there.
    void setSelectedItem(const std::shared_ptr<PopUp>& popUp);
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
    void lengthChanged();
    void selectedItemChanged();
    /// A pop-up was put on screen.
    void added();
    /// A box asked for the shop on this tab; the chips economy opens it.
    void shopRequested(int tab);

private:
    void scheduleNext(Clock::Ms delay);
    void show(PopUp& popUp);
    double mobileFactor(const PopUp& popUp) const;
    /// Takes a pop-up out; false when it was not queued.
    bool takeOut(const PopUp* popUp, bool close);
    std::shared_ptr<MessageBox> alertShop(
        const char* text, const QString& icon, int tab, MessageBox::Callback onCancel);

    Hub& hub_;
    std::deque<std::shared_ptr<PopUp>> list_;
    std::shared_ptr<PopUp> selectedItem_;
    QMetaObject::Connection followSize_;
    Clock::Handle next_ = 0;
    const QMetaObject* storedClass_ = nullptr;
};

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
/// out; the next comes 0.2 s after a removal. It builds the standard message boxes.
class SPopUps : public QObject {
    Q_OBJECT
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(PopUp* selectedItem READ selectedItemObject NOTIFY selectedItemChanged)
    TESSELO_SERVICE(SPopUps)
public:
    static constexpr auto nextAfterRemoval = 200ms;

    explicit SPopUps(Hub& hub);
    ~SPopUps() override;

    std::shared_ptr<PopUp> push(std::shared_ptr<PopUp> popUp);
    void remove(const PopUp* popUp, bool close = false);
    void removeAll(bool close = false);
    void removeByClass(const PopUpClass& cls);
    bool hasClass(const PopUpClass& cls) const;
    int length() const { return int(list_.size()); }
    const std::shared_ptr<PopUp>& selectedItem() const { return selectedItem_; }
    PopUp* selectedItemObject() const { return selectedItem_.get(); }
    /// Puts a queued pop-up on screen at once, taking off and closing the one there.
    void setSelectedItem(const std::shared_ptr<PopUp>& popUp);

    std::shared_ptr<MessageBox> dialog(
        const PopUpClass& cls, const QString& text, DialogOptions options = {});

signals:
    void lengthChanged();
    void selectedItemChanged();
    /// A pop-up was put on screen.
    void added();

private:
    void scheduleNext(Clock::Ms delay);
    /// Takes a pop-up out; false when it was not queued.
    bool takeOut(const PopUp* popUp, bool close);

    Hub& hub_;
    std::deque<std::shared_ptr<PopUp>> list_;
    std::shared_ptr<PopUp> selectedItem_;
    Clock::Handle next_ = 0;
};

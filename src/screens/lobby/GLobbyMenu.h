#pragma once

#include "core/Hub.h"
#include "platform/Observable.h"
#include "platform/Timer.h"
#include "skins/effects/Filters.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct SocketEvent;

/// The lobby's menu: what its buttons start, the promotion of a sibling game that the
/// server configures, and the play button's reminder blink. It owns the promotion's
/// fields and the reminder timer; the buttons' looks and which of them show are the
/// layout's, and the screens and services its buttons open are their own. Made once
/// with the lobby screen, it lives for the whole run.
class GLobbyMenu : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString crosspromo_image READ crosspromo_image NOTIFY promotionChanged)
    Q_PROPERTY(QString crosspromo_android_url READ crosspromo_android_url NOTIFY promotionChanged)
    Q_PROPERTY(bool crosspromoClicked READ crosspromoClicked NOTIFY crosspromoClickedChanged)
    Q_PROPERTY(bool inviteFriendClicked READ inviteFriendClicked NOTIFY inviteFriendClickedChanged)
    Q_PROPERTY(QObject* buttonPlay READ buttonPlay WRITE setButtonPlay NOTIFY buttonPlayChanged)
public:
    static constexpr auto buttonPlayFlashPeriod = 60s;
    static constexpr int buttonPlayBlinks = 6;
    static inline const QString DEFAULT_IMAGE = QStringLiteral("lobbym.buttons.TambloBtnSkin");

    explicit GLobbyMenu(Hub& hub, QObject* parent = nullptr);

    /// Subscribes to the promotion settings and readies the reminder; once, at the
    /// lobby's initialisation.
    void initialize();
    /// The menu came on screen: a blink now, the next reminder a full period later.
    void shown();
    void FlashButtonPlay();
    void onUpdateSettings(const SocketEvent& message);

    const QString& crosspromo_image() const { return crosspromo_image_; }
    const QString& crosspromo_android_url() const { return crosspromo_android_url_; }
    bool crosspromoClicked() const { return crosspromoClicked_; }
    bool inviteFriendClicked() const { return inviteFriendClicked_; }
    const Timer& buttonPlayFlashTimer() const { return buttonPlayFlashTimer_; }

    /// The play button as laid out, which the reminder blinks; none until the layout
    /// gives it.
    QObject* buttonPlay() const { return buttonPlay_; }
    void setButtonPlay(QObject* button);

    /// Whether a full class name names a promotion skin of the program.
    Q_INVOKABLE static bool isClassName(const QString& name);

    // Taps.
    Q_INVOKABLE void onClickButtonLottery();
    Q_INVOKABLE void onClickButtonFacebook();
    Q_INVOKABLE void onClickButtonInviteFriend();
    Q_INVOKABLE void onClickButtonPlay();
    Q_INVOKABLE void onClickButtonCrossPromo();
    Q_INVOKABLE void onClickButtonTournament();
    Q_INVOKABLE void onClickButtonPlaySingle();
    Q_INVOKABLE void onClickButtonQuests();
    Q_INVOKABLE void onClickButtonTops();

signals:
    void promotionChanged();
    void crosspromoClickedChanged();
    void inviteFriendClickedChanged();
    void buttonPlayChanged();

private:
    void setPromotion(const QString& image, const QString& address);
    template <class F> void action(const char* where, F&& body);

    Hub& hub_;
    QString crosspromo_image_ = DEFAULT_IMAGE;
    QString crosspromo_android_url_;
    bool crosspromoClicked_ = false;
    bool inviteFriendClicked_ = false;
    Timer buttonPlayFlashTimer_;
    /// Its blinks run on after the call: it lasts as long as the button.
    Filters filters_;
    QPointer<QObject> buttonPlay_;
};

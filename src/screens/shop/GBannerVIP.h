#pragma once

#include "core/popups/PopUp.h"

#include <QtQml/qqmlregistration.h>

/// The offer to become VIP that follows a match's result once a login: OK or Enter
/// opens the shop on its VIP tab, the close button or Escape only closes. When it
/// comes is the application's.
class GBannerVIP : public PopUp {
    Q_OBJECT
    QML_ANONYMOUS
public:
    using PopUp::PopUp;

    QString view() const override { return QStringLiteral("shop/GBannerVIP.qml"); }
    /// Takes the offer off the queue.
    void close() override;

    Q_INVOKABLE void onClickOk();
    Q_INVOKABLE void onClickClose();
    Q_INVOKABLE void key(int code);

private:
    template <class F> void action(const char* where, F&& body);

    bool closed_ = false;
};

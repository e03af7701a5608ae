#pragma once

#include "core/Hub.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// The promotion of the sibling game: a panel over the whole screen with the game's
/// picture, which opens its store page, and a close button. It hides itself ten
/// seconds after each showing. Who shows it is the application's; which picture each
/// index shows is the layout's.
class GroupCrossPromo : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool visible READ visible NOTIFY visibleChanged)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY selectedIndexChanged)
public:
    static constexpr auto hideAfter = 10s;
    /// The sibling game's page in the phone's application store.
    static inline const QString storePage = QStringLiteral("market://details?id=com.tesselo.tamblo");

    /// page is where ok() goes; it reaches the browser only as an http, https or
    /// market address.
    explicit GroupCrossPromo(Hub& hub, QString page = storePage, QObject* parent = nullptr);
    ~GroupCrossPromo() override;

    bool visible() const { return visible_; }
    int selectedIndex() const { return selectedIndex_; }

    /// Shows the panel, for ten seconds from now.
    Q_INVOKABLE void show();
    /// Hides the panel: its close button and Escape.
    Q_INVOKABLE void cancel();
    /// Opens the store page; the panel stays. The picture and Enter.
    Q_INVOKABLE void ok();

signals:
    void visibleChanged();
    void selectedIndexChanged();

private:
    void setVisible(bool visible);

    Hub& hub_;
    QString storePage_;
    bool visible_ = false;
    int selectedIndex_ = 1;
    Clock::Handle hideLater_ = 0;
};

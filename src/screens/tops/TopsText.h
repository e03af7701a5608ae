#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

/// How the leaderboard rows write their figures.
class TopsText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    /// A place as the rows show it; nothing for a row without place or a place below 1.
    Q_INVOKABLE static QString placeText(double place);
    /// A score grouped by thousands.
    Q_INVOKABLE static QString moneyText(int money);
};

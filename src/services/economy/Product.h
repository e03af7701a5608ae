#pragma once

#include "platform/Observable.h"

#include <QJsonValue>
#include <QObject>
#include <QString>

/// One entry of the catalogue: a chip pack, VIP status or a gift. Its fields change in
/// place (a VIP price is converted after the entry joined its list), so rows that show
/// it follow. What it counts for the own player depends on the own multiplier, which
/// it watches.
class Product : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString iconURI READ iconURI CONSTANT)
    Q_PROPERTY(double price READ price NOTIFY priceChanged)
    Q_PROPERTY(int currency READ currency CONSTANT)
    Q_PROPERTY(int type READ type CONSTANT)
    Q_PROPERTY(int chipsBonus READ chipsBonus CONSTANT)
    Q_PROPERTY(int percent READ percent CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    Q_PROPERTY(int countWithoutMultiplier READ countWithoutMultiplier CONSTANT)
public:
    // Currencies.
    static constexpr qint32 chips = 1;
    static constexpr qint32 money = 2;
    // Types.
    static constexpr qint32 chipPack = 1;
    static constexpr qint32 vipStatus = 2;
    static constexpr qint32 gift = 3;

    /// From one catalogue object, with the "chipsBonus" and "percent" (a fraction) that
    /// the catalogue wrote into it.
    explicit Product(const QJsonValue& object, QObject* parent = nullptr);

    qint32 id() const { return id_; }
    const QString& description() const { return description_; }
    const QString& iconURI() const { return iconURI_; }
    double price() const { return price_; }
    void setPrice(double v) { assign(price_, v, this, &Product::priceChanged); }
    qint32 currency() const { return currency_; }
    qint32 type() const { return type_; }
    qint32 chipsBonus() const { return chipsBonus_; }
    qint32 percent() const { return percent_; }
    /// A money product gives twice its chips while the own multiplier is on.
    qint32 count() const;
    qint32 countWithoutMultiplier() const { return count_; }

signals:
    void priceChanged();
    void countChanged();

private:
    qint32 id_;
    QString description_;
    QString iconURI_;
    double price_;
    qint32 currency_;
    qint32 type_;
    qint32 chipsBonus_;
    qint32 percent_;
    qint32 count_;
};

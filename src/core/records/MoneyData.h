#pragma once

#include "platform/Observable.h"

#include <QJsonValue>
#include <QObject>

/// A money account other than the main balance, such as a tournament's, as one
/// "updateMoney" entry reported it.
class MoneyData : public QObject {
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(double num READ num WRITE setNum NOTIFY numChanged)
    Q_PROPERTY(int entryCount READ entryCount WRITE setEntryCount NOTIFY entryCountChanged)
public:
    /// Takes "id", "money" and "entry_count" of a server entry.
    explicit MoneyData(const QJsonValue& entry = QJsonValue(QJsonValue::Undefined));

    qint32 id() const { return id_; }
    double num() const { return num_; }
    void setNum(double v) { assign(num_, v, this, &MoneyData::numChanged); }
    qint32 entryCount() const { return entryCount_; }
    void setEntryCount(qint32 v) { assign(entryCount_, v, this, &MoneyData::entryCountChanged); }

signals:
    void numChanged();
    void entryCountChanged();

private:
    qint32 id_ = 0;
    double num_ = 0;
    qint32 entryCount_ = 0;
};

#pragma once

#include <QJsonArray>
#include <QString>
#include <QVariant>

#include <map>
#include <memory>

/// One request of the client. customParams stay on the client for the reply's handler.
struct Call {
    qint32 id = 0;
    QString name;
    QJsonArray params;
    QVariant customParams;
};

/// The calls waiting for their replies, by id written as decimal text. Ids count up
/// from 1 for the whole run and are never reused.
class CallRegistry {
public:
    std::shared_ptr<const Call> make(
        const QString& name, const QJsonArray& params, const QVariant& customParams);
    std::shared_ptr<const Call> getByName(const QString& key) const;
    void removeByName(const QString& key);
    qint32 lastId() const { return lastId_; }
    std::size_t size() const { return calls_.size(); }

private:
    qint32 lastId_ = 0;
    std::map<QString, std::shared_ptr<const Call>> calls_;
};

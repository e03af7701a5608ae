/*
 * Numbers each request and keeps it under that number as text, so that a reply can be matched to
 * it.
 */
#include "core/link/Call.h"

std::shared_ptr<const Call> CallRegistry::make(
    const QString& name, const QJsonArray& params, const QVariant& customParams)
{
    auto call = std::make_shared<Call>(Call{++lastId_, name, params, customParams});
    calls_[QString::number(call->id)] = call;
    return call;
}

std::shared_ptr<const Call> CallRegistry::getByName(const QString& key) const
{
    auto it = calls_.find(key);
    // Null for an unknown or removed id.
    return it == calls_.end() ? nullptr : it->second;
}

void CallRegistry::removeByName(const QString& key) { calls_.erase(key); }

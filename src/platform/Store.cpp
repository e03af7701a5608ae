/*
 * Keeps the values as one JSON object in memory and writes that object to disk as a whole. The
 * constructor loads it; setValue and remove edit it and call changed(), which marks it dirty and
 * arms a delayed flush. The destructor flushes what is left, so the clock must outlive the store.
 */
#include "platform/Store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QSaveFile>

namespace {
constexpr auto flushDelay = 2s;
/// A store is a few keys; a file larger than this is not one of ours.
constexpr qint64 maxFileBytes = 16 * 1024 * 1024;
} // namespace

Store::Store(Clock& clock, QString path)
    : clock_(clock)
    , path_(std::move(path))
{
    if (path_.isEmpty())
        return;
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileBytes)
        return;
    // Read whole: a cut-off text would not parse, and the next write would then drop
    // every value kept.
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    if (doc.isObject())
        values_ = doc.object();
}

Store::~Store()
{
    clock_.cancel(pendingFlush_);
    flush();
}

QVariant Store::value(const QString& key, const QVariant& fallback) const
{
    auto it = values_.constFind(key);
    return it == values_.constEnd() ? fallback : it->toVariant();
}

void Store::setValue(const QString& key, const QVariant& value)
{
    const QJsonValue json = QJsonValue::fromVariant(value);
    // Setting an equal value leaves the store clean and schedules no write.
    if (values_.value(key) == json && values_.contains(key))
        return;
    values_.insert(key, json);
    changed();
}

void Store::remove(const QString& key)
{
    if (!values_.contains(key))
        return;
    values_.remove(key);
    changed();
}

void Store::changed()
{
    dirty_ = true;
    // A pending flush is left as it is, so a burst shares one write: changes at 0 s and 1.5 s both
    // go out at 2 s.
    if (!path_.isEmpty() && !clock_.pending(pendingFlush_))
        pendingFlush_ = clock_.after(flushDelay, nullptr, [this] { flush(); });
}

bool Store::flush()
{
    clock_.cancel(pendingFlush_);
    if (!dirty_ || path_.isEmpty())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QJsonDocument(values_).toJson(QJsonDocument::Compact));
    if (!file.commit())
        return false;
    // Cleared only after the commit, so a failed write is tried again by the next flush.
    dirty_ = false;
    return true;
}

#pragma once

#include "platform/Clock.h"

#include <QJsonObject>
#include <QString>
#include <QVariant>

/// A small key-value store kept in one JSON file between runs. Writes reach the disk
/// a moment later or on flush, each as a whole new file that replaces the old one, so
/// an interrupted write leaves the old values or the new ones. A file that cannot be
/// read starts the store empty.
class Store {
public:
    /// An empty path keeps the values in memory only.
    Store(Clock& clock, QString path);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    QVariant value(const QString& key, const QVariant& fallback = {}) const;
    bool contains(const QString& key) const { return values_.contains(key); }
    void setValue(const QString& key, const QVariant& value);
    void remove(const QString& key);

    /// Writes pending changes now; false when the file could not be written.
    bool flush();
    const QString& path() const { return path_; }

private:
    void changed();

    Clock& clock_;
    QString path_;
    QJsonObject values_;
    bool dirty_ = false;
    Clock::Handle pendingFlush_ = 0;
};

#pragma once

#include <QAbstractListModel>
#include <QQmlEngine>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

/// The part of an observable list that views see: a list model whose rows carry one
/// role, "item", the record itself. Records stay owned by C++.
class ListModelBase : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    static constexpr int ItemRole = Qt::UserRole + 1;

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{ItemRole, "item"}}; }

    virtual int count() const = 0;
    Q_INVOKABLE QObject* get(int index) const;

signals:
    void countChanged();

protected:
    virtual QObject* objectAt(int index) const = 0;
};

/// An ordered list of shared records that announces every change. Several lists may
/// hold the same record; it lives as long as one of them does.
template <class T> class ObservableList : public ListModelBase {
public:
    using Ptr = std::shared_ptr<T>;
    using ListModelBase::ListModelBase;

    int count() const override { return int(items_.size()); }
    bool empty() const { return items_.empty(); }
    const Ptr& at(int index) const { return items_.at(std::size_t(index)); }
    const std::vector<Ptr>& items() const { return items_; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    void append(Ptr item) { insert(count(), std::move(item)); }

    void insert(int index, Ptr item)
    {
        index = std::clamp(index, 0, count());
        beginInsertRows({}, index, index);
        items_.insert(items_.begin() + index, std::move(item));
        endInsertRows();
        emit countChanged();
    }

    void removeAt(int index)
    {
        if (index < 0 || index >= count())
            return;
        beginRemoveRows({}, index, index);
        // Keep the record alive until the views have let go of it.
        Ptr removed = std::move(items_[std::size_t(index)]);
        items_.erase(items_.begin() + index);
        endRemoveRows();
        emit countChanged();
    }

    bool remove(const Ptr& item)
    {
        const int index = indexOf(item);
        removeAt(index);
        return index >= 0;
    }

    void replaceAll(std::vector<Ptr> items)
    {
        const bool countChanges = items.size() != items_.size();
        beginResetModel();
        std::vector<Ptr> old = std::move(items_);
        items_ = std::move(items);
        endResetModel();
        if (countChanges)
            emit countChanged();
    }

    void clear() { replaceAll({}); }

    int indexOf(const Ptr& item) const
    {
        auto it = std::find(items_.begin(), items_.end(), item);
        return it == items_.end() ? -1 : int(it - items_.begin());
    }

    Ptr find(const std::function<bool(const T&)>& pred) const
    {
        auto it = std::find_if(items_.begin(), items_.end(), [&](const Ptr& p) { return p && pred(*p); });
        return it == items_.end() ? nullptr : *it;
    }

    /// Tells views that the record at index changed as a whole.
    void touch(int index)
    {
        if (index >= 0 && index < count())
            emit dataChanged(this->index(index), this->index(index));
    }

protected:
    QObject* objectAt(int index) const override
    {
        if constexpr (std::is_base_of_v<QObject, T>) {
            if (index < 0 || index >= count())
                return nullptr;
            QObject* object = items_[std::size_t(index)].get();
            QQmlEngine::setObjectOwnership(object, QQmlEngine::CppOwnership);
            return object;
        } else {
            return nullptr;
        }
    }

private:
    std::vector<Ptr> items_;
};

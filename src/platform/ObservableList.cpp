/*
 * Serves a row's record to views and QML through the list's own objectAt.
 */
#include "platform/ObservableList.h"

QVariant ListModelBase::data(const QModelIndex& index, int role) const
{
    if (role != ItemRole || !index.isValid())
        return {};
    return QVariant::fromValue(objectAt(index.row()));
}

QObject* ListModelBase::get(int index) const { return objectAt(index); }

#pragma once

#include <QObject>

/// The one way a bindable field changes: store the value and announce it, only when
/// it differs. Fields are Qt properties, so QML binds to them and C++ watchers connect
/// to their change signal with a context object, which ends the watch with its owner.
template <class T, class U, class Owner, class Signal>
bool assign(T& field, U&& value, Owner* owner, Signal changed)
{
    if (field == value)
        return false;
    field = std::forward<U>(value);
    (owner->*changed)();
    return true;
}

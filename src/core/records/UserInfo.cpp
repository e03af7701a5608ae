/*
 * Stores the four values straight into the members, without emitting signals.
 */
#include "core/records/UserInfo.h"

UserInfo::UserInfo(double uid, const QString& name, const QString& photo, const QString& socId)
    : uid_(uid)
    , name_(name)
    , photo_(photo)
    , socId_(socId)
{ }

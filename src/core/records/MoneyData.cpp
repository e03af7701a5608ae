/*
 * Copies one account entry into the members through the initialiser list, so construction emits no
 * signal.
 */
#include "core/records/MoneyData.h"

#include "core/link/Payload.h"

MoneyData::MoneyData(const QJsonValue& entry)
    : id_(payload::toInt32(payload::field(entry, "id")))
    , num_(payload::toReal(payload::field(entry, "money")))
    , entryCount_(payload::toInt32(payload::field(entry, "entry_count")))
{ }

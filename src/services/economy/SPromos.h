#pragma once

#include "core/Hub.h"
#include "platform/ObservableList.h"
#include "services/economy/Promo.h"

#include <QObject>

struct SocketEvent;

/// The latest list of promoted links from the server, kept for the whole run: a lost
/// connection leaves it, only the next list replaces it. No screen shows it yet.
class SPromos : public QObject {
    Q_OBJECT
    Q_PROPERTY(ListModelBase* ac READ acModel CONSTANT)
    TESSELO_SERVICE(SPromos)
public:
    explicit SPromos(Hub& hub);

    ObservableList<Promo>& ac() { return ac_; }
    ListModelBase* acModel() { return &ac_; }

private:
    void onSetPromos(const SocketEvent& message);

    ObservableList<Promo> ac_;
};

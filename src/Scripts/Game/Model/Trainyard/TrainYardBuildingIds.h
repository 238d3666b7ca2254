/*
 * Gives code a typed constant for each building it has to name, so that the id strings are written
 * in one place; the struct cannot be instantiated.
 */
#pragma once
// The fixed ids of the trainyard buildings (rows of the table "train_yard_building").
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::Trainyard {

struct TrainYardBuildingIds {
    TrainYardBuildingIds() = delete;
    using Id = Identifiers::TrainYardBuildingId;
    // Each string has to equal the id in its table row exactly, since a changed spelling would
    // still compile and simply name another id.
    static inline const Id PassengerStation{"passenger_station"};
    static inline const Id ControlTower{"control_tower"};
    static inline const Id CurrencyShop{"currency_shop"};
    static inline const Id FuelingStation{"fueling_station"};
    static inline const Id Headquarters{"headquarters"};
    static inline const Id WagonDepot{"wagon_depot"};
    static inline const Id Warehouse{"warehouse"};
    static inline const Id Turntable{"turntable"};
    static inline const Id LocomotiveDepot{"locomotive_depot"};
    static inline const Id CargoCrane{"cargo_crane"};
    static inline const Id PassengerDepot{"passenger_depot"};
    static inline const Id SupplyDepot{"supply_depot"};
};

} // namespace Game::Model::Trainyard

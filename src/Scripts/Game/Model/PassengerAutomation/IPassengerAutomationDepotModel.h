#pragma once
// What the presentation reads of the passenger automation depot: the income it holds for the
// player. The production economy's depot model implements it.
#include "Scripts/Game/Model/ValueObjects/MaterialItems.h"

namespace Game::Model::PassengerAutomation {

struct PassengerAutomationDepotData {
    ValueObjects::MaterialItems UncollectedIncome;
};

class IPassengerAutomationDepotModel {
public:
    virtual ~IPassengerAutomationDepotModel() = default;
    virtual const PassengerAutomationDepotData& GetData() const = 0;
};

} // namespace Game::Model::PassengerAutomation

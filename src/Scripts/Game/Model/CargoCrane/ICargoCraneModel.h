#pragma once
// What the trainyard's rails and the presentation need of the cargo crane: its level and its rails.
#include <memory>
#include <optional>

#include "Scripts/Game/Model/CargoCrane/CargoCraneRailData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Model::CargoCrane {

class ICargoCraneModel {
public:
    virtual ~ICargoCraneModel() = default;
    // The unload-rails count and the main-rails count of the current level.
    virtual int GetMaxAvailableCraneRails() const = 0;
    virtual int GetMaxAvailableMainRails() const = 0;
    virtual int GetCraneRailCount() const = 0;
    // True when a new rail was made for the id.
    virtual bool CreateCraneRail(const std::string& railId) = 0;
    // The crane rail whose id text equals railId, if any.
    virtual std::optional<Identifiers::RailId> GetCraneRail(const std::string& railId) const = 0;
    // The record of that rail, shared with the model; null when the crane has no such rail.
    virtual std::shared_ptr<const CargoCraneRailData> GetCraneRailData(const Identifiers::RailId& railId) const = 0;
    virtual int Level() const = 0;
    // The cargo rail of that locomotive's train; none when it has none.
    virtual std::optional<Identifiers::RailId> GetCargoRailIdByReferenceId(
        const Identifiers::LocomotiveReferenceId& reference) const = 0;
};

} // namespace Game::Model::CargoCrane

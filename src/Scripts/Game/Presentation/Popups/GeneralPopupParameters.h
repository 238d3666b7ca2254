#pragma once
// Parameters of the gift popup, the low-memory warning, the info popup and the connection-lost
// popup.
#include <memory>
#include <string>
#include <string_view>

#include "Scripts/Definitions/InfoPopupDefinition.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "System/Enum.h"

namespace Game::Presentation::Popups {

struct GiftPopupParameters {
    static constexpr std::string_view PopupId = "gift";
    std::string Message;
    Game::Model::Identifiers::GiftReferenceId GiftReferenceId;
};

struct PerformanceWarningPopupParameters {
    static constexpr std::string_view PopupId = "performance_warning";
};

// Asks the player to restart once the lost connection's countdown is over.
struct ConnectionLostPopupParameters {
    static constexpr std::string_view PopupId = "connection_lost";
};

// The screen locations that have an info popup; the value is the id of its "info_popup" row.
enum class InfoLocation : int {
    Undefined = 0,
    Warehouse = 1,
    JobList = 2,
    CargoJobs = 3,
    RawMaterials = 4,
    LocomotiveDepot = 5,
    MegaJobs = 6
};
SYSTEM_ENUM(InfoLocation, Undefined, Warehouse, JobList, CargoJobs, RawMaterials, LocomotiveDepot, MegaJobs)

struct InfoPopupParameters {
    static constexpr std::string_view PopupId = "info_popup";
    std::shared_ptr<const ::Definitions::InfoPopupDefinition> Definition;
};

} // namespace Game::Presentation::Popups

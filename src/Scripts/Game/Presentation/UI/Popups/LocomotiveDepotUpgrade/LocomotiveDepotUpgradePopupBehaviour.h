#pragma once
// "locomotive_depot_upgrade": the locomotive depot's level and its repair per hour now and at the
// next level, the price with its era-year requirement and the duration, the upgrade for materials
// or gems and, while it runs, its speed-up. A finished upgrade closes every popup and reopens the
// depot on the era it was opened from.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

namespace LocomotiveDepotUpgrade {
namespace T = Game::Model::Trainyard;
using Base = UI::Popup::TrainyardBuildingUpgradePopupBehaviour<
    ::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters, Game::Model::LocomotiveDepot::ILocomotiveDepotModel,
    UI::Popup::UpgradeInputs<T::LocomotiveDepotUpgradeInput, T::LocomotiveDepotUpgradeForGemsInput,
                             T::LocomotiveDepotSpeedUpUpgradeInput>>;
} // namespace LocomotiveDepotUpgrade

class LocomotiveDepotUpgradePopupBehaviour final
    : public Engine::Cloneable<LocomotiveDepotUpgradePopupBehaviour, LocomotiveDepotUpgrade::Base> {
    using Base = LocomotiveDepotUpgrade::Base;

public:
    LocomotiveDepotUpgradePopupBehaviour() = default;
    LocomotiveDepotUpgradePopupBehaviour(const LocomotiveDepotUpgradePopupBehaviour& other)
        : Cloneable(other), _trainDurabilityFromTo(other._trainDurabilityFromTo) {}

    // Main text: the current repair per hour; sub-text 0: the next one.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _trainDurabilityFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::LocomotiveDepotUpgradePopupParameters::PopupId);
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_trainDurabilityFromTo);
    }
    std::string TypeName() const override { return "LocomotiveDepotUpgradePopupBehaviour"; }

protected:
    const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const override;
    // Without a level row the current values read 0.
    void ShowLevels(const Level* current, const Level* next) override;
    void HandBack() override;
    FirstRefresh FirstRefreshAt() const override { return FirstRefresh::AtOnce; }
    // The depot trusts the button: a disabled click does nothing, an enabled one sends.
    bool UpgradeAllowed(bool isEnabled) override { return isEnabled; }
};

} // namespace Game::Presentation::UI::Popups

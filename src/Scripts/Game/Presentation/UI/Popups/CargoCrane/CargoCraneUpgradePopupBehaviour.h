#pragma once
// "cargo_crane_upgrade": the crane's current and next level side by side (level, unload rails,
// time to unload one wagon), the upgrade for materials, the premium upgrade for gems and, while an
// upgrade runs, its countdown with the gem speed-up. A finished upgrade hands over to the routing
// of building popups at once.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

namespace CargoCraneUpgrade {
namespace T = Game::Model::Trainyard;
using Base = UI::Popup::TrainyardBuildingUpgradePopupBehaviour<
    ::Game::Presentation::Popups::CargoCraneUpgradePopupParameters, Game::Model::CargoCrane::ICargoCraneModel,
    UI::Popup::UpgradeInputs<T::CargoCraneUpgradeInput, T::CargoCraneUpgradeForGemsInput, T::CargoCraneSpeedUpUpgradeInput>>;
} // namespace CargoCraneUpgrade

class CargoCraneUpgradePopupBehaviour final
    : public Engine::Cloneable<CargoCraneUpgradePopupBehaviour, CargoCraneUpgrade::Base> {
    using Base = CargoCraneUpgrade::Base;

public:
    CargoCraneUpgradePopupBehaviour() = default;
    CargoCraneUpgradePopupBehaviour(const CargoCraneUpgradePopupBehaviour& other)
        : Cloneable(other), _railCountFromTo(other._railCountFromTo),
          _wagonsUnloadSpeedFromTo(other._wagonsUnloadSpeedFromTo), _contentFromToHolder(other._contentFromToHolder) {}

    // Set on the template; sub-components 0 and 1 hold the current and the next value.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _railCountFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonsUnloadSpeedFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentFromToHolder;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::CargoCraneUpgradePopupParameters::PopupId);
    }

    void OnWarehouseButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_railCountFromTo);
        map(_wagonsUnloadSpeedFromTo);
        map(_contentFromToHolder);
    }
    std::string TypeName() const override { return "CargoCraneUpgradePopupBehaviour"; }

protected:
    // Without a crane model the popup cannot open.
    void Init() override;
    const Game::Model::Identifiers::TrainYardBuildingId& BuildingId() const override;
    void ShowLevels(const Level* current, const Level* next) override;
    // The routing of building popups shows what comes next.
    void HandBack() override;
};

} // namespace Game::Presentation::UI::Popups

#pragma once
// "wagon_depot_upgrade": the wagon depot's twin of the warehouse upgrade popup, showing the boxcar
// capacity and the number of wagons the depot holds now and at the next level.
#include <cstdint>
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Definitions/WagonDefinitions.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/BuildingUpgradePopupBehaviour.h"

namespace Game::Model::WagonDepot {
class IWagonDepotModel;
}

namespace Game::Presentation::UI::Popups {

class WagonDepotUpgradePopupBehaviour final
    : public Engine::Cloneable<WagonDepotUpgradePopupBehaviour,
                               UI::Popup::BuildingUpgradePopupBehaviour<
                                   ::Game::Presentation::Popups::WagonDepotUpgradePopupParameters,
                                   ::Definitions::WagonDepotLevelDefinition>> {
    using Base = UI::Popup::BuildingUpgradePopupBehaviour<::Game::Presentation::Popups::WagonDepotUpgradePopupParameters,
                                                          ::Definitions::WagonDepotLevelDefinition>;

public:
    WagonDepotUpgradePopupBehaviour() = default;
    WagonDepotUpgradePopupBehaviour(const WagonDepotUpgradePopupBehaviour& other)
        : Cloneable(other), _wagonImage(other._wagonImage), _contentLayout(other._contentLayout),
          _wagonCargoFromTo(other._wagonCargoFromTo), _wagonAmountFromTo(other._wagonAmountFromTo) {}

    Engine::Ref<Engine::Image> _wagonImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _contentLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonCargoFromTo;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _wagonAmountFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override {
        return std::string(::Game::Presentation::Popups::WagonDepotUpgradePopupParameters::PopupId);
    }

    void SetupPopupData();
    void FinishUpgrade();

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_wagonImage);
        map(_contentLayout);
        map(_wagonCargoFromTo);
        map(_wagonAmountFromTo);
    }
    std::string TypeName() const override { return "WagonDepotUpgradePopupBehaviour"; }

protected:
    void Init() override;

    bool HasBuilding() const override { return _wagonDepotModel != nullptr; }
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> NextLevel() const override { return _nextLevelDefinition; }
    bool IsUpgrading() const override;
    bool CanUpgrade() const override;
    System::DateTime UpgradeFinishedAt() const override;
    // The depot trusts the button: a disabled click does nothing, an enabled one sends.
    bool UpgradeAllowed(bool isEnabled) override { return isEnabled; }
    void SendUpgrade() override;
    void SendUpgradeForGems() override;
    void SendSpeedUp() override;
    void OnUpgradeTimeReached() override { this->CloseSelf(); }

private:
    const Game::Model::WagonDepot::IWagonDepotModel* _wagonDepotModel = nullptr;
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> _levelDefinition;
    std::shared_ptr<const ::Definitions::WagonDepotLevelDefinition> _nextLevelDefinition;
    std::string _playerEraYear;
};

} // namespace Game::Presentation::UI::Popups

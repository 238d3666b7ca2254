/*
 * Declares the service building upgrade popup on top of a shared base for upgradeable buildings.
 * The base supplies the common widgets and the click hooks; this class adds the building name, the
 * aura display and the stored price. Init, material events and OnClosed share _price and
 * _subscribed, which belong to one open popup and are not copied to a clone.
 */
#pragma once
// "city_building_upgrade": upgrades a service building with city plans. Shows the level and the
// aura now and after the step, and the step's price and era year; the upgrade button follows the
// warehouse while the popup is open. Gem upgrades and speed-ups do not exist for city buildings.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/CityBuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/UpgradeableBuildingPopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class CityBuildingUpgradePopupBehaviour final
    : public Engine::Cloneable<CityBuildingUpgradePopupBehaviour,
                               UI::Popup::UpgradeableBuildingPopupBehaviour<CityBuildingUpgradePopupParameters>> {
    using Base = UI::Popup::UpgradeableBuildingPopupBehaviour<CityBuildingUpgradePopupParameters>;

public:
    CityBuildingUpgradePopupBehaviour();
    // Copies the material ids and widget references but leaves out _price and _subscribed. A clone
    // therefore starts unsubscribed and registers itself in its own Init; copying a true flag
    // would make it skip that.
    CityBuildingUpgradePopupBehaviour(const CityBuildingUpgradePopupBehaviour& other)
        : Cloneable(other), _cityBuildingCurrenciesMaterialIds(other._cityBuildingCurrenciesMaterialIds),
          _buildingName(other._buildingName), _auraFromTo(other._auraFromTo) {}

    std::vector<Game::Model::Identifiers::MaterialId> _cityBuildingCurrenciesMaterialIds;
    Engine::Ref<Engine::TextComponent> _buildingName;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _auraFromTo;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CityBuildingUpgradePopupParameters::PopupId); }

    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    // A copied Ref still names the source's widget, so each Ref field added to this class must be
    // mapped here as well as copied above.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_buildingName);
        map(_auraFromTo);
    }
    std::string TypeName() const override { return "CityBuildingUpgradePopupBehaviour"; }

protected:
    void Init() override;
    void OnClosed() override;
    void OnUpgradeClicked(bool isEnabled) override;
    // The gem and speed-up hooks are overridden to do nothing, which keeps the base's versions
    // from running.
    void OnUpgradeWithGems() override {}
    void OnSpeedUpUpgradeClicked() override {}
    void SetupPremiumUpgradeButton() override {}
    bool CanAffordGemUpgrade() const override { return false; }

private:
    void RefreshUpgradeButton();

    // Price of the next step. Null means there is nothing to buy: no building data, no stat or no
    // further level.
    std::shared_ptr<const Game::Model::ValueObjects::ItemCollectionVO> _price;
    // True between the registration in Init and the removal in OnClosed.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups

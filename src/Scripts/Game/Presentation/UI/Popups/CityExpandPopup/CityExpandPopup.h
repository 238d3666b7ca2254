/*
 * Declares the parcel purchase popup. Init resolves _parcelDefinition once, and Refresh reads it
 * on the first display and on each material change. Expand and OnUpgradeWithGems are the two ways
 * to buy, and both end by closing the popup. The definition and the subscription flag are private
 * run-time state that a clone does not inherit.
 */
#pragma once
// "city_expand": sells the next parcel for materials once its era year is reached, or for gems.
// The expand button follows the warehouse while the popup is open.
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Scripts/Game/Model/City/Definitions/CityMapDefinitions.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Popups/CityExpandPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Tooltips/PremiumUpgradeTooltipBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

class CityExpandPopup final : public Engine::Cloneable<CityExpandPopup, UI::Popup::CVPopup<CityExpandPopupParameters>> {
public:
    CityExpandPopup() = default;
    // Only widget references are copied. The clone begins with no definition and unsubscribed, and
    // its own Init fills in both.
    CityExpandPopup(const CityExpandPopup& other)
        : Cloneable(other), _parcelIdText(other._parcelIdText), _expandButton(other._expandButton),
          _requirements(other._requirements), _requirementsParent(other._requirementsParent),
          _premiumUpgradeTooltip(other._premiumUpgradeTooltip) {}

    Engine::Ref<Engine::TextComponent> _parcelIdText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _expandButton;
    // Row slots filled in order by Refresh: the price items, then the era year. Empty references
    // are skipped but still use up their index.
    std::vector<Engine::Ref<SharedWidgets::RequirementItemBehaviour>> _requirements;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _requirementsParent;
    Engine::Ref<SharedWidgets::PremiumUpgradeTooltipBehaviour> _premiumUpgradeTooltip;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return std::string(CityExpandPopupParameters::PopupId); }

    // Safe to repeat: it sets the state of each row anew instead of adding to what is shown.
    void Refresh();
    void Expand(bool isEnabled);
    void OnUpgradeWithGems();
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    // Covers each widget reference the copy constructor copies; a new one has to be added in both
    // places, or a clone would keep pointing at the source's widget.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        CVPopup::RemapReferences(map);
        map(_parcelIdText);
        map(_expandButton);
        map(_requirements);
        map(_requirementsParent);
        map(_premiumUpgradeTooltip);
    }
    std::string TypeName() const override { return "CityExpandPopup"; }

protected:
    void Init() override;
    void OnClosed() override;

private:
    bool VisitedEraYear(const Game::Model::Identifiers::EraYearId& eraYear) const;

    // Null until Init finds the parcel, and null afterwards if it does not; Refresh checks for
    // this first.
    std::shared_ptr<const ::Definitions::CityParcelDefinition> _parcelDefinition;
    // Pairs the registration in Init with the removal in OnClosed, so each happens at most once
    // per opening.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups

/*
 * Fills the popup once per opening from the building in its parameters: the definition row gives
 * the name, the stat row and the building's level give the aura texts and decide between the
 * upgrade and the maximum state. In the upgrade state the button leads to OpenUpgrade, which
 * passes the same building on to the upgrade popup. Closing raises an event for the city.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityBuildingPopup/CityBuildingPopupBehaviour.h"

#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Definitions/BuildingDefinitions.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace Actions = UI::Popup::PopupActions;
using ::Definitions::BuildingServiceDefinition;
using ::Definitions::BuildingServiceStatDefinition;
using ::Definitions::BuildingServiceStatDefinitionExtension;

namespace {

// Leaves everything unchanged when the part does not exist: index 1 needs at least two sub
// components, so with a single one the size test 1 <= 1 returns.
void SetPart(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, std::size_t index, const std::string& text) {
    if (component == nullptr || component->SubComponents.size() <= index) return;
    if (auto* target = component->SubComponents[index].Text.Get()) target->SetText(text);
}

} // namespace

void CityBuildingPopupBehaviour::Init() {
    PresentationContext* context = Context();
    const auto& building = Parameters().BuildingData;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Returning here leaves the texts, the state and the button as they were.
    if (!building || definitions == nullptr) return;
    const auto row = definitions->Find<BuildingServiceDefinition>(building->DefinitionId);
    const auto stat = definitions->Find<BuildingServiceStatDefinition>(building->StatDefinitionId);
    const std::int32_t level = building->UpgradeLevel;
    if (auto* name = _buildingName.Get()) name->SetText(row != nullptr ? Actions::Translate(context, row->NameLocaKey) : "");
    if (auto* header = _headerLayout.Get()) header->Align();
    if (stat != nullptr) {
        // Part 0 takes the aura at the current level and part 1 the highest one: a MaxAura of 40
        // gives "+40 " followed by the translated text. The layout is aligned only after both are
        // set.
        SetPart(_auraFromTo.Get(), 0,
                System::String::Format("+{0}", BuildingServiceStatDefinitionExtension::GetAura(*stat, level)));
        SetPart(_auraFromTo.Get(), 1, System::String::Format("+{0} {1}", stat->MaxAura, Actions::Translate(context, "GUI410")));
        if (auto* layout = _auraFromTo ? _auraFromTo->Layout.Get() : nullptr) layout->Align();
    }
    if (auto* info = _levelInfo.Get()) info->SetText(System::String::Format("{0}", level));
    auto* button = _upgradeButton.Get();
    // Done before the branch, so the maximum state keeps no click action from an earlier opening.
    if (button != nullptr) button->RemoveAllListeners();
    // A missing stat row counts as the maximum, which also keeps the null row from being
    // dereferenced. With a highest level of 5, a building at 5 gets the maximum state and one at 4
    // the upgrade button.
    const bool isMax = stat == nullptr || level == BuildingServiceStatDefinitionExtension::GetMaxUpgradeLevel(*stat);
    if (isMax) {
        if (auto* states = _stateManager.Get()) states->ChangeStateTo(_maxUpgradeState);
        if (button != nullptr) {
            button->ChangeStateToMaxLevel(System::String::Format("MAX LVL {0}", level));
            button->SetInteractable(false);
        }
        return;
    }
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(_defaultState);
    if (button != nullptr) {
        button->ChangeStateToUpgrade();
        button->SetInteractable(true);
        // The reference is resolved at click time, so the click does nothing once the popup is
        // gone.
        button->SetOnClickAction([self = Engine::Ref<CityBuildingPopupBehaviour>(this)](bool isEnabled) {
            CityBuildingPopupBehaviour* popup = self.Get();
            if (popup != nullptr && isEnabled) popup->OpenUpgrade();
        });
    }
}

// Does nothing without a context or popup manager. The options ask for the covered popups to be
// hidden instantly.
void CityBuildingPopupBehaviour::OpenUpgrade() {
    PresentationContext* context = Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (popups != nullptr)
        popups->Open(CityBuildingUpgradePopupParameters{Parameters().BuildingData},
                     Quarrowe::Common::Popups::PopupOptions::HideCoveredInstantly);
}

void CityBuildingPopupBehaviour::OnClosed() {
    // The base does its closing work first, so receivers of the event run after it.
    CVPopup::OnClosed();
    TriggerEvent(Game::Model::City::CityBuildingPopupClosedEvent{});
}

} // namespace Game::Presentation::UI::Popups

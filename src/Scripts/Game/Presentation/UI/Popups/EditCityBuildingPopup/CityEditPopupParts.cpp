/*
 * Free functions that write to the toggle and cost components handed to them and keep no state of
 * their own. The public ones accept a null component and skip its display; a component's text,
 * image and layout are each optional too. Each display change ends with a realignment, because new
 * text or a hidden icon changes the space the content takes.
 */
#include "Scripts/Game/Presentation/UI/Popups/EditCityBuildingPopup/CityEditPopupParts.h"

#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Presentation/City/Buildings/CityBuildingEvents.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups::CityEdit {

namespace UX = Quarrowe::Common::UxLibrary;
using City::Buildings::CityHideBuildingsEvent;
using City::Buildings::CityShowBuildingsEvent;

namespace {

void Align(UX::UXLibBasicComponent* component) {
    if (auto* layout = component->Layout.Get()) layout->Align();
}

// Expects a component that isn't null; both callers have checked. The image's whole scene object
// is switched, not just its sprite.
void ShowIcon(UX::UXLibBasicComponent* cost, bool shown) {
    if (auto* image = cost->Image.Get()) image->SceneObject()->SetActive(shown);
}

} // namespace

Quarrowe::Common::EventAggregator* BusOf(PresentationContext* context) {
    return context != nullptr ? context->Services().EventAggregator : nullptr;
}

void OnBuildingsToggle(UX::UXLibToggleButton* toggle, bool isOn, Quarrowe::Common::EventAggregator* bus) {
    if (toggle != nullptr) {
        if (auto* label = toggle->Text.Get()) label->SetText(isOn ? "Show" : "Hide");
        Align(toggle);
    }
    // A null bus updates the label alone. The popups use this on opening to reset the label
    // without raising an event.
    if (bus == nullptr) return;
    if (isOn) {
        bus->Trigger(std::make_shared<CityHideBuildingsEvent>());
    } else {
        bus->Trigger(std::make_shared<CityShowBuildingsEvent>());
    }
}

// Zero is still written as a number with its icon, unlike the free text of ShowPrice.
void ShowCost(UX::UXLibBasicComponent* cost, std::int32_t amount) {
    if (cost == nullptr) return;
    if (auto* text = cost->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));
    ShowIcon(cost, true);
    Align(cost);
}

void ShowPrice(PresentationContext* context, UX::UXLibBasicComponent* cost,
               const std::shared_ptr<const Game::Model::ValueObjects::IPrice>& price) {
    if (cost == nullptr) return;
    const auto& items = price != nullptr ? price->Items() : nullptr;
    // Only the first item counts: a price of 500 of one item and 20 of another shows 500. A null
    // price, a null list and an empty list all leave this null and end in the free text.
    const Game::Model::ValueObjects::Item* first = items != nullptr && !items->empty() ? &items->front() : nullptr;
    if (first == nullptr || Game::Model::ValueObjects::MaterialExtensions::IsFree(first->ToMaterial())) {
        if (auto* text = cost->Text.Get()) text->SetText(UI::Popup::PopupActions::Translate(context, "GUI148"));
        ShowIcon(cost, false);
    } else {
        if (auto* text = cost->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(first->Amount));
        // Without a context or assets the amount is still shown, and the icon appears with the
        // sprite it already had.
        if (auto* image = cost->Image.Get(); image != nullptr && context != nullptr && context->HasAssets()) {
            ItemVisualData visuals;
            context->Assets().LoadSprite(image, *first, visuals);
        }
        ShowIcon(cost, true);
    }
    Align(cost);
}

} // namespace Game::Presentation::UI::Popups::CityEdit

/*
 * Sells a city parcel for materials or gems. Init finds the parcel's definition, wires the expand
 * button and calls Refresh, which draws the whole state: button, requirement rows and gem tooltip.
 * Material changes run Refresh again until OnClosed unsubscribes. Both purchase paths process a
 * command and then close the popup.
 */
#include "Scripts/Game/Presentation/UI/Popups/CityExpandPopup/CityExpandPopup.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/City/Commands/CityCommands.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/City/Parcels/CityParcelBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"

namespace Game::Presentation::UI::Popups {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::MakeHandler;
using MaterialChangedEvent = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;

void CityExpandPopup::Init() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    // Stays null when the definitions or the parcel cannot be found; Refresh then only disables
    // the button.
    _parcelDefinition = definitions != nullptr
                            ? definitions->Find<::Definitions::CityParcelDefinition>(Parameters().CityParcelId.Id())
                            : nullptr;
    if (auto* text = _parcelIdText.Get())
        text->SetText(_parcelDefinition != nullptr ? Actions::Translate(context, _parcelDefinition->NameLocaKey) : "");
    if (auto* button = _expandButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<CityExpandPopup>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->Expand(isEnabled);
        });
    }
    Refresh();
    // Keeps a repeated Init from registering the handler a second time.
    if (!_subscribed) {
        RegisterEvent<MaterialChangedEvent>(MakeHandler<&CityExpandPopup::OnMaterialChanged>(this));
        _subscribed = true;
    }
}

// A missing context, game model or era model counts as not visited, so the purchase stays locked
// when the era cannot be checked.
bool CityExpandPopup::VisitedEraYear(const Game::Model::Identifiers::EraYearId& eraYear) const {
    PresentationContext* context = Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    const auto* era = models != nullptr ? models->GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
    return era != nullptr && era->VisitedEraYear(eraYear);
}

// Rebuilds everything from the definition and the current warehouse, so it can be called at any
// time after Init has set _parcelDefinition.
void CityExpandPopup::Refresh() {
    if (_parcelDefinition == nullptr) {
        if (auto* button = _expandButton.Get()) button->SetInteractable(false);
        return;
    }
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    const auto& price = _parcelDefinition->Price().Items();
    // A parcel with no price list counts as affordable, but a missing warehouse does not.
    const bool hasEnough = warehouse != nullptr && (price == nullptr || warehouse->HasEnough(*price));
    if (auto* button = _expandButton.Get())
        button->SetInteractable(VisitedEraYear(_parcelDefinition->RequiredEraYearId()) && hasEnough);

    // Rows for the price items, then the era year; the rest hidden.
    const std::size_t count = price != nullptr ? price->size() : 0;
    // With two price items and four rows, rows 0 and 1 show the items, row 2 the era year, and row
    // 3 stays hidden. The era year needs a row after the last item, so the list must be longer
    // than the price.
    for (std::size_t i = 0; i < _requirements.size(); ++i) {
        auto* row = _requirements[i].Get();
        if (row == nullptr) continue;
        // Hidden first, so rows used by an earlier refresh do not linger.
        row->SceneObject()->SetActive(false);
        if (i < count) {
            row->SceneObject()->SetActive(true);
            row->Init((*price)[i], false, false, true);
        } else if (i == count) {
            row->SceneObject()->SetActive(true);
            row->Init(_parcelDefinition->RequiredEraYearId());
        }
    }
    // Aligned after the loop, once it is settled which rows are visible.
    if (auto* layout = _requirementsParent.Get()) layout->Align();

    if (auto* tooltip = _premiumUpgradeTooltip.Get()) {
        const auto& gems = _parcelDefinition->GemPrice().Items();
        // The gem cost is the amount of the first item; a null or empty list gives 0.
        const std::int32_t amount = gems != nullptr && !gems->empty() ? gems->front().Amount : 0;
        const auto& eraYear = _parcelDefinition->GemRequiredEraYearId();
        // The gem route checks its own era year, separate from the one required for materials, and
        // does not look at the warehouse.
        tooltip->SetAvailable(VisitedEraYear(eraYear), eraYear,
                              SharedWidgets::PremiumUpgradeTooltipBehaviour::UpgradeType::Expand);
        tooltip->SetCostAmount(amount);
        tooltip->SetButton([self = Engine::Ref<CityExpandPopup>(this)] {
            if (auto* popup = self.Get()) popup->OnUpgradeWithGems();
        });
    }
}

void CityExpandPopup::OnMaterialChanged(const MaterialChangedEvent&) { Refresh(); }

// The button passes in its enabled state; a click while disabled neither buys nor closes.
void CityExpandPopup::Expand(bool isEnabled) {
    if (!isEnabled) return;
    Actions::Process(Context(), Game::Model::City::Commands::CityPurchaseParcelInput{});
    CloseSelf();
}

// Reached from the tooltip's button. It makes no check of its own before the command is processed.
void CityExpandPopup::OnUpgradeWithGems() {
    Actions::Process(Context(), Game::Model::City::Commands::CityGemPurchaseParcelInput{});
    CloseSelf();
}

void CityExpandPopup::OnClosed() {
    CVPopup::OnClosed();
    // The parcel in the city may be gone by now, so the reference is resolved before its grid is
    // hidden.
    if (auto* parcel = Parameters().CityParcelBehaviour.Get()) parcel->HideGrid();
    // Both callbacks set by this popup are removed, so the widgets no longer call into it after
    // closing.
    if (auto* button = _expandButton.Get()) button->RemoveAllListeners();
    if (auto* tooltip = _premiumUpgradeTooltip.Get()) tooltip->SetButton({});
    if (_subscribed) {
        UnregisterEvent<MaterialChangedEvent>(MakeHandler<&CityExpandPopup::OnMaterialChanged>(this));
        _subscribed = false;
    }
}

} // namespace Game::Presentation::UI::Popups

/*
 * Fills one row with a year, a free price or a material amount and keeps it in step with the game
 * state. Both Init overloads run Clear and then UnregisterHandlers, so a row can be configured
 * again without carrying over its old click listener or subscriptions. A year or a priced item
 * then subscribes to events and draws through Refresh, which the handlers call again later, while
 * a free price gets its fixed text and stops there. _priceItem and _eraYearRequirement decide the
 * kind of row, and because Clear empties both, at most one is set.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"

#include "Engine/ListenerEvent.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Localization/LocalizationProvider.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/ItemCategoryEnum.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/ValueObjects/MaterialExtensions.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/PresentationExtensions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

using ::Definitions::ItemCategoryEnum;
using Game::Model::Identifiers::MaterialId;
using Quarrowe::Common::Localization::LocalizationProvider;

namespace {
// Localization key that SetFreeLabel translates for a price that costs nothing.
constexpr const char* FreeKey = "GUI148";
// A free row borrows this id for both its icon and its debug suffix, whatever item the price
// names.
constexpr const char* MoneyId = "money";

// The debug suffix of an id; none before the player is known.
std::string DebugSuffix(const PresentationContext* context, std::string_view id) {
    // The tests run left to right and stop at the first null, so GetModel is not reached without a
    // context and a game model.
    if (context == nullptr || context->GameModel() == nullptr ||
        context->GetModel<Game::Model::Player::IPlayerModel>() == nullptr)
        return {};
    return context->AddDebugText(id, true);
}
} // namespace

// Resets the row's look, its click listener and its requirement, but leaves the event
// subscriptions alone; those go through UnregisterHandlers. It also puts _isClickable back to
// true, so a caller must store its own flag after this call, as the price Init does.
void RequirementItemBehaviour::Clear() {
    SetLabelColor(Colors::Primary);
    SetIndicatorActive(false);
    if (auto* button = _button.Get()) {
        button->SetInteractable(false);
        if (Engine::Button* engine = button->Button.Get()) engine->OnClick().RemoveAllListeners();
    }
    // Has to change together with the removal above: left true, it would make the next price Init
    // skip adding its listener.
    _clickRegistered = false;
    _priceItem.reset();
    _eraYearRequirement = {};
    _isClickable = true;
}

void RequirementItemBehaviour::Init(const Game::Model::Identifiers::EraYearId& eraYearRequirement) {
    Clear();
    _eraYearRequirement = eraYearRequirement;
    // Ends the subscriptions of an earlier Init before new ones are made, so a reused row is not
    // subscribed twice to the same event.
    UnregisterHandlers();
    if (SubscriptionEventAggregator() != nullptr) {
        RegisterEvent<&RequirementItemBehaviour::OnPlayerLeveledUp>();
        RegisterEvent<&RequirementItemBehaviour::OnDebugTextsToggled>();
        // Set only when there was an aggregator to subscribe to, so UnregisterHandlers does
        // nothing for a row that never subscribed.
        _handlersRegistered = true;
    }
    if (auto* button = _button.Get()) {
        if (Engine::Image* icon = button->Image.Get()) icon->SceneObject()->SetActive(false);
    }
    if (auto* badge = _eraBadge.Get()) {
        badge->ActivateObject();
        badge->SetBadge(eraYearRequirement);
    }
    // The year's name is written here because Refresh only deals with the colour and the indicator
    // of a year row.
    SetEraYearLabel();
    Refresh();
    if (auto* button = _button.Get()) button->SetInteractable(false);
}

void RequirementItemBehaviour::Init(const Game::Model::ValueObjects::Item& priceItem, bool isClickable,
                                    bool showWarehouseAmount, bool colorIfMissing) {
    Clear();
    _isClickable = isClickable;
    _showWarehouseAmount = showWarehouseAmount;
    _colorIfMissing = colorIfMissing;
    _priceItem = priceItem;
    UnregisterHandlers();
    PresentationContext* context = Context();
    auto* button = _button.Get();
    Engine::Image* icon = button != nullptr ? button->Image.Get() : nullptr;
    // The price is rebuilt as a Material because IsFree takes that type. A free price returns from
    // this branch before the stock subscription and before Refresh, which would write an amount
    // over the free text.
    if (Game::Model::ValueObjects::MaterialExtensions::IsFree(
            Game::Model::ValueObjects::Material(MaterialId(priceItem.Value), priceItem.Amount))) {
        SetFreeLabel();
        if (icon != nullptr && context != nullptr && context->HasAssets()) {
            ItemVisualData visual;
            context->Assets().LoadSprite(icon, Game::Model::ValueObjects::Item(MaterialId(MoneyId)), visual);
        }
        if (auto* badge = _eraBadge.Get()) badge->DeactivateObject();
        if (button != nullptr) button->SetInteractable(false);
        return;
    }
    if (SubscriptionEventAggregator() != nullptr) {
        RegisterEvent<&RequirementItemBehaviour::OnMaterialChanged>();
        RegisterEvent<&RequirementItemBehaviour::OnDebugTextsToggled>();
        _handlersRegistered = true;
    }
    if (icon != nullptr) {
        if (context != nullptr && context->HasAssets()) {
            ItemVisualData visual;
            context->Assets().LoadSprite(icon, priceItem, visual);
        }
        // The year overload hides the icon, so a row reused from a year has to show it again.
        icon->SceneObject()->SetActive(true);
    }
    if (auto* badge = _eraBadge.Get()) badge->DeactivateObject();
    Refresh();
    // Only a material price gets the click listener, because OnClick reads the price value as a
    // material id. Other categories stay inert even when isClickable is true.
    if (isClickable && priceItem.Id == ItemCategoryEnum::material) {
        Engine::Button* engine = button != nullptr ? button->Button.Get() : nullptr;
        // Clear has just removed the old listeners and reset the flag, so repeated Init calls
        // leave one listener and a tap opens the source once.
        if (engine != nullptr && !_clickRegistered) {
            engine->OnClick().AddListener(Engine::ListenerEvent<>::Listener::Bind<&RequirementItemBehaviour::OnClick>(this));
            _clickRegistered = true;
        }
    } else if (button != nullptr) {
        button->SetInteractable(false);
    }
}

void RequirementItemBehaviour::Refresh() {
    PresentationContext* context = Context();
    const PresentationServices* services = context != nullptr ? &context->Services() : nullptr;
    // Skipped for a price row, whose year Clear has emptied. A year already visited falls through
    // to the material test below and ends there, as a year row has no price.
    if (_eraYearRequirement.HasValue()) {
        const auto* eras = services != nullptr ? services->EraModel : nullptr;
        // A year the definitions do not know cannot be compared: it stays uncoloured.
        const bool known = services != nullptr && services->Definitions != nullptr &&
                           services->Definitions->Find<::Definitions::EraYearDefinition>(_eraYearRequirement.Id()) != nullptr;
        if (eras != nullptr && known && !eras->VisitedEraYear(_eraYearRequirement)) {
            SetLabelColor(Colors::Warning);
            return;
        }
    }
    if (!IsMaterialPrice()) {
        SetIndicatorActive(false);
        return;
    }
    const Game::Model::ValueObjects::Item& price = *_priceItem;
    const std::string required = ::Utils::NumberExtensions::ToCV3Format(price.Amount);
    // With a price of 50 and a stock of 20, and assuming the formatter leaves 50 as it is, the
    // text reads 20/50 when the stock is shown and 50 otherwise. Just the required part sits
    // inside the highlight tags, so the stock keeps the label's own colour.
    std::string text = _showWarehouseAmount
                           ? System::String::Format("{0}/<highlight>{1}</highlight>", CurrentWarehousePriceItemAmount(), required)
                           : "<highlight>" + required + "</highlight>";
    text += DebugSuffix(context, price.Value);
    Engine::Color highlight = Colors::Primary;
    // No warehouse yet (before the game model is up): nothing is held.
    const auto* model = services != nullptr && services->WarehouseModel != nullptr ? services->GameModel : nullptr;
    const bool hasEnough = model != nullptr && Game::Model::GameModelExtensions::HasEnoughMaterials(*model, price);
    // The warning colour and the tap indicator depend on separate flags: a row can mark a shortage
    // without being clickable, or offer the tap without changing colour.
    if (!hasEnough) {
        if (_colorIfMissing) highlight = Colors::Warning;
        if (_isClickable) {
            ::Definitions::GameDefinitions* definitions = services != nullptr ? services->Definitions : nullptr;
            const auto material =
                definitions != nullptr ? definitions->Find<::Definitions::MaterialDefinition>(price.Value) : nullptr;
            if (material != nullptr) {
                const auto action = material->PopupAction();
                // The indicator shows for the two popup actions that lead to a source; with
                // another action it is switched off.
                SetIndicatorActive(action == ::Definitions::MaterialPopupAction::material_popup ||
                                   action == ::Definitions::MaterialPopupAction::market);
            }
        }
    }
    // The colour is put into the text itself, unlike SetLabelColor, which tints the whole label.
    SetLabel(Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(text, highlight));
}

// Drops the button's listeners and the event subscriptions but keeps the requirement, so the row
// still shows its last state. OnDestroy relies on it, since the click listener is bound to this
// object.
void RequirementItemBehaviour::RemoveListeners() {
    if (auto* button = _button.Get()) {
        button->RemoveAllListeners();
        if (Engine::Button* engine = button->Button.Get()) engine->OnClick().RemoveAllListeners();
    }
    _clickRegistered = false;
    UnregisterHandlers();
}

// Also 0 while there is no context, warehouse or game model. The category is not checked here;
// Refresh calls it after IsMaterialPrice has passed.
std::int32_t RequirementItemBehaviour::CurrentWarehousePriceItemAmount() const {
    if (!_priceItem) return 0;
    PresentationContext* context = Context();
    const auto* model = context != nullptr && context->Services().WarehouseModel != nullptr ? context->Services().GameModel
                                                                                          : nullptr;
    if (model == nullptr) return 0;
    return Game::Model::GameModelExtensions::GetMaterialAmount(*model, MaterialId(_priceItem->Value));
}

void RequirementItemBehaviour::OnClick() {
    // Also guards the access to _priceItem below, which would be undefined behaviour on an empty
    // optional.
    if (!IsMaterialPrice()) return;
    if (PresentationContext* context = Context())
        PresentationExtensions::OnMaterialClicked(context->Services(), MaterialId(_priceItem->Value), false);
}

// Rewrites the label by the kind of row, because Refresh writes neither the year's name nor the
// free text.
void RequirementItemBehaviour::OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent&) {
    if (!_priceItem) {
        SetEraYearLabel();
    } else if (Game::Model::ValueObjects::MaterialExtensions::IsFree(
                   Game::Model::ValueObjects::Material(MaterialId(_priceItem->Value), _priceItem->Amount))) {
        SetFreeLabel();
    } else {
        Refresh();
    }
}

// Drops all three handlers whichever Init ran: a year row subscribes to levels and debug texts, a
// price row to stock and debug texts, and the flag does not record which.
void RequirementItemBehaviour::UnregisterHandlers() {
    if (!_handlersRegistered) return;
    _handlersRegistered = false;
    UnregisterEvent<&RequirementItemBehaviour::OnMaterialChanged>();
    UnregisterEvent<&RequirementItemBehaviour::OnPlayerLeveledUp>();
    UnregisterEvent<&RequirementItemBehaviour::OnDebugTextsToggled>();
}

void RequirementItemBehaviour::SetEraYearLabel() {
    PresentationContext* context = Context();
    ::Definitions::GameDefinitions* definitions = context != nullptr ? context->Definitions() : nullptr;
    // Leaves the present text as it is when there is nothing to look up.
    if (definitions == nullptr || !_eraYearRequirement.HasValue()) return;
    const auto eraYear = definitions->Find<::Definitions::EraYearDefinition>(_eraYearRequirement.Id());
    // A year missing from the definitions shows its raw id instead of a translated name.
    const std::string name = eraYear != nullptr ? LocalizationProvider::Translate(eraYear->NameLocaKey) : _eraYearRequirement.Id();
    SetLabel(name + DebugSuffix(context, _eraYearRequirement.Id()));
}

void RequirementItemBehaviour::SetFreeLabel() {
    PresentationContext* context = Context();
    SetLabel(LocalizationProvider::Translate(FreeKey) + DebugSuffix(context, MoneyId));
}

void RequirementItemBehaviour::SetLabel(const std::string& text) {
    auto* button = _button.Get();
    if (Engine::TextComponent* label = button != nullptr ? button->Text.Get() : nullptr) label->SetText(text);
}

void RequirementItemBehaviour::SetLabelColor(const Engine::Color& color) {
    auto* button = _button.Get();
    if (Engine::TextComponent* label = button != nullptr ? button->Text.Get() : nullptr) label->SetColor(color);
}

void RequirementItemBehaviour::SetIndicatorActive(bool active) {
    auto* button = _button.Get();
    // Without this test, index 0 would read past the end of an empty list.
    if (button == nullptr || button->SubComponents.empty()) return;
    if (Engine::UIRect* indicator = button->SubComponents[0].MainHolder.Get()) indicator->SceneObject()->SetActive(active);
}

bool RequirementItemBehaviour::IsMaterialPrice() const {
    // False for an empty price too, so callers may dereference _priceItem once this holds.
    return _priceItem.has_value() && _priceItem->Id == ItemCategoryEnum::material;
}

} // namespace Game::Presentation::SharedWidgets

/*
 * Fills and drives one recipe tile. The long Init stores the ids, looks up the level and product
 * definitions, decides whether the recipe is usable now, and then sets the visual state, dragging,
 * button and greyscale from that one decision. OnClicked later branches on the stored _state: a
 * usable tile passes its recipe id to the popup, a locked one shows a floating text. Highlighting
 * is separate, since a tap does not call Select. The event subscription follows the tile's life:
 * the long Init opens it, and the empty Init and OnDestroy close it.
 */
#include "Scripts/Game/Presentation/UI/Popups/Factory/FactoryResourceBehaviour.h"

#include <vector>

#include "Engine/Material.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/MaterialAvailability/MaterialAvailabilityModel.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/SharedMaterialManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Actions = UI::Popup::PopupActions;
using Quarrowe::Common::MakeHandler;
using DebugToggled = Game::Model::Player::PlayerEvents::DebugTextsToggledEvent;

void SetShown(const Engine::Ref<Engine::UIRect>& rect, bool shown) {
    if (auto* holder = rect.Get()) holder->SceneObject()->SetActive(shown);
}

} // namespace

// _state is set even when there is no state manager, because OnClicked relies on it and not on the
// visual state. The manager is asked to change only when the named state is not already current.
void FactoryResourceBehaviour::ChangeState(TileState state, const std::string& name) {
    _state = state;
    if (auto* states = _stateManager.Get(); states != nullptr && !states->IsStateCurrent(name)) states->ChangeStateTo(name);
}

// The material name stays empty when greyscale is off, and also when the context, the shared
// materials or the grey material is missing. SetMaterial is called in all these cases, so a tile
// reused after being locked loses its grey material.
void FactoryResourceBehaviour::SetGrayscale(bool grayscale) {
    auto* image = _image.Get();
    if (image == nullptr) return;
    std::string material;
    PresentationContext* context = Context();
    if (grayscale && context != nullptr) {
        if (auto* shared = context->SharedMaterials()) {
            if (const auto gray = shared->GrayscaleUIMaterial()) material = gray->Name();
        }
    }
    image->SetMaterial(material);
}

// Clears the recipe id as well as the visuals. A click action set by an earlier recipe stays on
// the button, and OnClicked ignores it because the id no longer has a value.
void FactoryResourceBehaviour::Init() {
    _popup = nullptr;
    _factoryRecipeId = {};
    _factoryLevelId = {};
    _unlockLevel = nullptr;
    _productAmount = 0;
    ChangeState(TileState::Empty, _emptyState);
    if (auto* draggable = _draggable.Get()) draggable->IsEnabled = false;
    if (auto* button = _button.Get()) button->SetInteractable(false);
    SetGrayscale(false);
    Subscribe(false);
    Deselect();
}

void FactoryResourceBehaviour::Init(IFactoryPopupBehaviour* popup, const Game::Model::Identifiers::FactoryId& factoryId,
                                    const ::Definitions::FactoryRecipeDefinition& recipe,
                                    const Game::Model::Identifiers::FactoryLevelId& factoryLevelId) {
    _popup = popup;
    _factoryId = factoryId;
    _factoryRecipeId = recipe.Id();
    _factoryLevelId = factoryLevelId;
    PresentationContext* context = Context();
    // Without a context only the ids and the popup are stored; the visuals, the click action and
    // the subscription keep their earlier state.
    if (context == nullptr) return;
    const auto& services = context->Services();
    auto* definitions = services.Definitions;
    _unlockLevel = definitions != nullptr && definitions->Has<::Definitions::FactoryLevelDefinition>(factoryLevelId.Id())
                       ? definitions->Get<::Definitions::FactoryLevelDefinition>(factoryLevelId.Id())
                       : nullptr;
    const std::string product = ::Definitions::FactoryRecipeDefinitionExtensions::GetProductName(recipe);
    _productAmount = recipe.Product() && !recipe.Product()->empty() ? recipe.Product()->front().Amount : 0;
    if (_image && context->HasAssets() && definitions != nullptr && definitions->Has<::Definitions::MaterialDefinition>(product))
        context->Assets().LoadSprite(_image.Get(), definitions->Get<::Definitions::MaterialDefinition>(product)->PreviewSpriteId(),
                                     false);
    // Scaling works on a copy, so _productAmount keeps the recipe's own amount. The price list is
    // an empty placeholder for the call's third argument, as only the amount is wanted here.
    std::int32_t amount = _productAmount;
    if (services.FactoryModel != nullptr) {
        std::vector<Game::Model::ValueObjects::Item> noPrice;
        services.FactoryModel->ApplyEventFactoryScalingCoef(factoryId, amount, noPrice);
    }
    if (auto* text = _amountText.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(amount));

    const auto factory = services.FactoryModel != nullptr ? services.FactoryModel->GetFactory(factoryId) : std::nullopt;
    const auto* models = services.GameModel;
    const auto* availability =
        models != nullptr ? models->GetReadOnly<Game::Model::MaterialAvailability::IMaterialAvailabilityModel>() : nullptr;
    // Two levels are in play: usability is tested against the factory's current level, while
    // factoryLevelId only supplies the level named in the lock message. A missing factory or
    // availability model counts as locked.
    const bool usable = factory && recipe.CanBeMadeInFactoryLevel(factory->LevelDefinitionId) && availability != nullptr &&
                        availability->IsMaterialUnlocked(Game::Model::Identifiers::MaterialId(product));
    ChangeState(usable ? TileState::Default : TileState::Lock, usable ? _defaultState : _lockState);
    if (auto* draggable = _draggable.Get()) draggable->IsEnabled = usable;
    if (auto* button = _button.Get()) {
        button->SetInteractable(usable);
        // The action holds a Ref and resolves it at each click, so a tap does nothing once the Ref
        // no longer yields a tile.
        button->SetOnClickAction([self = Engine::Ref<FactoryResourceBehaviour>(this)](bool isEnabled) {
            if (auto* tile = self.Get()) tile->OnClicked(isEnabled);
        });
    }
    SetGrayscale(!usable);
    Subscribe(true);
    // Deselect shows or hides the picture by whether it has a sprite, so it has to follow the
    // LoadSprite call above.
    Deselect();
}

// A tap reaches the tile whatever the button's state: a locked tile explains itself.
void FactoryResourceBehaviour::OnClicked(bool) {
    if (!_factoryRecipeId.HasValue()) return;
    PresentationContext* context = Context();
    if (_state == TileState::Default) {
        if (_popup != nullptr) _popup->SelectRecipe(_factoryRecipeId);
        return;
    }
    if (_state != TileState::Lock || context == nullptr || context->Services().Notifications == nullptr) return;
    // A level whose definition was not found is reported as 0.
    const std::int32_t level = _unlockLevel != nullptr ? _unlockLevel->Level : 0;
    context->Services().Notifications->ShowFloatingText(
        System::String::Format(Actions::Translate(context, "GUI477"), level), 2.0F);
}

void FactoryResourceBehaviour::Select() {
    _isSelected = true;
    SetShown(_background, false);
    SetShown(_selectedBackground, true);
    _animations.PlayGlobal(SelectEvent);
}

void FactoryResourceBehaviour::Deselect() {
    _isSelected = false;
    SetShown(_selectedBackground, false);
    SetShown(_background, true);
    // A recipe without a product has no picture to show.
    if (auto* image = _image.Get()) image->SceneObject()->SetActive(image->Sprite() != nullptr);
}

// The event's content is not read; AddDebugText supplies whatever is appended to the amount.
void FactoryResourceBehaviour::OnDebugTextsToggled(const DebugToggled&) {
    PresentationContext* context = Context();
    auto* text = _amountText.Get();
    if (context == nullptr || text == nullptr || !_factoryRecipeId.HasValue()) return;
    const std::string amount = ::Utils::NumberExtensions::ToCV3Format(_productAmount);
    text->SetText(amount + context->AddDebugText(_factoryRecipeId.Id(), false));
}

// Calling this twice with the same value does nothing, so repeated Init calls register one
// handler. The flag changes only when the context and aggregator exist, so an attempt made too
// early can be repeated. Both branches must build the handler from the same method and object for
// the removal to match.
void FactoryResourceBehaviour::Subscribe(bool subscribe) {
    if (subscribe == _subscribed || Context() == nullptr || Context()->EventAggregator() == nullptr) return;
    _subscribed = subscribe;
    if (subscribe) {
        RegisterEvent<DebugToggled>(MakeHandler<&FactoryResourceBehaviour::OnDebugTextsToggled>(this));
    } else {
        UnregisterEvent<DebugToggled>(MakeHandler<&FactoryResourceBehaviour::OnDebugTextsToggled>(this));
    }
}

void FactoryResourceBehaviour::OnDestroy() {
    if (auto* button = _button.Get()) button->RemoveAllListeners();
    Subscribe(false);
}

} // namespace Game::Presentation::UI::Popups

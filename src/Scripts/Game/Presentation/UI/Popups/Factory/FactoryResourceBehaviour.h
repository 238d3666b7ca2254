/*
 * Declares the tile as a cloneable component whose members fall into two groups. The public
 * references and state names are set up on a template and carried over by the copy constructor.
 * The private members describe the recipe being shown and are filled by one of the two Init
 * methods, so a fresh copy has to be initialised before it shows anything. State, IsSelected and
 * FactoryRecipeId let the owner of the tiles read the result.
 */
#pragma once
// One recipe tile of the factory screen's palette: the product's picture and its (event-scaled)
// amount. A usable tile can be tapped to select its recipe and dragged onto the production area;
// a locked one tells at which level it unlocks; an empty one does nothing.
#include <memory>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/DragAndDrop/UXLibDraggable.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/Factory/IFactoryPopupBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FactoryResourceBehaviour final
    : public Engine::Cloneable<FactoryResourceBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Empty is the state of a tile without a recipe, and taps on it are ignored. Default and Lock
    // are chosen in Init and are not re-evaluated until the next Init.
    enum class TileState { Empty, Default, Lock };
    static constexpr const char* SelectEvent = "OnSelectFactoryResource";

    FactoryResourceBehaviour() = default;
    // The private members are left out on purpose and take their defaults. Copying _subscribed in
    // particular would make the clone believe it was registered, and its own Subscribe(true) would
    // then do nothing.
    FactoryResourceBehaviour(const FactoryResourceBehaviour& other)
        : Cloneable(other), _image(other._image), _amountText(other._amountText), _button(other._button),
          _draggable(other._draggable), _stateManager(other._stateManager), _background(other._background),
          _selectedBackground(other._selectedBackground), _animations(other._animations),
          _defaultState(other._defaultState), _lockState(other._lockState), _emptyState(other._emptyState) {}

    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::TextComponent> _amountText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _button;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibDraggable> _draggable;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Engine::UIRect> _background;
    Engine::Ref<Engine::UIRect> _selectedBackground;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;
    // These names must match states known to the state manager; TileState is what the code itself
    // branches on.
    std::string _defaultState = "Default";
    std::string _lockState = "Lock";
    std::string _emptyState = "Empty";

    // The tile of a recipe shown for a level of the factory.
    void Init(IFactoryPopupBehaviour* popup, const Game::Model::Identifiers::FactoryId& factoryId,
              const ::Definitions::FactoryRecipeDefinition& recipe,
              const Game::Model::Identifiers::FactoryLevelId& factoryLevelId);
    // An empty tile.
    void Init();
    void Select();
    // Also decides whether the product picture is visible, which is why both Init methods end with
    // it.
    void Deselect();
    void OnClicked(bool isEnabled);

    const Game::Model::Identifiers::FactoryRecipeId& FactoryRecipeId() const noexcept { return _factoryRecipeId; }
    TileState State() const noexcept { return _state; }
    bool IsSelected() const noexcept { return _isSelected; }

    // A new Ref member has to be added here and in the copy constructor, or a clone would keep
    // pointing at the template's object or at nothing.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_image);
        map(_amountText);
        map(_button);
        map(_draggable);
        map(_stateManager);
        map(_background);
        map(_selectedBackground);
        _animations.RemapReferences(map);
    }
    std::string TypeName() const override { return "FactoryResourceBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void ChangeState(TileState state, const std::string& name);
    void SetGrayscale(bool grayscale);
    void OnDebugTextsToggled(const Game::Model::Player::PlayerEvents::DebugTextsToggledEvent& evt);
    void Subscribe(bool subscribe);

    // Not owned; it must outlive the tile's use of it or be cleared by the empty Init.
    IFactoryPopupBehaviour* _popup = nullptr;
    Game::Model::Identifiers::FactoryId _factoryId;
    Game::Model::Identifiers::FactoryRecipeId _factoryRecipeId;
    Game::Model::Identifiers::FactoryLevelId _factoryLevelId;
    // Null when the level has no definition.
    std::shared_ptr<const ::Definitions::FactoryLevelDefinition> _unlockLevel;
    // The amount before event scaling, or 0 for a recipe without a product.
    std::int32_t _productAmount = 0;
    TileState _state = TileState::Empty;
    bool _isSelected = false;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups

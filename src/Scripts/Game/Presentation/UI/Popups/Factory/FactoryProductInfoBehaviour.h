/*
 * Declares the details panel as a cloneable component whose widget references come from a
 * template, while the shown ids and the subscription belong to each instance. Init chooses what to
 * show, Refresh repeats the drawing, and the enable and disable hooks bound the time in which
 * stock changes are followed.
 */
#pragma once
// The factory screen's details of the selected recipe: name, duration, the product held in the
// warehouse, its picture and one requirement row per (event-scaled) price item. It follows every
// stock change while it lives.
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FactoryProductInfoBehaviour final
    : public Engine::Cloneable<FactoryProductInfoBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // Names of the animation events: the first two are played by Refresh, the last by OnDisable.
    static constexpr const char* SelectRecipeEvent = "OnSelectRecipe";
    static constexpr const char* DeselectRecipeEvent = "OnDeselectRecipe";
    static constexpr const char* ResetInfoBackgroundEvent = "OnResetInfoBackground";

    FactoryProductInfoBehaviour() = default;
    // Leaves out both ids and the subscription flag. A copied flag would make the clone's OnEnable
    // return early, and it would never register its own handler.
    FactoryProductInfoBehaviour(const FactoryProductInfoBehaviour& other)
        : Cloneable(other), _nameText(other._nameText), _durationText(other._durationText),
          _warehouseAmountText(other._warehouseAmountText), _productImage(other._productImage),
          _requirements(other._requirements), _requirementsLayout(other._requirementsLayout),
          _animations(other._animations) {}

    Engine::Ref<Engine::TextComponent> _nameText;
    Engine::Ref<Engine::TextComponent> _durationText;
    Engine::Ref<Engine::TextComponent> _warehouseAmountText;
    Engine::Ref<Engine::Image> _productImage;
    // A fixed set of rows, so its size limits how many price items can be shown.
    std::vector<Engine::Ref<SharedWidgets::RequirementItemBehaviour>> _requirements;
    Engine::Ref<Quarrowe::Common::UxLibrary::BaseUXLibLayout> _requirementsLayout;
    Quarrowe::Common::UxLibrary::UXLibAnimations _animations;

    // An empty id shows nothing. The factory scales the price and amounts for its event.
    void Init(const Game::Model::Identifiers::FactoryId& factoryId,
              const Game::Model::Identifiers::FactoryRecipeId& factoryRecipeId);
    // Safe to call before Init: the recipe id is then empty and the panel shows its deselected
    // state.
    void Refresh();

    const Game::Model::Identifiers::FactoryRecipeId& FactoryRecipeId() const noexcept { return _factoryRecipeId; }

    // Must cover the same references as the copy constructor, so that a clone points to its own
    // widgets.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_nameText);
        map(_durationText);
        map(_warehouseAmountText);
        map(_productImage);
        map(_requirements);
        map(_requirementsLayout);
        _animations.RemapReferences(map);
    }
    std::string TypeName() const override { return "FactoryProductInfoBehaviour"; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    // Kept for the price scaling, which depends on the factory and not just on the recipe.
    Game::Model::Identifiers::FactoryId _factoryId;
    Game::Model::Identifiers::FactoryRecipeId _factoryRecipeId;
    // True only between a successful registration in OnEnable and the next OnDisable.
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::Popups

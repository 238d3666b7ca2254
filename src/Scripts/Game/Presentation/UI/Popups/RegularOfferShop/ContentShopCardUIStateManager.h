#pragma once
// The named looks of a vehicle shop card. Unlike the kit's managers, a change to the state that is
// already current enters it again (its Exit, then its Enter), so a refresh re-applies the look; a
// name no state has, or an empty one, changes nothing. Entering a state tints the card's picture
// with the state's colour and material and shows the state's elements; leaving hides them.
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Color.h"
#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UIStateManagerOf.h"
#include "Quarrowe.Common.Utils/UIStates/BaseUIState.h"

namespace Game::Presentation::UI::Popups {

class ContentShopCardUIState final : public Quarrowe::Common::UxLibrary::BaseUIState {
public:
    ContentShopCardUIState() = default;
    ContentShopCardUIState(std::string name, Engine::Ref<Engine::Image> itemImage, Engine::Color itemColor,
                           std::string itemMaterial, std::vector<Engine::Ref<Engine::UIRect>> uiRectObjects)
        : _name(std::move(name)), _itemImage(std::move(itemImage)), _itemColor(itemColor),
          _itemMaterial(std::move(itemMaterial)), _uiRectObjects(std::move(uiRectObjects)) {}

    const std::string& Name() const override { return _name; }
    void Enter() override;
    void Exit() override;

    void RemapReferences(const Engine::ReferenceMap& map) {
        map(_itemImage);
        map(_uiRectObjects);
    }

private:
    std::string _name;
    Engine::Ref<Engine::Image> _itemImage;
    Engine::Color _itemColor{1.0F, 1.0F, 1.0F, 1.0F};
    // The render material's name; empty is the default UI material.
    std::string _itemMaterial;
    std::vector<Engine::Ref<Engine::UIRect>> _uiRectObjects;
};

class ContentShopCardUIStateManager final
    : public Engine::Cloneable<ContentShopCardUIStateManager,
                               Quarrowe::Common::UxLibrary::UIStateManagerOf<ContentShopCardUIState>> {
public:
    ContentShopCardUIStateManager() = default;
    ContentShopCardUIStateManager(const ContentShopCardUIStateManager&) = default;

    void ChangeStateTo(const std::string& newStateName) override;

    std::string TypeName() const override { return "ContentShopCardUIStateManager"; }
};

} // namespace Game::Presentation::UI::Popups

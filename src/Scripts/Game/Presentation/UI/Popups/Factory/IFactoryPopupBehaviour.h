#pragma once
#include "Scripts/Game/Model/Identifiers/Identifiers.h"

namespace Game::Presentation::UI::Popups {

// What a recipe tile asks of the factory screen.
class IFactoryPopupBehaviour {
public:
    virtual ~IFactoryPopupBehaviour() = default;
    // An empty id selects nothing.
    virtual void SelectRecipe(const Game::Model::Identifiers::FactoryRecipeId& factoryRecipeId) = 0;
};

} // namespace Game::Presentation::UI::Popups

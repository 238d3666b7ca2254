#pragma once
// Visual data of reward items and a row of images filled with a reward's icons.
#include <vector>

#include "Engine/UI/Image.h"
#include "Scripts/Game/Model/ValueObjects/IReward.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"

namespace Game::Presentation {

class PresentationContext;

struct ItemExtensions {
    ItemExtensions() = delete;

    // The item presenter's visual data over the context's services.
    static ItemVisualData GetVisuals(const Game::Model::ValueObjects::Item& item, PresentationContext& context);
    static bool HasPopulation(const Game::Model::ValueObjects::Item& item, const PresentationContext& context) {
        (void)item;
        (void)context;
        return false;
    }
    // Image i shows item i: hidden when the reward is empty or has no item i, left as it is for a
    // material unless includeMaterials (the material keeps its slot), shown with the item's icon
    // otherwise. A null image throws NullReferenceException when reached.
    static void SetRewardVisuals(const std::vector<Engine::Image*>& images,
                                 const Game::Model::ValueObjects::IReward& reward, bool includeMaterials,
                                 const PresentationContext& context);
};

} // namespace Game::Presentation

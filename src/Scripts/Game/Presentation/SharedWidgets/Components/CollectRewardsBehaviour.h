#pragma once
// The reward panel of the claim popups: the items it shows (scaled by the warehouse when asked),
// whether it scrolls, its shine and the collect animation, which flies every material of the shown
// items from the panel to the HUD. Headless: the shown items are kept for whoever reads them; no
// tiles are drawn.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/ValueObjects/ItemCollectionVO.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class CollectRewardsBehaviour
    : public Engine::Cloneable<CollectRewardsBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    CollectRewardsBehaviour() = default;
    CollectRewardsBehaviour(const CollectRewardsBehaviour&) = default;

    // Shows the items; with scale they are scaled by the warehouse as a reward (isSpecialOfferPack
    // as the pack rule) when the warehouse model is there. An absent collection shows nothing.
    void SetAndShow(const Game::Model::ValueObjects::ItemCollectionVO& items, bool isSpecialOfferPack, bool scale);
    void SetScrollViaCondition(bool scroll);
    void ShowShineEffects();
    // Flies each shown material to the HUD; nothing more once collected until the next SetAndShow.
    void Collect();
    // Back to empty: no items, no scroll, no shine.
    void CleanUp();

    const std::vector<Game::Model::ValueObjects::Item>& ShownItems() const noexcept { return _shownItems; }
    bool IsScrolling() const noexcept { return _isScrolling; }
    bool IsShineShown() const noexcept { return _isShineShown; }
    bool IsCollected() const noexcept { return _isCollected; }

    std::string TypeName() const override { return "CollectRewardsBehaviour"; }

private:
    std::vector<Game::Model::ValueObjects::Item> _shownItems;
    bool _isScrolling = false;
    bool _isShineShown = false;
    bool _isCollected = false;
};

} // namespace Game::Presentation::SharedWidgets

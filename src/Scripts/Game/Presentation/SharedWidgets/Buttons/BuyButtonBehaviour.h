#pragma once
// A game button whose state, look and click outcome a pluggable strategy decides. While the
// strategy decides on a click, further clicks are ignored. A tap on a disabled buy button never
// reaches the strategy. The strategy is owned: disposed by Clear, by a new Init and when the
// component is destroyed; an answer that arrives after that is ignored.
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphController.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/ButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/Strategies/BuyButtonStrategy.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CountdownBehaviour.h"
#include "System/DateTime.h"

namespace Game::Presentation::SharedWidgets {

class BuyButtonBehaviour final : public Engine::Cloneable<BuyButtonBehaviour, ButtonBehaviour> {
public:
    BuyButtonBehaviour() = default;
    // A copy has no strategy and no lock.
    BuyButtonBehaviour(const BuyButtonBehaviour& other)
        : Cloneable(other), _countdown(other._countdown), _videoSprite(other._videoSprite),
          _videoGraph(other._videoGraph) {}

    // Set on the template.
    Engine::Ref<CountdownBehaviour> _countdown;
    SpritePtr _videoSprite;
    Engine::Ref<Engine::UIGraph::GraphController> _videoGraph;

    const SpritePtr& VideoSprite() const noexcept { return _videoSprite; }
    Engine::UIGraph::GraphController* VideoGraph() const noexcept { return _videoGraph.Get(); }
    BuyButtonStrategy* Strategy() const noexcept { return _strategy.get(); }
    bool IsLockedByStrategy() const noexcept { return _isLockedByStrategy; }

    // The plain Init (which disposes an earlier strategy), then the strategy's Init.
    BuyButtonBehaviour& Init(std::shared_ptr<BuyButtonStrategy> strategy, Action enabledAction, Action disabledAction);
    using ButtonBehaviour::Init;
    BuyButtonBehaviour& Init(Action enabledAction, Action disabledAction) override;
    void Clear() override;

    using ButtonBehaviour::SetContent;
    // The icon with no text, and a countdown to availableFrom that shows "0s" once it is over.
    void SetContent(System::DateTime availableFrom, const SpritePtr& icon);
    void SetContent(const std::string& text, const std::string& spriteId) override;
    void SetContent(const std::string& text, const SpritePtr& icon) override;

    void OnClick() override;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        ButtonBehaviour::RemapReferences(map);
        map(_countdown);
        map(_videoGraph);
    }
    std::string TypeName() const override { return "BuyButtonBehaviour"; }

protected:
    void OnDestroy() override;

private:
    // A strategy's answer to the click of one strategy generation.
    void OnStrategyClick(bool success, unsigned generation);
    void OnForcedStrategyClick(bool success, unsigned generation);
    void HideCountdown();
    void DisposeStrategy();

    std::shared_ptr<BuyButtonStrategy> _strategy;
    bool _isLockedByStrategy = false;
    // Counts the strategies this button has held, so a disposed one's late answer is recognised.
    unsigned _strategyGeneration = 0;
};

} // namespace Game::Presentation::SharedWidgets

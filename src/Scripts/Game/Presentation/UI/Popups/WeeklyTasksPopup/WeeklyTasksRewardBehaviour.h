#pragma once
// One milestone of the weekly task on the progress bar: its reward's icon and one of six states
// (unavailable, claimable or claimed, each with a highlight when the reward holds vehicles). The
// claimable card claims; an unavailable card with vehicles shows them in the depot and reopens the
// tasks popup when the depot is left.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/WeeklyTask/Definitions/WeeklyTaskDefinitions.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::UI::Popups {

class WeeklyTasksRewardBehaviour final
    : public Engine::Cloneable<WeeklyTasksRewardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* _unavailableState = "Unavailable";
    static constexpr const char* _unavailableWithHighlightState = "UnavailableWithHighlight";
    static constexpr const char* _claimableState = "Claimable";
    static constexpr const char* _claimableWithHighlightState = "ClaimableWithHighlight";
    static constexpr const char* _claimedState = "Claimed";
    static constexpr const char* _claimedWithHighlightState = "ClaimedWithHighlight";

    WeeklyTasksRewardBehaviour() = default;
    WeeklyTasksRewardBehaviour(const WeeklyTasksRewardBehaviour& other)
        : Cloneable(other), _mainUIRect(other._mainUIRect), _claimButton(other._claimButton),
          _rewardImageText(other._rewardImageText), _materialItemComponent(other._materialItemComponent),
          _checkMarkImageTransform(other._checkMarkImageTransform), _stateManager(other._stateManager) {}

    Engine::Ref<Engine::UIRect> _mainUIRect;
    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardImageText;
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;
    Engine::Ref<Engine::Transform> _checkMarkImageTransform;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    Engine::UIRect* MainUIRect() const { return _mainUIRect.Get(); }
    // Fills the card; checkMark gets the check mark's transform. Returns claimed.
    bool Init(std::shared_ptr<const ::Definitions::WeeklyTaskMilestone> milestone, bool claimed, bool claimable,
              std::function<void(bool)> claimCallback, Engine::Transform*& checkMark);
    void OnClaimClicked();
    // The vehicles of the reward, for the depot's showcase; empty without vehicles.
    const std::vector<Game::Presentation::Popups::LocomotiveDetailData>& Showcase() const noexcept { return _showcase; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_mainUIRect);
        map(_claimButton);
        map(_rewardImageText);
        map(_materialItemComponent);
        map(_checkMarkImageTransform);
        map(_stateManager);
    }
    std::string TypeName() const override { return "WeeklyTasksRewardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void ShowIcon(const Game::Model::ValueObjects::Item& item);
    void BuildShowcase();
    void OpenShowcase();
    void ChangeState(const char* state);

    std::shared_ptr<const ::Definitions::WeeklyTaskMilestone> _milestoneDefinition;
    std::function<void(bool)> _claimCallback;
    std::vector<Game::Presentation::Popups::LocomotiveDetailData> _showcase;
};

} // namespace Game::Presentation::UI::Popups

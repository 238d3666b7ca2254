/*
 * Holds the scene references of the bonus card together with the daily task model, the set's
 * definition and the claim callback it works with. WeeklyTasksPopupBehaviour calls Init on each of
 * its refreshes and passes a callback that refreshes the popup again. Init reports back whether
 * the bonus is claimed and which check mark the popup may animate. CleanUp is reached both when
 * the popup closes and when the component is destroyed.
 */
#pragma once
// The daily set's bonus card: progress towards the set's required number of completed tasks, then
// a claim button, then its check mark.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/DailyTask/Definitions/DailyTaskDefinitions.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Model::DailyTask {
class IDailyTaskModel;
}

namespace Game::Presentation::UI::Popups {

class DailyTaskExtraBonusCardBehaviour final
    : public Engine::Cloneable<DailyTaskExtraBonusCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // The three state names are handed to _stateManager as plain strings, so they have to match
    // the states set up there.
    static constexpr const char* _inProgressState = "InProgress";
    static constexpr const char* _claimState = "Claim";
    static constexpr const char* _claimedState = "Claimed";

    DailyTaskExtraBonusCardBehaviour() = default;
    // Copies the scene references only. The model pointer, the set definition and the claim
    // callback start empty in a clone, which needs its own Init before use.
    DailyTaskExtraBonusCardBehaviour(const DailyTaskExtraBonusCardBehaviour& other)
        : Cloneable(other), _claimButton(other._claimButton), _rewardImageText(other._rewardImageText),
          _rewardImage(other._rewardImage), _taskProgressBar(other._taskProgressBar),
          _checkMarkImageTransform(other._checkMarkImageTransform), _stateManager(other._stateManager) {}

    Engine::Ref<Engine::Button> _claimButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardImageText;
    Engine::Ref<Engine::Image> _rewardImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _taskProgressBar;
    Engine::Ref<Engine::Transform> _checkMarkImageTransform;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;

    // Returns claimed; checkMark gets the check mark's transform.
    bool Init(std::function<void(bool)> claimCallback, Engine::Transform*& checkMark);
    void OnClaimClicked();
    void CleanUp();

    // Points the copied references at the clone's own objects. A new Ref field belongs both here
    // and in the copy constructor.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_claimButton);
        map(_rewardImageText);
        map(_rewardImage);
        map(_taskProgressBar);
        map(_checkMarkImageTransform);
        map(_stateManager);
    }
    std::string TypeName() const override { return "DailyTaskExtraBonusCardBehaviour"; }

protected:
    // The popup's OnClosed may have called CleanUp already, so a second call has to do no harm.
    void OnDestroy() override { CleanUp(); }

private:
    void ChangeState(const char* state);

    Game::Model::DailyTask::IDailyTaskModel* _dailyTaskModel = nullptr;
    std::shared_ptr<const ::Definitions::DailyTaskSetDefinition> _setDefinition;
    std::function<void(bool)> _claimCallback;
};

} // namespace Game::Presentation::UI::Popups

#pragma once
// One era goal as a card of the achievements and challenges popups: picture, name, description,
// the difficulty look (challenges are hard), the progress towards the next level (or the last
// collected one, full, once there is none), that level's visible material rewards, and the claim
// button while the level can be collected. A claim flies the rewards to the HUD and collects the
// level; every era goal change redraws the card.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Collect/UXLibCollectSystemConfig.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Model/EraGoal/EraGoalSessionData.h"
#include "Scripts/Game/Model/EraGoal/Definitions/EraGoalDefinitions.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::SharedComponents {

// The goal's next level: level 1 before the first collection, else the last collected level's
// number plus one; null when the goal has no such level. The last collected level, when there is
// one, is written to lastCollected.
std::shared_ptr<const ::Definitions::EraGoalLevelDefinition> NextEraGoalLevel(
    ::Definitions::GameDefinitions& definitions, const Game::Model::Identifiers::EraGoalId& eraGoalId,
    const Game::Model::EraGoal::EraGoalData* data,
    std::shared_ptr<const ::Definitions::EraGoalLevelDefinition>* lastCollected = nullptr);

class HeadquartersTaskCardBehaviour final
    : public Engine::Cloneable<HeadquartersTaskCardBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* InnerCollectMaterial = "bonus_company_value_point";
    static constexpr const char* CompletedKey = "GUI070";
    static constexpr const char* ClaimKey = "GUI009";
    static constexpr float RewardFlightDelay = 0.8F;

    HeadquartersTaskCardBehaviour() = default;
    HeadquartersTaskCardBehaviour(const HeadquartersTaskCardBehaviour& other)
        : Cloneable(other), _taskInfo(other._taskInfo), _descriptionText(other._descriptionText),
          _progressBar(other._progressBar), _actionButton(other._actionButton), _rewardTemplate(other._rewardTemplate),
          _rewardsParent(other._rewardsParent), _layoutRewards(other._layoutRewards),
          _cardStateManager(other._cardStateManager), _stateDefault(other._stateDefault), _stateClaim(other._stateClaim),
          _difficultyStateManager(other._difficultyStateManager), _stateNormal(other._stateNormal),
          _stateHard(other._stateHard) {}

    // Set on the template.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _taskInfo;
    Engine::Ref<Engine::TextComponent> _descriptionText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    Engine::Ref<Engine::Transform> _rewardsParent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layoutRewards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _cardStateManager;
    std::string _stateDefault = "Default";
    std::string _stateClaim = "Claim";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _difficultyStateManager;
    std::string _stateNormal = "Normal";
    std::string _stateHard = "Hard";

    void Init(const Game::Model::Identifiers::EraGoalId& eraGoalId);
    // The company value points fly with the configuration's own flight.
    void Init(const Game::Model::Identifiers::EraGoalId& eraGoalId,
              Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig* collectSystemConfig);
    void Refresh();
    void OnClaimClicked(bool isEnabled);

    const ::Definitions::EraGoalDefinition* EraGoalDefinition() const { return _eraGoalDefinition.get(); }
    const std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>>& RewardItems() const {
        return _rewardItemComponents;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_taskInfo);
        map(_descriptionText);
        map(_progressBar);
        map(_actionButton);
        map(_rewardTemplate);
        map(_rewardsParent);
        map(_layoutRewards);
        map(_cardStateManager);
        map(_difficultyStateManager);
        map(_collectSystemConfig);
        map(_rewardItemComponents);
    }
    std::string TypeName() const override { return "HeadquartersTaskCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void OnEraGoalChanged(const Game::Model::EraGoal::EraGoalEvents::EraGoalChangedEvent& evt);
    std::shared_ptr<const ::Definitions::EraGoalLevelDefinition> ShownLevel() const;

    std::shared_ptr<const ::Definitions::EraGoalDefinition> _eraGoalDefinition;
    bool _isInnerCollect = false;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig> _collectSystemConfig;
    std::pair<Game::Model::Identifiers::MaterialId, Engine::Ref<Quarrowe::Common::UxLibrary::UXLibCollectSystemConfig>>
        _collectPair;
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _rewardItemComponents;
    bool _subscribed = false;
};

} // namespace Game::Presentation::UI::SharedComponents

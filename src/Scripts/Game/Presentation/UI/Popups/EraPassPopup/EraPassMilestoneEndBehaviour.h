#pragma once
// The card after the last milestone of the era pass: the next era and the points past the pass's
// end, in one of three states - unlocked, unlocked while the era's map campaign is incomplete, or
// locked. Its buttons lead to the current era's map.
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class EraPassMilestoneEndBehaviour final
    : public Engine::Cloneable<EraPassMilestoneEndBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* NextEraKey = "GUI316";
    static constexpr const char* CampaignIncompleteKey = "GUI249";
    static constexpr const char* LockedKey = "GUI202";
    static constexpr const char* PointsKey = "GUI044";

    EraPassMilestoneEndBehaviour() = default;
    EraPassMilestoneEndBehaviour(const EraPassMilestoneEndBehaviour&) = default;

    Engine::Ref<Engine::TextComponent> _pointsText;
    Engine::Ref<Engine::TextComponent> _eraText;
    Engine::Ref<Engine::TextComponent> _infoText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _globalMapButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _viewButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _unlockedState;
    std::string _lockedState;
    std::string _unlockedCampaignIncompleteState;

    void SetState(bool isEraPassCompleted, bool hasCollectedAllRewards, bool isCampaignCompleted,
                  const std::optional<std::string>& nextEraName);
    void SetNextEraName(const std::string& eraName);
    void SetNextEraPoints(int points);
    void OnGlobalMapButtonClicked(bool isEnabled);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "EraPassMilestoneEndBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::string Translate(std::string_view key) const;
    void ChangeState(const std::string& state);
};

} // namespace Game::Presentation::UI::Popups

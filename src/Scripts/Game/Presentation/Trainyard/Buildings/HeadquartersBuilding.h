#pragma once
// The headquarters in the trainyard: its marker shows while its badge asks for attention, with the
// new-building arrow while it has not been seen; the achievement arrow points at it while an era
// goal is ready to claim. A tap leads to the headquarters screen.
#include <string>

#include "Scripts/Game/Model/EraGoal/EraGoalEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/Base/BuildingBaseBehaviour.h"

namespace Game::Presentation::Trainyard::Buildings {

class HeadquartersBuilding final : public Engine::Cloneable<HeadquartersBuilding, BuildingBaseBehaviour> {
public:
    HeadquartersBuilding() = default;
    HeadquartersBuilding(const HeadquartersBuilding&) = default;

    void ClickOnBuilding() override;
    // The marker's periodic check: shown only with its badge.
    void CheckUpgradeChange() override;
    // The achievement arrow while an era goal is ready to claim.
    void RefreshOffscreenIndicator();
    UI::OffscreenIndicators::AchievementOffscreenIndicatorBehaviour* AchievementIndicator() const {
        return _offscreenIndicator.Get();
    }
    std::string TypeName() const override { return "HeadquartersBuilding"; }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        BuildingBaseBehaviour::RemapReferences(map);
        map(_offscreenIndicator);
    }

protected:
    const Game::Model::Trainyard::IUpgradableBuildingModel* UpgradeModel() const override { return nullptr; }
    UI::Markers::BuildingMarker* CreateMarker() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnEraGoalChanged(const Game::Model::Era::EraGoalEvents::EraGoalChangedEvent&) { RefreshOffscreenIndicator(); }

    Engine::Ref<UI::OffscreenIndicators::AchievementOffscreenIndicatorBehaviour> _offscreenIndicator;
};

} // namespace Game::Presentation::Trainyard::Buildings

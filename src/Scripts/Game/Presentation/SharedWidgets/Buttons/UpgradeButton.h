#pragma once
// The building popups' upgrade button. It shows one of four faces, sub-components 0 to 3: upgrade,
// upgrade in progress with its time label, maximum level (whose label is _maxLevelImageText) and
// claim. The owning popup picks the face on every refresh; only the max-level face is not
// interactable. With a usable graph the in-progress face is animated: the graph ticks the time
// down, each "OnTickTimer" re-aligns the layout and "OnRefreshComplete" turns to the claim face.
#include <cstdint>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UIGraph/GraphData.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::SharedWidgets {

class UpgradeButton final : public Engine::Cloneable<UpgradeButton, Quarrowe::Common::UxLibrary::UXLibButton> {
public:
    enum class Face { Upgrade = 0, InProgress = 1, MaxLevel = 2, Claim = 3 };
    static constexpr const char* RefreshEvent = "OnRefresh";
    static constexpr const char* TickEvent = "OnTickTimer";
    static constexpr const char* CompleteEvent = "OnRefreshComplete";

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _maxLevelImageText;

    void ChangeStateToUpgrade();
    // The automatic duration text of the time, after the label and a blank when one is given.
    void ChangeStateToRefreshImmediately(System::TimeSpan upgradeTime);
    void ChangeStateToRefreshImmediately(System::TimeSpan upgradeTime, const std::string& timeLabel);
    void ChangeStateToRefreshImmediately(const std::string& timeLabel);
    // The animated in-progress face when the graph link is usable, else the immediate one.
    void ChangeStateToRefresh(System::TimeSpan upgradeTime);
    void ChangeStateToRefresh(System::TimeSpan upgradeTime, const std::string& timeLabel);
    void ChangeStateToClaim();
    void ChangeStateToMaxLevel(const std::string& maxLevelText);

    // A building's upgrade as one of the faces: the whole seconds left while it runs, claim once it
    // can be finished, upgrade while another level is left, else "MAX LVL {level}".
    struct UpgradeState {
        bool IsUpgrading = false;
        System::TimeSpan Left;
        bool CanFinishUpgrade = false;
        bool HasAnotherLevel = false;
        std::int32_t Level = 0;
    };
    void ShowUpgradeState(const UpgradeState& state);

    // The face last shown.
    Face CurrentFace() const noexcept { return _face; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "UpgradeButton"; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Show(Face face);
    void PlayRefresh(System::TimeSpan upgradeTime, const std::string* timeLabel);
    void OnTickTimer(const Engine::UIGraph::GraphDataPtr&);
    void OnRefreshComplete(const Engine::UIGraph::GraphDataPtr&);

    Face _face = Face::Upgrade;
};

} // namespace Game::Presentation::SharedWidgets

#include "Scripts/Game/Presentation/SharedWidgets/Buttons/UpgradeButton.h"

#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

void UpgradeButton::RemapReferences(const Engine::ReferenceMap& map) {
    UXLibButton::RemapReferences(map);
    map(_maxLevelImageText);
}

void UpgradeButton::Show(Face face) {
    _face = face;
    for (std::size_t i = 0; i < SubComponents.size(); ++i) {
        if (Engine::UIRect* holder = SubComponents[i].MainHolder.Get()) {
            holder->SceneObject()->SetActive(static_cast<int>(i) == static_cast<int>(face));
        }
    }
}

void UpgradeButton::ChangeStateToUpgrade() {
    SetInteractable(true);
    Show(Face::Upgrade);
}

void UpgradeButton::ChangeStateToRefreshImmediately(System::TimeSpan upgradeTime) {
    ChangeStateToRefreshImmediately(::Utils::TimeSpanUtils::ToAutoFormattedString(upgradeTime));
}

void UpgradeButton::ChangeStateToRefreshImmediately(System::TimeSpan upgradeTime, const std::string& timeLabel) {
    ChangeStateToRefreshImmediately(timeLabel + " " + ::Utils::TimeSpanUtils::ToAutoFormattedString(upgradeTime));
}

void UpgradeButton::ChangeStateToRefreshImmediately(const std::string& timeLabel) {
    SetInteractable(true);
    const auto inProgress = static_cast<std::size_t>(Face::InProgress);
    if (inProgress < SubComponents.size()) {
        if (Engine::TextComponent* text = SubComponents[inProgress].Text.Get()) text->SetText(timeLabel);
    }
    if (auto* layout = Layout.Get()) layout->Align();
    Show(Face::InProgress);
}

void UpgradeButton::ChangeStateToClaim() {
    SetInteractable(true);
    Show(Face::Claim);
}

void UpgradeButton::ShowUpgradeState(const UpgradeState& state) {
    if (state.IsUpgrading) {
        const auto seconds = static_cast<std::int64_t>(state.Left.TotalSeconds());
        ChangeStateToRefreshImmediately(System::TimeSpan::FromSeconds(static_cast<double>(seconds)));
    } else if (state.CanFinishUpgrade) {
        ChangeStateToClaim();
    } else if (state.HasAnotherLevel) {
        ChangeStateToUpgrade();
    } else {
        ChangeStateToMaxLevel(System::String::Format("MAX LVL {0}", state.Level));
    }
}

void UpgradeButton::ChangeStateToMaxLevel(const std::string& maxLevelText) {
    SetInteractable(false);
    if (auto* label = _maxLevelImageText.Get()) {
        if (Engine::TextComponent* text = label->Text.Get()) text->SetText(maxLevelText);
        if (auto* layout = label->Layout.Get()) layout->Align();
    }
    Show(Face::MaxLevel);
}

} // namespace Game::Presentation::SharedWidgets

#pragma once
// The base of both pass popups: the layout slots of a pass (the current-milestone bar, the premium
// and information buttons, the milestone track in a horizontal scroll view with its two bars, the
// block after the last milestone) and the scroll of the track to one milestone cell.
#include "Engine/Math/Vector2.h"
#include "Engine/Ref.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"

namespace Game::Presentation::UI::Popups {

template <class TData>
class PassPopupBaseBehaviour : public UI::Popup::CVPopup<TData> {
    using Base = UI::Popup::CVPopup<TData>;

public:
    // Cells further than this many widths away are jumped over before the glide.
    static constexpr float JumpCells = 7.0F;
    static constexpr float ScrollSeconds = 1.0F;

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _passActiveText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _premiumPassButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _passInfoButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _milestonesParent;
    Engine::Ref<Engine::ScrollRect> _milestoneScrollRect;
    Engine::Ref<PassMilestoneProgressBar> _firstMilestoneProgressBar;
    Engine::Ref<PassMilestoneProgressBar> milestoneMilestoneProgressBar;
    Engine::Ref<Engine::UIRect> _endOfPassParent;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_progressBar);
        map(_passActiveText);
        map(_premiumPassButton);
        map(_passInfoButton);
        map(_milestonesParent);
        map(_milestoneScrollRect);
        map(_firstMilestoneProgressBar);
        map(milestoneMilestoneProgressBar);
        map(_endOfPassParent);
    }

protected:
    PassPopupBaseBehaviour() = default;
    PassPopupBaseBehaviour(const PassPopupBaseBehaviour& other)
        : Base(other), _progressBar(other._progressBar), _passActiveText(other._passActiveText),
          _premiumPassButton(other._premiumPassButton), _passInfoButton(other._passInfoButton),
          _milestonesParent(other._milestonesParent), _milestoneScrollRect(other._milestoneScrollRect),
          _firstMilestoneProgressBar(other._firstMilestoneProgressBar),
          milestoneMilestoneProgressBar(other.milestoneMilestoneProgressBar), _endOfPassParent(other._endOfPassParent) {}

    // Brings the cell at that index fully into view: a far content first jumps to seven cells short
    // of it, then glides there over a second. Nothing when the cell is fully visible already.
    void ScrollToMilestone(int milestoneIndex, Engine::UIRect* targetItemRT) {
        Engine::ScrollRect* scroll = _milestoneScrollRect.Get();
        Engine::UIRect* content = scroll != nullptr ? scroll->Content() : nullptr;
        if (content == nullptr || targetItemRT == nullptr) return;
        const Engine::UIRect* viewportRect =
            scroll->Viewport() != nullptr ? scroll->Viewport() : dynamic_cast<Engine::UIRect*>(scroll->Transform());
        const float w = targetItemRT->SizeDelta().x;
        const float viewport = viewportRect != nullptr ? viewportRect->Rect().width : 0.0F;
        const Engine::Vector2 position = content->AnchoredPosition();
        const float x = position.x;
        const float target = -(w * static_cast<float>(milestoneIndex));
        const float upper = target + viewport - w;
        if (target <= x && x <= upper) return;
        const float jump = x < target ? target - JumpCells * w : target + JumpCells * w;
        if ((x < target && x <= target - JumpCells * w) || (x > upper && x >= target + JumpCells * w)) {
            content->SetAnchoredPosition(Engine::Vector2{jump, position.y});
        }
        Engine::Ref<Engine::UIRect> moved(content);
        Engine::Tweens::To(
            [moved] { return moved ? moved->AnchoredPosition().x : 0.0F; },
            [moved](float value) {
                if (auto* rect = moved.Get()) rect->SetAnchoredPosition(Engine::Vector2{value, rect->AnchoredPosition().y});
            },
            target, ScrollSeconds)
            .SetEase(Engine::Ease::OutCubic)
            .SetTarget(content)
            .SetLink(content);
    }
};

} // namespace Game::Presentation::UI::Popups

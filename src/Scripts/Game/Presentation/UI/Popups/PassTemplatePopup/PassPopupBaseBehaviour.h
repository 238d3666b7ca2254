#pragma once
// The base of both pass popups: the layout slots of a pass (the current-milestone bar, the premium
// and information buttons, the milestone track in a horizontal scroll view with its two bars, the
// block after the last milestone), the scroll of the track to one milestone cell, and the steps
// both take over their track of milestone cells.
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Math/Vector2.h"
#include "Engine/Object.h"
#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/Tween.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Identifiers/AdPlacementId.h"
#include "Scripts/Game/Model/VideoAd/IVideoAdModel.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassTrack.h"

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

    // Every cell of the track destroyed and forgotten.
    template <class TItem>
    void ClearMilestoneItems(std::vector<Engine::Ref<TItem>>& items) {
        if (auto* layout = _milestonesParent.Get()) {
            Engine::Transform* parent = layout->Transform();
            for (int i = 0; i < parent->ChildCount(); ++i) {
                Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
                child->SetActive(false);
                Engine::Object::Destroy(child);
            }
        }
        items.clear();
    }

    // Whether the rows have claims to mark on a new track: free, premium (only a bought row's).
    template <class TRow>
    static std::pair<bool, bool> ClaimsToMark(const TRow& freeRow, const TRow& premiumRow) {
        return {static_cast<bool>(freeRow.LastClaimedMilestone),
                premiumRow.Purchased && static_cast<bool>(premiumRow.LastClaimedMilestone)};
    }

    // A reached cell, walked in track order: its rewards are claimed while its row's flag holds; the
    // flag ends at the row's last claimed milestone.
    template <class TItem, class TEntry, class TRow>
    static void MarkReachedCell(TItem& item, const TEntry& entry, bool isPremiumUnlocked, const TRow& freeRow,
                                const TRow& premiumRow, std::pair<bool, bool>& marks) {
        item.MilestoneReached(isPremiumUnlocked);
        if (marks.first) {
            item.SetFreeRewardAsClaimed();
            if (entry.FreeMilestone != nullptr && entry.FreeMilestone->Id() == freeRow.LastClaimedMilestone)
                marks.first = false;
        }
        if (marks.second) {
            item.SetPremiumRewardAsClaimed();
            if (entry.PremiumMilestone != nullptr && entry.PremiumMilestone->Id() == premiumRow.LastClaimedMilestone)
                marks.second = false;
        }
    }

    // Every cell against the rows as the model has them, with the doubling video of that placement.
    template <class TItem>
    void RefreshItemsAvailability(const std::vector<Engine::Ref<TItem>>& items,
                                  Game::Model::Identifiers::AdPlacementId placement) const {
        if (items.empty()) return;
        PresentationContext* context = Base::Context();
        const Game::Model::IGameModelContext* models = context != nullptr ? context->Services().GameModel : nullptr;
        const auto* videos = models != nullptr ? models->GetReadOnly<Game::Model::VideoAd::IVideoAdModel>() : nullptr;
        System::DateTime from;
        const bool available = videos != nullptr && videos->IsAvailable(placement, from);
        for (const auto& item : items) {
            if (auto* target = item.Get()) target->RefreshAvailability(available);
        }
    }

    // Scrolls to the cell the track shows on opening (PassTrack's rule over the cells' milestones).
    template <class TItem, class TRow>
    void ScrollToMilestoneShownOnOpening(const std::vector<Engine::Ref<TItem>>& items, const TRow& freeRow,
                                         const TRow& premiumRow) {
        if (items.empty()) return;
        std::vector<PassCellMilestones> cells;
        for (const auto& item : items) {
            const auto& entry = item->RewardEntry();
            cells.push_back(PassCellMilestones{IdOf(entry.FreeMilestone), NextOf(entry.FreeMilestone),
                                               IdOf(entry.PremiumMilestone), NextOf(entry.PremiumMilestone)});
        }
        const int index = PassTrack::MilestoneIndexShownOnOpening(cells, LastClaimed(freeRow), LastClaimed(premiumRow),
                                                                  premiumRow.Purchased);
        if (index < 0) return;
        if (auto* item = items[static_cast<std::size_t>(index)].Get()) {
            ScrollToMilestone(index, dynamic_cast<Engine::UIRect*>(item->Transform()));
        }
    }

private:
    template <class TMilestone>
    static std::optional<std::string> IdOf(const std::shared_ptr<const TMilestone>& milestone) {
        if (milestone == nullptr) return std::nullopt;
        return milestone->IdRaw;
    }
    template <class TMilestone>
    static std::optional<std::string> NextOf(const std::shared_ptr<const TMilestone>& milestone) {
        if (milestone == nullptr) return std::nullopt;
        const auto next = milestone->NextMilestoneId();
        if (!next) return std::nullopt;
        return next->Id();
    }
    template <class TRow>
    static std::optional<std::string> LastClaimed(const TRow& row) {
        if (!row.LastClaimedMilestone) return std::nullopt;
        return row.LastClaimedMilestone.Id();
    }
};

} // namespace Game::Presentation::UI::Popups

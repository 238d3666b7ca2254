/*
 * Gives pass popup tests passive service implementations and short scene builders. A test sets the
 * scripted fields, lets the screen call the services, then reads what was stored; no advert,
 * screen or popup is really shown. The builders take a parent Transform and hand its scene object
 * to the shared popup builders, so tests get the same widgets as those templates. They return
 * plain pointers to components living in the scene.
 */
#pragma once
// The pass popups' scene pieces built in code (kit buttons, state managers, reward cells, track
// bars) and recorders for the ad manager and the screen navigator, over the live-operations popups.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Popups/PopupBuilders.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/MilestoneRewardItemBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassMilestoneProgressBar.h"
#include "Scripts/Game/Presentation/UI/Popups/PassTemplatePopup/PassPopupBaseBehaviour.h"

namespace PassPopupsTesting {

using Strings = std::vector<std::string>;

// Answers every rewarded video as scripted, recording the placements.
struct ScriptedAds final : Game::Presentation::Managers::IAdManager {
    // Passed as both leading callback arguments, so a test scripts them together. The reason is
    // handed over as well, even when this is true.
    bool rewarded = false;
    Game::Presentation::Managers::AdFailReason reason = Game::Presentation::Managers::AdFailReason::NoAdsToShow;
    std::vector<Game::Presentation::Managers::AdPlacementId> shown;
    // The earliest possible time by default, so the next advert is not in the future until a test
    // sets a later one.
    System::DateTime nextAd = System::DateTime::MinValue;
    void Init() override {}
    void Dispose() override {}
    System::DateTime NextAdAvailable() const override { return nextAd; }
    // The callback runs before this call returns, after the placement is recorded, so the caller
    // must be ready for the answer at once. An empty callback is allowed and the placement is
    // still kept.
    void ShowRewardedVideo(Game::Presentation::Managers::AdPlacementId placementId, RewardedVideoCallback callback) override {
        shown.push_back(placementId);
        if (callback) callback(rewarded, rewarded, reason);
    }
};

// Keeps the last depot request; LeaveDepot runs its after-close action.
struct RecordingNavigator final : Game::Presentation::Managers::IScreenNavigatorManager {
    // Grows with every request, whereas postDeinit holds just the latest action.
    std::vector<Game::Presentation::Popups::LocomotiveDetailPopupParameters> depots;
    std::function<void()> postDeinit;
    void NavigateToStation(std::function<void()>) override {}
    // The second callback and the flag are dropped; the first callback waits in postDeinit until
    // the test calls LeaveDepot.
    void NavigateToDepot(Game::Presentation::Popups::LocomotiveDetailPopupParameters parameters,
                         std::function<void()> postDeinitAction, std::function<void()>, bool) override {
        depots.push_back(std::move(parameters));
        postDeinit = std::move(postDeinitAction);
    }
    int eraMaps = 0;
    void NavigateToCurrentEraMap() override { ++eraMaps; }
    void NavigateToRegion(const Game::Model::Identifiers::RegionId&, bool, bool, std::optional<int>) override {}
    // Stands for the player leaving the depot. Does nothing when no action is stored.
    void LeaveDepot() {
        // The action is moved into a local before it runs, so one that navigates to the depot
        // again can store a new postDeinit without overwriting the function being executed.
        if (auto action = std::move(postDeinit)) action();
    }
};

// Keeps the parameters of every popup the screens ask to open, and opens nothing.
struct RecordingPopups final : Quarrowe::Common::Popups::IPopupManager {
    std::vector<std::any> opened;
    // Leaves no trace in opened: requests without parameters cannot be checked through this
    // recorder.
    void OpenByType(const std::type_index&, const Quarrowe::Common::Popups::PopupMetadata*,
                    Quarrowe::Common::Popups::PopupOptions) override {}
    void OpenWithParameters(std::any parameters, Quarrowe::Common::Popups::PopupOptions) override {
        opened.push_back(std::move(parameters));
    }
    Quarrowe::Common::Popups::IPopup* Peek() const override { return nullptr; }
    // Stays true whatever has been requested, in step with Peek and Find returning null, so a
    // screen sees no popup in its way.
    bool IsEmpty() const override { return true; }
    bool HandleBackButton() override { return false; }
    bool IsVisible(std::string_view, int) const override { return false; }
    Quarrowe::Common::Popups::IPopup* Find(const std::function<bool(const Quarrowe::Common::Popups::IPopup&)>&,
                                           int) const override {
        return nullptr;
    }
    // The parameters of the last request when they are of type T; null otherwise.
    template <class T>
    const T* Last() const {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, and T
        // must be the exact stored type. After requests of types A and then B, Last<A>() is null
        // although A was asked for. The pointer leads into opened, so a later request may
        // invalidate it.
        return opened.empty() ? nullptr : std::any_cast<T>(&opened.back());
    }
};

// Just the width can be chosen; the height is fixed at 100.
inline Engine::UIRect* Rect(Engine::Transform* parent, const std::string& name, float width = 100.0F) {
    return Content::Templates::Popups::Rect(*parent->SceneObject(), name, Engine::Vector2{width, 100.0F});
}
inline Quarrowe::Common::UxLibrary::UXLibButton* Button(Engine::Transform* parent, const std::string& name) {
    return Content::Templates::Popups::BareKitButton(*parent->SceneObject(), name);
}
inline Engine::TextComponent* Text(Engine::Transform* parent, const std::string& name) {
    return Rect(parent, name)->SceneObject()->AddComponent<Engine::TextComponent>();
}
inline Quarrowe::Common::UxLibrary::UXLibUIStateManager* States(Engine::Transform* parent, const std::string& name,
                                                                 const Strings& names) {
    return Content::Templates::Popups::States(*parent->SceneObject(), name, names);
}
inline Quarrowe::Common::UxLibrary::UXLibProgressBar* KitBar(Engine::Transform* parent, const std::string& name) {
    return Content::Templates::Popups::Bar(*parent->SceneObject(), name);
}

// Folds three questions into one string for comparison: whether the cell exists, whether it is
// active, and its state. The null check must come first, and a hidden cell reports "hidden"
// whatever state it last had.
inline std::string Availability(const Game::Presentation::UI::Popups::MilestoneRewardItemBehaviour* cell) {
    if (cell == nullptr) return "none";
    if (!cell->SceneObject()->ActiveSelf()) return "hidden";
    return cell->_availabilityStateManager->CurrentStateName();
}

} // namespace PassPopupsTesting

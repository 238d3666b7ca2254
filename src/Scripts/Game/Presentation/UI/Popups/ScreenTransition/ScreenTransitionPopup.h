#pragma once
// The loading popup of a screen switch ("screen_transition"): a caption, a loading bar and a
// progress label while the switch waits; polled once per frame while it is Open. When the wait is
// over it starts closing and runs the transition actions; the after-transition actions run once it
// has closed, and never before the transition actions (without a closing animation the close is
// over before the transition actions have run, and the after-transition actions wait for them).
// A check that reports an error closes the popup at once (the after-transition actions still run,
// the transition actions do not) and opens the server-error popup with a restart.
//
// Init clears the actions and the lock, so callers attach them after opening. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/IEvent.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/Screens/IScreenTransitionHandler.h"
#include "Scripts/Game/Presentation/UI/Popup/CVPopup.h"

namespace Game::Presentation::UI::Popups {

// Raised asynchronously on the presentation bus when the transition popup has closed.
struct OnScreenTransitionFinished {
    QUARROWE_VALUE_EVENT(OnScreenTransitionFinished,
                         "Game.Presentation.UI.Popups.ScreenTransition.OnScreenTransitionFinished");
};

class ScreenTransitionPopup
    : public Engine::Cloneable<ScreenTransitionPopup, UI::Popup::CVPopup<ScreenTransitionPopupParameters>>,
      public Screens::IScreenTransitionHandler {
    using Base = UI::Popup::CVPopup<ScreenTransitionPopupParameters>;

public:
    static constexpr const char* ErrorMessage = "Something went wrong.";
    static constexpr const char* RestartLabel = "Restart";

    ScreenTransitionPopup() = default;
    // A copy takes the template's fields, no actions, lock or check.
    ScreenTransitionPopup(const ScreenTransitionPopup& other)
        : Cloneable(other), _transitionLabel(other._transitionLabel), _loadProgressText(other._loadProgressText),
          _loadingImage(other._loadingImage), _loadingBar(other._loadingBar) {}

    // Set on the template.
    Engine::Ref<Engine::TextComponent> _transitionLabel;
    Engine::Ref<Engine::TextComponent> _loadProgressText;
    Engine::Ref<Engine::Image> _loadingImage;
    Engine::Ref<Engine::SceneObject> _loadingBar;

    std::uint32_t Priority() const override { return 100; }
    std::string PopupId() const override { return ScreenTransitionPopupParameters::PopupId; }

    void WaitUntil(Screens::CheckProgress checkProgress) override { _checkProgress = std::move(checkProgress); }
    void AddTransitionLock(std::shared_ptr<Managers::ILock> transitionLock) override {
        _transitionLock = std::move(transitionLock);
    }
    void AddTransitionAction(std::function<void()> onTransition) override {
        _onTransition.push_back(std::move(onTransition));
    }
    void AddAfterTransitionAction(std::function<void()> onAfterTransition) override {
        _onAfterTransition.push_back(std::move(onAfterTransition));
    }

    // Closes only this popup; popups opened above it stay.
    void ClosePopup(bool instant);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        Base::RemapReferences(map);
        map(_transitionLabel);
        map(_loadProgressText);
        map(_loadingImage);
        map(_loadingBar);
    }
    std::string TypeName() const override { return "ScreenTransitionPopup"; }

protected:
    void Init() override;
    void OnUpdate() override;
    void OnClosed() override;

private:
    void RunTransition();
    void StartClosing();
    void HandleError();
    void RunAfterTransition();
    // Clears both actions and the lock; the check stays.
    void CleanUp();

    std::vector<std::function<void()>> _onTransition;
    std::vector<std::function<void()>> _onAfterTransition;
    std::shared_ptr<Managers::ILock> _transitionLock;
    Screens::CheckProgress _checkProgress;
    // The transition actions are running; a close that ends meanwhile leaves the after-transition
    // actions to them.
    bool _runningTransition = false;
    bool _closedDuringTransition = false;
};

} // namespace Game::Presentation::UI::Popups

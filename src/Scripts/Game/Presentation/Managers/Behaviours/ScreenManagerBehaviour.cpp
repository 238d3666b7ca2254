/*
 * Switches the active screen across the registered containers. ShowScreen picks a transition
 * handler, either the transition popup or a default one kept here, and gives it the switch as
 * callbacks; ShowScreen_Internal does the switch when the handler runs them. For a remote screen
 * the handler also gets a wait condition that preloads the scene, shows it and then waits for it
 * to load. The callbacks hold this object through a Ref, so they can tell when it has gone.
 */
#include "Scripts/Game/Presentation/Managers/Behaviours/ScreenManagerBehaviour.h"

#include <algorithm>
#include <string>
#include <utility>

#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenEvents.h"
#include "Scripts/Game/Presentation/Popups/ScreenTransitionPopupParameters.h"
#include "Scripts/Game/Presentation/Screens/RemoteScreenBaseBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/ScreenTransition/ScreenTransitionPopup.h"
#include "System/Exception.h"

namespace Game::Presentation::Managers {

using Screens::RemoteScreenBaseBehaviour;
using Screens::RemoteScreenInitParameters;
using Screens::ScreenDetails;
using Screens::ScreenInitParameters;

// The copy keeps the active screen value but starts without registered containers or transition
// handlers.
ScreenManagerBehaviour::ScreenManagerBehaviour(const ScreenManagerBehaviour& other)
    : Cloneable(other), _activeScreen(other._activeScreen) {}

void ScreenManagerBehaviour::RegisterBehaviourAdditive(Screens::ScreensBaseBehaviour* screenBehaviour) {
    _screenBehaviours.emplace_back(screenBehaviour);
}

// Destroyed containers are left out of the result but stay in the list. The result is a separate
// vector, so a container registered while a caller loops does not disturb the loop.
std::vector<Screens::ScreensBaseBehaviour*> ScreenManagerBehaviour::Containers() const {
    std::vector<Screens::ScreensBaseBehaviour*> containers;
    containers.reserve(_screenBehaviours.size());
    for (const auto& container : _screenBehaviours) {
        if (Screens::ScreensBaseBehaviour* live = container.Get()) containers.push_back(live);
    }
    return containers;
}

bool ScreenManagerBehaviour::TryGetActiveScreen(Screens::ScreenBaseBehaviour*& screen) const {
    for (Screens::ScreensBaseBehaviour* container : Containers()) {
        if (container->TryGetActiveScreen(screen)) return true;
    }
    screen = nullptr;
    return false;
}

bool ScreenManagerBehaviour::TryGetScreenByScreenType(ScreenEnum screenType,
                                                      Screens::ScreenBaseBehaviour*& screen) const {
    for (Screens::ScreensBaseBehaviour* container : Containers()) {
        if (container->TryGetScreenByScreenType(screenType, screen)) return true;
    }
    screen = nullptr;
    return false;
}

void ScreenManagerBehaviour::ShowScreen(ScreenEnum screenEnum, const ScreenDetails& details) {
    // The first entry steers the transition and is read with front() here and in
    // ShowScreen_Internal, so an empty list is refused before anything changes.
    if (details.empty()) throw System::ArgumentException("A screen switch needs at least one detail");
    DropFinishedHandlers();
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const std::shared_ptr<ScreenInitParameters> first = details.front();

    Screens::IScreenTransitionHandler* handler = nullptr;
    if (first != nullptr && first->Transition == Screens::UseTransition::Yes) {
        const std::string text = context->HasLocalization()
                                     ? context->Localization().Translate(first->TransitionLocaKey)
                                     : first->TransitionLocaKey;
        context->NewPopups().Open(ScreenTransitionPopupParameters(text));
        if (const auto& lookup = context->Screens()->TransitionPopup()) {
            handler = lookup();
        } else {
            handler = Quarrowe::Common::Popups::PopupManager::Instance().Get<UI::Popups::ScreenTransitionPopup>();
        }
    }
    // Reached without a requested transition, and also when the popup lookup yields nothing. The
    // raw pointer stays valid as _handlers grows, because the vector holds unique_ptr.
    if (handler == nullptr) {
        _handlers.push_back(std::make_unique<Screens::DefaultScreenTransitionHandler>(*context));
        handler = _handlers.back().get();
    }

    if (auto remote = std::dynamic_pointer_cast<RemoteScreenInitParameters>(first)) {
        RemoteScreenBaseBehaviour* found = nullptr;
        TryGetScreenByTypeAndScreenType(screenEnum, found);
        // Shared between copies of the callback, so the callback shows the screen once however
        // often it is polled.
        auto pending = std::make_shared<bool>(true);
        handler->WaitUntil([self = Engine::Ref<ScreenManagerBehaviour>(this),
                            screen = Engine::Ref<RemoteScreenBaseBehaviour>(found), screenEnum, remote,
                            pending](std::string& label, float& progress, bool& isError, std::string& errorText) {
            label = "Loading...";
            isError = false;
            errorText.clear();
            progress = 0.0F;
            RemoteScreenBaseBehaviour* remoteScreen = screen.Get();
            if (remoteScreen == nullptr) throw System::NullReferenceException();
            remoteScreen->PreloadScreen(*remote);
            if (remoteScreen->PreloadFailed()) {
                isError = true;
                errorText = "Failed to load scene";
                return false;
            }
            // Preloading fills the bar from 0.1 to 0.5: a progress of 0.6 gives min(0.3, 0.4) +
            // 0.1 = 0.4, and from 0.8 up it stays at 0.5. Loading then covers 0.5 to 1.
            progress = std::min(remoteScreen->PreloadingProgress() * 0.5F, 0.4F) + 0.1F;
            if (!remoteScreen->IsPreloaded()) return false;
            if (*pending) {
                *pending = false;
                ScreenManagerBehaviour* behaviour = self.Get();
                if (behaviour == nullptr) throw System::NullReferenceException();
                behaviour->ShowScreen_Internal(screenEnum, ScreenDetails{remote});
            }
            // Empty functions are skipped; while one returns false the bar rests at the preload
            // value and the wait goes on.
            for (const auto& check : remote->CheckFunctions) {
                if (check && !check()) return false;
            }
            progress = remoteScreen->LoadingProgress() * 0.5F + 0.5F;
            return remoteScreen->IsLoaded();
        });
    }

    handler->AddTransitionAction([self = Engine::Ref<ScreenManagerBehaviour>(this), screenEnum, details] {
        // Does nothing when this object is gone by the time the handler runs the action.
        if (ScreenManagerBehaviour* behaviour = self.Get()) behaviour->ShowScreen_Internal(screenEnum, details);
    });
    if (first != nullptr && first->AfterTransitionAction)
        handler->AddAfterTransitionAction(first->AfterTransitionAction);
}

// The containers change first and _activeScreen next, so listeners of the event already find the
// new screen in place; the caller's TransitionAction comes last. details must not be empty.
void ScreenManagerBehaviour::ShowScreen_Internal(ScreenEnum screenEnum, const ScreenDetails& details) {
    for (Screens::ScreensBaseBehaviour* container : Containers()) container->ShowScreen(screenEnum, details);
    const ScreenEnum old = _activeScreen;
    _activeScreen = screenEnum;
    TriggerEvent(Game::Behaviour::OnScreenChangedEvent{old, screenEnum, 0});
    const std::shared_ptr<ScreenInitParameters>& first = details.front();
    if (first != nullptr && first->TransitionAction) first->TransitionAction();
}

// Finished handlers are freed at the next ShowScreen, not at the moment they finish.
void ScreenManagerBehaviour::DropFinishedHandlers() {
    std::erase_if(_handlers, [](const auto& handler) { return handler->Done(); });
}

} // namespace Game::Presentation::Managers

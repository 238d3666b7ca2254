/*
 * Keeps the screens below it, of which ShowScreen activates one at a time. Awake has to fill the
 * type map before Start, which shows the initial screen through the same ShowScreen that later
 * switches use. Each screen's Show runs as a routine of this container, and destroying the
 * container stops those routines.
 */
#include "Scripts/Game/Presentation/Screens/ScreensBaseBehaviour.h"

#include <string>

#include "Engine/Routine.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "System/Exception.h"

namespace Game::Presentation::Screens {

void ScreensBaseBehaviour::Awake() {
    for (ScreenBaseBehaviour* screen : GetComponentsInChildren<ScreenBaseBehaviour>(true)) {
        _screens.emplace_back(screen);
        // The initial screen, which the start shows, stays on: its world (the station's trainyard)
        // wakes with its scene rather than a frame later.
        if (screen->ScreenType != Managers::ScreenManager::InitialScreen()) screen->SetActive(false);
        // An existing entry makes emplace report false and keep the first screen, so a second one
        // of the same type is refused here instead of being silently unreachable by type.
        if (!_screenByScreenType.emplace(screen->ScreenType, Engine::Ref<ScreenBaseBehaviour>(screen)).second) {
            throw System::ArgumentException("An item with the same key has already been added. Key: " +
                                            System::Enum::ToString(screen->ScreenType));
        }
    }
}

void ScreensBaseBehaviour::Start() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    Managers::ScreenManager* screens = context->Screens();
    if (screens == nullptr) throw System::NullReferenceException();
    screens->RegisterBehaviourAdditive(this);
    // Empty details reach the screen as null parameters, so the initial screen's Load has to
    // accept null.
    ShowScreen(screens->InitialScreen(), {});
}

void ScreensBaseBehaviour::OnDestroy() { Engine::StopAllRoutines(this); }

void ScreensBaseBehaviour::ShowScreen(Managers::ScreenEnum screenType, const ScreenDetails& details) {
    auto found = _screenByScreenType.find(screenType);
    // A screen that has been destroyed gives null from its Ref and is treated like a missing type.
    // This is settled before anything changes, so the shown screen stays.
    ScreenBaseBehaviour* screen = found == _screenByScreenType.end() ? nullptr : found->second.Get();
    if (screen == nullptr) {
        Log::Error("Screen of type " + System::Enum::ToString(screenType) + " was not found!", LogTag);
        return;
    }
    // Showing the active screen again skips its Hide but still runs Show with the new parameters.
    if (screen != _activeScreenBehaviour.Get()) {
        if (ScreenBaseBehaviour* active = _activeScreenBehaviour.Get()) {
            active->SetActive(false);
            // Hide runs on an already inactive screen; for a remote screen this is where its scene
            // is released.
            active->Hide();
        }
        _activeScreenBehaviour = Engine::Ref<ScreenBaseBehaviour>(screen);
        screen->SetActive(true);
    }
    ScreenDetail initParams = details.empty() ? nullptr : details.front();
    Engine::StartRoutine(this, screen->Show(std::move(initParams)));
}

bool ScreensBaseBehaviour::TryGetScreenByScreenType(Managers::ScreenEnum screenType,
                                                    ScreenBaseBehaviour*& screen) const {
    auto found = _screenByScreenType.find(screenType);
    screen = found == _screenByScreenType.end() ? nullptr : found->second.Get();
    return screen != nullptr;
}

bool ScreensBaseBehaviour::TryGetActiveScreen(ScreenBaseBehaviour*& screen) const {
    screen = _activeScreenBehaviour.Get();
    return screen != nullptr;
}

void ScreensBaseBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_screens);
    map(_activeScreenBehaviour);
    for (auto& [type, screen] : _screenByScreenType) map(screen);
}

} // namespace Game::Presentation::Screens

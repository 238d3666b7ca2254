#pragma once
// Replaces the game's UI, world and tutorial scenes by a test scene (the test track), leaving the
// managers' scene and the developer tools in place. Refused outside development builds.
#include <string>

#include "Engine/Component.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class DebugScenes
    : public Engine::Cloneable<DebugScenes, Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    static constexpr const char* LogTag = "DebugScenes";
    // The game scenes a test scene replaces; one that is not loaded is skipped.
    static constexpr const char* ReplacedScenes[] = {"TutorialScene", "WorldScene", "UIScene"};

    // Closes every popup (animated), clears the deferred action queue, unloads the game scenes
    // and loads the named one additively; once it has loaded it becomes the active scene.
    void LoadScene(const std::string& sceneName);
    void OpenRegions() { ShowInaccessibleError(); }
    // "This can only be used in editor!" as a floating text for 2 seconds.
    static void ShowInaccessibleError();

    std::string TypeName() const override { return "DebugScenes"; }

protected:
    void OnDestroy() override;

private:
    using LoadedHandler = System::Event<Engine::Scene, Engine::LoadSceneMode>::Handler;
    void OnSceneLoaded(Engine::Scene scene, Engine::LoadSceneMode mode);
    bool _waiting = false;
};

} // namespace Game::Debug

#pragma once
// A screen container: the world scene and the UI scene each hold one. When created it collects
// the screens below it (inactive ones too), hides all but the initial one and keys them by type;
// when started it registers with the screen manager and shows the initial screen by itself (no
// manager switch, no event). Afterwards the manager switches every container together.
#include <map>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/Screens/ScreenBaseBehaviour.h"
#include "Scripts/Game/Presentation/Screens/ScreenInitParameters.h"

namespace Game::Presentation::Screens {

class ScreensBaseBehaviour : public Quarrowe::Common::NuvoEngineBehavior<PresentationContext> {
public:
    static constexpr const char* LogTag = "ScreensBaseBehaviour";

    // Shows the screen of that type (hiding the one shown before, when it differs) and runs its
    // Show again in any case. A type the container lacks is logged and changes nothing.
    void ShowScreen(Managers::ScreenEnum screenType, const ScreenDetails& details);

    bool TryGetScreenByScreenType(Managers::ScreenEnum screenType, ScreenBaseBehaviour*& screen) const;
    bool TryGetActiveScreen(ScreenBaseBehaviour*& screen) const;
    template <class T>
    bool TryGetScreenByType(T*& screen) const {
        for (const auto& candidate : _screens) {
            if (auto* typed = dynamic_cast<T*>(candidate.Get())) {
                screen = typed;
                return true;
            }
        }
        screen = nullptr;
        return false;
    }
    template <class T>
    bool TryGetScreenByTypeAndScreenType(Managers::ScreenEnum screenType, T*& screen) const {
        for (const auto& candidate : _screens) {
            auto* typed = dynamic_cast<T*>(candidate.Get());
            if (typed != nullptr && typed->ScreenType == screenType) {
                screen = typed;
                return true;
            }
        }
        screen = nullptr;
        return false;
    }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    ScreensBaseBehaviour() = default;
    ScreensBaseBehaviour(const ScreensBaseBehaviour&) = default;

    // ArgumentException for two screens of one type.
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    std::map<Managers::ScreenEnum, Engine::Ref<ScreenBaseBehaviour>> _screenByScreenType;
    Engine::Ref<ScreenBaseBehaviour> _activeScreenBehaviour;
    // Scene-hierarchy order.
    std::vector<Engine::Ref<ScreenBaseBehaviour>> _screens;
};

// The UI scene's container.
class UiScreensBehaviour final : public Engine::Cloneable<UiScreensBehaviour, ScreensBaseBehaviour> {};
// The world scene's container.
class WorldScreensBehaviour final : public Engine::Cloneable<WorldScreensBehaviour, ScreensBaseBehaviour> {};

} // namespace Game::Presentation::Screens

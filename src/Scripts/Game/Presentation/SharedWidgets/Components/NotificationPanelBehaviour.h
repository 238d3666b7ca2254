/*
 * Groups references to a panel's parts and two state names for an owner that works on the public
 * fields directly; the only logic here hands those references to a reference map.
 */
#pragma once
// A notification panel's parts, set in its template, for the owner that fills them; it does
// nothing by itself.
#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::SharedWidgets {

class NotificationPanelBehaviour final
    : public Engine::Cloneable<NotificationPanelBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    // No code in this class applies these two names, so switching the state through StateManager
    // is up to the owner.
    static constexpr const char* PanelSmallState = "PanelSmall";
    static constexpr const char* PanelLargeState = "PanelLarge";

    // Any of these references may be unset, so test the result of Get() before using it.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> InfoImageText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> ProgressBar;
    Engine::Ref<Engine::Button> MainButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> ActionButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> StateManager;

    // A new Ref field needs its own line here, or a remap passes it by.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(InfoImageText);
        map(ProgressBar);
        map(MainButton);
        map(ActionButton);
        map(StateManager);
    }
};

} // namespace Game::Presentation::SharedWidgets

#pragma once
// The developer menu: a scene component (not a popup of the popup framework) whose object the
// developer controller shows and hides. Every button is wired once when the menu starts, each
// wiring replacing the button's code-added listeners. While active it shows the server clock,
// refreshed once per frame.
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/Scene.h"
#include "Engine/SceneManager.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Dropdown.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Debug {

class DeveloperPopup
    : public Engine::Cloneable<DeveloperPopup, Quarrowe::Common::NuvoEngineBehavior<Presentation::PresentationContext>> {
public:
    static constexpr const char* LogTag = "DeveloperPopup";

    Engine::Ref<Engine::TextComponent> ServerTime;
    Engine::Ref<Engine::Button> CloseButton;
    Engine::Ref<Engine::Button> GrayscaleOn;
    Engine::Ref<Engine::Button> GrayscaleOff;
    Engine::Ref<Engine::Button> NotificationsButton;
    Engine::Ref<Engine::Button> TestVideoRewardButton;
    Engine::Ref<Engine::Button> LaunchAdDebuggerButton;
    Engine::Ref<Engine::Button> DebugSwitcherButton;
    Engine::Ref<Engine::Button> SoftResetButton;
    Engine::Ref<Engine::Button> ToggleUIButton;
    Engine::Ref<Engine::Button> ShowFirstLayer;
    Engine::Ref<Engine::Button> ShowSecondLayer;
    Engine::Ref<Engine::Button> NuvoIdButton;
    Engine::Ref<Engine::Button> News;
    Engine::Ref<Engine::Button> ShowLocaCodesButton;
    Engine::Ref<Engine::Button> ToggleDebugTextsButton;
    Engine::Ref<Engine::Button> WeeklyTasksPopupButton;
    Engine::Ref<Engine::Button> ThrowErrorButton;
    Engine::Ref<Engine::Button> DisableTutorialButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _regionButtonTemplate;
    Engine::Ref<Engine::Transform> _regionPanelContent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> GlobalMapButtonTemplate;
    Engine::Ref<Engine::Transform> GlobalMapPanelContent;
    Engine::Ref<Engine::Button> DevCDNButton;
    Engine::Ref<Engine::Button> ProdCDNButton;
    Engine::Ref<Engine::Button> HideDebugButton;
    Engine::Ref<Engine::Button> TrainCinematicCameraButton;
    Engine::Ref<Engine::Button> ShowRaycastTargetButton;
    Engine::Ref<Engine::SceneObject> EventSystemDebug;
    Engine::Ref<Engine::Button> DialogSelector;
    Engine::Ref<Engine::UIRect> DialogSelectorWindow;
    Engine::Ref<Engine::Dropdown> DialogDropdown;
    Engine::Ref<Engine::Button> DialogCloseButton;
    Engine::Ref<Engine::Button> StartDialogButton;
    Engine::Ref<Engine::InputField> _impersonatePidInputField;
    Engine::Ref<Engine::Button> _impersonateButton;

    void CloseSelf();
    // One jump button per distinct region id, in table order, under content (emptied first).
    void CreateRegionsPanel(Engine::Transform* content, Quarrowe::Common::UxLibrary::UXLibButton* buttonTemplate);
    // One jump button per era row's map asset (duplicates stay), under content (emptied first).
    void CreateGlobalMapPanel(Engine::Transform* content, Quarrowe::Common::UxLibrary::UXLibButton* buttonTemplate);
    void TestVideoAd();
    void OnShowFirstLayerClicked();
    void OnShowSecondLayerClicked();
    void OnToggleUIButtonClicked();
    void OnNuvoIdButtonClicked();
    void OnShowLocaCodesClicked();
    void ScheduleNotifications();
    void OnButtonImpersonate();
    // The override-file writer of the environment tools (see SwitchEnvHelper::WriteConfigXml).
    static bool WriteConfigXml(const std::string& elementName, const std::string& value);
    // Every component of type T under the roots of every loaded scene but skip, inactive objects
    // included: scenes in load order, roots in scene order, components in hierarchy order.
    template <class T>
    static std::vector<T*> GetComponentsFromAllScenes(const Engine::Scene& skip);

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "DeveloperPopup"; }

protected:
    void Start() override;
    void Update() override;

private:
    void Wire(const Engine::Ref<Engine::Button>& button, System::Delegate<void()> action);
    void OnClose() { CloseSelf(); }
    void OnGrayscaleOn();
    void OnGrayscaleOff();
    void OnDebugSwitcher();
    void OnSoftReset();
    void OnNews();
    void OnToggleDebugTexts();
    void OnWeeklyTasks();
    void OnThrowError();
    void OnDisableTutorial() {}
    void OnDevCdn();
    void OnProdCdn();
    void OnHideDebug();
    void OnShowRaycastTarget();
    void OnLaunchAdDebugger();
    void OnTrainCinematicCamera();
    void OnDialogSelector();
    void OnDialogClose();
    void OnStartDialog();
    void SwitchCdn(const std::string& url);
    void Restart();
};

template <class T>
std::vector<T*> DeveloperPopup::GetComponentsFromAllScenes(const Engine::Scene& skip) {
    std::vector<T*> found;
    for (int i = 0; i < Engine::SceneManager::SceneCount(); ++i) {
        const Engine::Scene scene = Engine::SceneManager::GetSceneAt(i);
        if (scene == skip) continue;
        for (Engine::SceneObject* root : scene.GetRootSceneObjects()) {
            for (T* component : root->GetComponentsInChildren<T>(true)) found.push_back(component);
        }
    }
    return found;
}

} // namespace Game::Debug

#pragma once
// The HUD's scene component: sixteen holders of HUD elements, shown by the bits of a HUDState.
// The HUD shows the state of the most recently opened popup that is still open (or the sub-state
// that popup chose), and its core state (main or city) when none is open. It also maps materials
// to the HUD element a flying reward of that material lands on.
#include <array>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/Events/EventSubscriptions.h"
#include "Quarrowe.Common.UxLibrary/Animations/UXLibAnimations.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Hud/UXLibHUDComponent.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/Camera/WorldCameraEvents.h"
#include "Scripts/Game/Presentation/Managers/HUDStateEvents.h"
#include "Scripts/Game/Presentation/Managers/ManagerBehaviourBase.h"
#include "Scripts/Game/Presentation/Managers/ScreenEnum.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDComponents/HUDUniversalPanelManager.h"

namespace Game::Presentation::Managers {

class HUDManager;

class HUDManagerBehaviour final : public Engine::Cloneable<HUDManagerBehaviour, ManagerBehaviourBase<HUDManager>> {
public:
    using UXLibHUDComponent = Quarrowe::Common::UxLibrary::UXLibHUDComponent;
    using MaterialId = Game::Model::Identifiers::MaterialId;

    // The holders, in the order a state is applied to them.
    enum class Holder : int {
        Top,
        LeftMiddle,
        RightMiddle,
        Bottom,
        EraPassPanel,
        WarehouseCollect,
        Gems,
        Money,
        Fuel,
        UpgradeParts,
        EventPanel01,
        EventPanel02,
        CityTop,
        PopulationProgress,
        CityBottom,
        UniversalPanel,
        Count
    };
    static constexpr std::size_t HolderCount = static_cast<std::size_t>(Holder::Count);
    // The bit of each holder, by holder.
    static HUDState BitOf(Holder holder) noexcept;

    static constexpr const char* SetVisibilityEvent = "OnSetVisibility";
    static constexpr const char* SetVisibilityCompleteEvent = "OnSetVisibilityComplete";
    static constexpr const char* IsDelayAttribute = "isDelay";
    // Seconds of the city decoration's fade as the core state switches.
    static constexpr float CityDecorationFadeTime = 0.3f;

    HUDManagerBehaviour() = default;
    HUDManagerBehaviour(const HUDManagerBehaviour& other);

    // Set on the scene.
    Quarrowe::Common::UxLibrary::UXLibAnimations Animations;
    // Seconds from the first frame to the first showing; 0 to 10.
    float TimeShowHUDAfterLoading = 2.0f;
    Engine::Ref<UXLibHUDComponent>& HolderRef(Holder holder) { return _holders[static_cast<std::size_t>(holder)]; }
    UXLibHUDComponent* GetHolder(Holder holder) const { return _holders[static_cast<std::size_t>(holder)].Get(); }
    // Lets taps reach the HUD; its scene object is the HUD canvas.
    Engine::Ref<Engine::Behaviour> CanvasHitTester;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> GemsButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> MoneyButton;
    Engine::Ref<Engine::UIRect> CityDecoration;
    Engine::Ref<UI::HUD::HUDUniversalPanelManager> UniversalPanelManager;

    bool CityBlocked() const noexcept { return _cityBlocked; }
    void SetCityBlocked(bool value) noexcept { _cityBlocked = value; }
    HUDState CoreHUDState() const noexcept { return _coreHUDState; }
    HUDState CurrentHUDState() const noexcept { return _currentHUDState; }
    const std::string& CurrentPopupName() const noexcept { return _currentPopupName; }

    void SetHUDSubState(HUDState state);
    void ResetHUDSubState();
    void ChangeHUDStateToMain();
    void ChangeHUDStateToCity();
    void HideHUDCanvas();
    void ShowHUDCanvas();
    void EnableInteractionGemsMoney();
    void DisableInteractionGemsMoney();
    void ShowWarehouseCollectHudComponent();
    void SetUniversalPanel(const std::vector<MaterialId>& materialIds);
    void TryAddToUniversalPanel(const MaterialId& materialId);
    void SetActionButton(Quarrowe::Common::UxLibrary::UXLibBasicComponent::ClickAction onClickAction,
                         const std::string& buttonText, const std::string& buttonSpriteId);
    void HideActionButton();
    void ClearUniversalPanel();

    // The element a reward of the material flies to: the registered one; else, for a visible
    // currency the universal panel takes, the universal panel; else the warehouse bar.
    UXLibHUDComponent* GetHUDComponent(const MaterialId& materialId);
    // The first registration of a material stays.
    void RegisterMaterialId(const MaterialId& materialId, Engine::Ref<UXLibHUDComponent> hudComponent);
    void UnregisterMaterialId(const MaterialId& materialId);
    UXLibHUDComponent* WarehouseCollectHUDComponent() const { return GetHolder(Holder::WarehouseCollect); }
    void SetHUDComponentsClicking(bool value);
    // No popup on the stack, or none recorded.
    bool IsAllPopupsClosed() const;
    // A currency whose definition is not hidden: one the universal panel may show.
    bool IsVisibleCurrency(const MaterialId& materialId) const;

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void OnHUDStateChanged(const HUDStateChanged& evt);
    void OnHUDStateRestored(const HUDStateRestored& evt);
    void OnCameraStartFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStartFollowEvent>& evt);
    void OnCameraStoppedFollow(const std::shared_ptr<Camera::WorldCameraEvents::CameraStoppedFollowEvent>& evt);
    void OnSetVisibilityComplete(const Engine::UIGraph::GraphDataPtr& data);
    void ShowAfterLoading();

    void SetHUDVisibility(HUDState state, bool isDelay);
    void HideImmediateHUDComponents();
    void RestoreHUD();
    void SetCityDecorationActive(bool active);
    void FadeCityDecoration(bool fadeIn);
    bool IsCollectInProgress() const;
    std::optional<ScreenEnum> ActiveScreen() const;

    std::array<Engine::Ref<UXLibHUDComponent>, HolderCount> _holders;
    bool _cityBlocked = false;
    HUDState _coreHUDState = HUDState::WorldAll;
    // In the order of addition.
    std::vector<std::pair<std::string, HUDState>> _openedPopupHUDStates;
    std::unordered_map<std::string, HUDState> _openedPopupHUDSubStates;
    std::unordered_map<std::string, Engine::Ref<UXLibHUDComponent>> _hudComponents;
    std::string _currentPopupName;
    std::optional<ScreenEnum> _activeScreen = ScreenEnum::Station;
    HUDState _currentHUDState = HUDState::None;
    bool _followingTrain = false;
    Quarrowe::Common::EventSubscriptions _subscriptions;
};

} // namespace Game::Presentation::Managers

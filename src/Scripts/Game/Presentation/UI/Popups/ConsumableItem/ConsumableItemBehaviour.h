#pragma once
// One consumable card of the buildings' consumables popups: the material tile, the amount held, a
// use button (something held) or a video-ad button (nothing held) and a background colour for the
// kind of consumable. The popup that made the card decides what a click does.
#include <functional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/MaterialItemComponentBehaviour.h"

namespace Game::Presentation::UI::Popups {

class ConsumableItemBehaviour final
    : public Engine::Cloneable<ConsumableItemBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* DefaultBackgroundState = "Default";
    static constexpr const char* FuelBackgroundState = "Red";
    static constexpr const char* PassengerBackgroundState = "Green";
    static constexpr const char* RepairKitBackgroundState = "Orange";
    static constexpr const char* WorkersBackgroundState = "Purple";

    using UseAction = std::function<void(ConsumableItemBehaviour&)>;

    ConsumableItemBehaviour() = default;
    // The template's references and state names; a copy has no use action.
    ConsumableItemBehaviour(const ConsumableItemBehaviour& other)
        : Cloneable(other), _inventoryAmountText(other._inventoryAmountText),
          _materialItemComponent(other._materialItemComponent), _useButton(other._useButton),
          _videoAdButton(other._videoAdButton), _stateManager(other._stateManager), _useState(other._useState),
          _videoAdState(other._videoAdState), _colorStateManager(other._colorStateManager),
          _collectSource(other._collectSource) {}

    Engine::Ref<Engine::TextComponent> _inventoryAmountText;
    Engine::Ref<SharedWidgets::MaterialItemComponentBehaviour> _materialItemComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _useButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _videoAdButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _useState = "Use";
    std::string _videoAdState = "VideoAd";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _colorStateManager;
    Engine::Ref<Engine::Transform> _collectSource;

    // Replaces the use action and shows the amount, the button state, the tile and the colour.
    void SetAsConsumable(const Game::Model::Identifiers::MaterialId& materialId, int amountInWarehouse,
                         const std::string& backgroundState, UseAction useAction);
    void SetBackgroundState(const std::string& state);
    void OnClick(bool interactable);
    Engine::Transform* CollectSource() const { return _collectSource.Get(); }

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_inventoryAmountText);
        map(_materialItemComponent);
        map(_useButton);
        map(_videoAdButton);
        map(_stateManager);
        map(_colorStateManager);
        map(_collectSource);
    }
    std::string TypeName() const override { return "ConsumableItemBehaviour"; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    UseAction _useAction;
};

} // namespace Game::Presentation::UI::Popups

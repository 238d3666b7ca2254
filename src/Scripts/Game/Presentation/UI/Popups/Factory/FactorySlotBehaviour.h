#pragma once
// One production slot of the factory screen: empty, producing with its progress, finished, or the
// next slot that can be bought with gems. Every tap goes through the slot's gem button; a finished
// slot is collected as far as the warehouse has room, the extra slot is bought, any other slot
// only shakes its picture.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Ref.h"
#include "Engine/UI/Image.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Game/Model/Factory/FactorySessionData.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Buttons/GemsBuyButtonBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ProductionIndicatorBehaviour.h"

namespace Game::Presentation::UI::Popups {

class FactorySlotBehaviour final
    : public Engine::Cloneable<FactorySlotBehaviour, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    enum class SlotState { Hidden, Empty, Processing, Complete, ExtraSlot };

    FactorySlotBehaviour() = default;
    // The template's references and state names; a copy shows no slot until Init.
    FactorySlotBehaviour(const FactorySlotBehaviour& other)
        : Cloneable(other), _gemsBuyButton(other._gemsBuyButton), _productionIndicator(other._productionIndicator),
          _productImage(other._productImage), _stateManager(other._stateManager), _emptyState(other._emptyState),
          _processingState(other._processingState), _completeState(other._completeState),
          _extraSlotState(other._extraSlotState) {}

    Engine::Ref<SharedWidgets::GemsBuyButtonBehaviour> _gemsBuyButton;
    Engine::Ref<SharedWidgets::ProductionIndicatorBehaviour> _productionIndicator;
    Engine::Ref<Engine::Image> _productImage;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    std::string _emptyState = "Empty";
    std::string _processingState = "Processing";
    std::string _completeState = "Complete";
    std::string _extraSlotState = "ExtraSlot";

    void Init(const Game::Model::Identifiers::FactoryId& factoryId, std::int32_t slotIndex,
              std::function<void()> refreshSlotListCallback);
    void RefreshState();
    void RefreshProgress();
    void OnSlotClicked();
    double GetSortWeight() const noexcept { return _sortWeight; }

    SlotState State() const noexcept { return _state; }
    std::int32_t SlotIndex() const noexcept { return _slotIndex; }
    const std::optional<Game::Model::Factory::FactorySlotData>& SlotData() const noexcept { return _slotData; }
    // Whole seconds since the start over whole seconds of the production, clamped to 0..1; 1 for a
    // production without duration.
    static float Progress(System::DateTime startedAt, System::DateTime finishAt, System::DateTime now);

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_gemsBuyButton);
        map(_productionIndicator);
        map(_productImage);
        map(_stateManager);
    }
    std::string TypeName() const override { return "FactorySlotBehaviour"; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void ChangeState(SlotState state, const std::string& stateName);
    void Shake();
    std::optional<Game::Model::Factory::FactoryData> ReadFactory() const;

    Game::Model::Identifiers::FactoryId _factoryId;
    std::shared_ptr<const ::Definitions::FactoryDefinition> _definition;
    std::int32_t _slotIndex = 0;
    std::function<void()> _refreshSlotListCallback;
    std::optional<Game::Model::Factory::FactorySlotData> _slotData;
    double _sortWeight = 0.0;
    SlotState _state = SlotState::Empty;
};

} // namespace Game::Presentation::UI::Popups

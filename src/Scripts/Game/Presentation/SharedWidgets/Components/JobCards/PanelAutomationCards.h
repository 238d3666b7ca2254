#pragma once
// The automation line cards of the jobs panel's card family: one cargo line (which earns a
// material) or one passenger line each, showing the line's income per cycle and a hint to set the
// line up or to edit it. They select and dispatch as the job cards do, with the line id in place
// of the job.
#include <functional>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineEvents.h"
#include "Scripts/Game/Model/Identifiers/Identifiers.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotEvents.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"

namespace Game::Presentation::SharedWidgets {

class EraBadgeBehaviour;

// What both automation cards share: the selection looks, the two hints, the body and action
// buttons, and the two callbacks.
class AutomatizationCardBehaviour
    : public Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>,
      public ICard {
public:
    using SelectCallback = std::function<void(ICard&)>;

    static constexpr const char* SetupActionKey = "GUI238";
    static constexpr const char* EditActionKey = "GUI252";

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _selectionStateManager;
    std::string _selectedState = "Selected";
    std::string _deselectedState = "Deselected";
    std::string _selectedImmediatelyState = "SelectedImmediately";
    std::string _deselectedImmediatelyState = "DeselectedImmediately";
    Engine::Ref<Engine::UIRect> _setupAutomazationInfoTextRT;
    Engine::Ref<Engine::UIRect> _editAutomazationInfoTextRT;
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _actionButton;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::TextComponent> _locationNameText;

    void Select() override { ChangeSelectionState(_selectedState); }
    void Deselect() override { ChangeSelectionState(_deselectedState); }
    void SelectImmediately() override { ChangeSelectionState(_selectedImmediatelyState); }
    void DeselectImmediately() override { ChangeSelectionState(_deselectedImmediatelyState); }

    const std::string& SelectionState() const noexcept { return _selectionState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;

protected:
    AutomatizationCardBehaviour() = default;
    // A copy keeps the template's fields, not the line or the callbacks.
    AutomatizationCardBehaviour(const AutomatizationCardBehaviour& other);
    AutomatizationCardBehaviour& operator=(const AutomatizationCardBehaviour&) = delete;

    void OnDestroy() override;

    // Stores the shared arguments and wires the body; the body button shows only with a dispatch
    // action; the card starts deselected at once; the action button is wired when used.
    void InitCard(bool hasDispatchAction, bool isUsedActionButton, SelectCallback onActionButtonClickCallback);
    // With a milestone: the edit hint and "GUI252"; without: the setup hint and "GUI238". Then the
    // action button's layout is aligned again.
    void ShowHints(bool hasMilestone);
    // A body tap: with the action button, asks to be selected unless selected; without, dispatches.
    void OnClickCard();
    virtual void Dispatch() = 0;
    void ChangeSelectionState(const std::string& state);
    static std::string Translate(std::string_view key);

    SelectCallback _onActionButtonClickCallback;
    bool _isUsedActionButton = false;
    bool _subscribed = false;
    std::string _selectionState;
};

class MaterialAutomatizationCardBehaviour final
    : public Engine::Cloneable<MaterialAutomatizationCardBehaviour, AutomatizationCardBehaviour> {
public:
    using ClickCallback = std::function<void(const Game::Model::Identifiers::CargoAutomationLineId&)>;

    Engine::Ref<Engine::Image> _materialImage;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Engine::TextComponent> _incomeText;
    Engine::Ref<Engine::TextComponent> _warehouseAmount;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _typeStateManager;
    std::string _eraState;
    std::string _eventState;

    MaterialAutomatizationCardBehaviour() = default;
    MaterialAutomatizationCardBehaviour(const MaterialAutomatizationCardBehaviour& other);

    // A line without a definition row fails with a key-not-found error.
    void Init(const Game::Model::Identifiers::CargoAutomationLineId& lineId, ClickCallback onClickCallback,
              bool isUsedActionButton, SelectCallback onActionButtonClickCallback);
    void Refresh();
    const Game::Model::Identifiers::CargoAutomationLineId& LineId() const noexcept { return _cargoAutomationLineId; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MaterialAutomatizationCardBehaviour"; }

protected:
    void OnDestroy() override;
    void Dispatch() override;

private:
    void OnLineChanged(
        const Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent& evt);
    void OnMaterialChanged(const Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent& evt);

    Game::Model::Identifiers::CargoAutomationLineId _cargoAutomationLineId;
    ClickCallback _onClickCallback;
};

class PassengersAutomatizationCardBehaviour final
    : public Engine::Cloneable<PassengersAutomatizationCardBehaviour, AutomatizationCardBehaviour> {
public:
    using ClickCallback = std::function<void(const Game::Model::Identifiers::PassengerAutomationLineId&)>;

    Engine::Ref<Engine::Image> _destinationImage;
    Engine::Ref<Engine::TextComponent> _lineNameText;
    // Its own text is the income amount, its first sub-component's text the cycle length.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _incomeComponent;

    PassengersAutomatizationCardBehaviour() = default;
    PassengersAutomatizationCardBehaviour(const PassengersAutomatizationCardBehaviour& other);

    // A line without a definition row fails with a key-not-found error.
    void Init(const Game::Model::Identifiers::PassengerAutomationLineId& lineId, ClickCallback onClickCallback,
              bool isUsedActionButton, SelectCallback onActionButtonClickCallback);
    void Refresh();
    const Game::Model::Identifiers::PassengerAutomationLineId& LineId() const noexcept { return _passengerLineId; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "PassengersAutomatizationCardBehaviour"; }

protected:
    void OnDestroy() override;
    void Dispatch() override;

private:
    void OnLineChanged(
        const Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent&
            evt);

    Game::Model::Identifiers::PassengerAutomationLineId _passengerLineId;
    ClickCallback _onClickCallback;
};

} // namespace Game::Presentation::SharedWidgets

/*
 * Separates what a card takes from its template from what it is given per job. The public Ref and
 * state name fields are carried over to a clone, while the record, the callbacks and the current
 * states are filled by Init and the select methods. Both looks are driven by name: a state string
 * is recorded and then passed to the matching state manager.
 */
#pragma once
// The card of one mega job in the jobs panel: name, region, locomotive count, minimum power (or
// that it is under way), visible rewards, era or event look. Its trainyard button hands the mega
// job to the panel; a body tap asks the panel to select the card.
#include <functional>
#include <memory>
#include <string>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"

namespace Definitions {
class LocomotiveMegaJobDefinition;
}

namespace Game::Presentation::SharedWidgets {

class EraBadgeBehaviour;

class MegaJobCardBehaviour final
    : public Engine::Cloneable<MegaJobCardBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>,
      public ICard {
public:
    using MegaJobRecord = Game::Model::MegaJob::LocomotiveMegaJobSessionData::LocomotiveMegaJobData;
    using ClickCallback = std::function<void(const MegaJobRecord&, bool)>;
    using SelectCallback = std::function<void(ICard&)>;

    // Each Ref below may be unset: the code checks it before use and skips that part of the card.
    Engine::Ref<Engine::TextComponent> _locomotiveCountText;
    Engine::Ref<Engine::TextComponent> _powerText;
    Engine::Ref<Engine::TextComponent> _megajobNameText;
    Engine::Ref<Engine::TextComponent> _locationName;
    Engine::Ref<EraBadgeBehaviour> _eraBadge;
    Engine::Ref<Engine::Image> _eventImage;
    Engine::Ref<Engine::TextComponent> DEBUG_Text;
    Engine::Ref<Engine::Button> DEBUG_ForceCompleteButton;
    Engine::Ref<Engine::Button> _cardButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _trainYardButton;
    // Instantiated once for each material shown; without it the reward row stays empty.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _rewardTemplate;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _layoutRewards;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _selectionStateManager;
    // These names must match the states that _selectionStateManager knows. _selectedState is also
    // what a card tap is compared with to tell whether the card is selected.
    std::string _selectedState = "Selected";
    std::string _deselectedState = "Deselected";
    std::string _selectedImmediatelyState = "SelectedImmediately";
    std::string _deselectedImmediatelyState = "DeselectedImmediately";
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _typeStateManager;
    std::string _defaultMegaJobState = "Default";
    std::string _eventMegaJobState = "Event";
    // The card's own copy of the record, taken by Init. The click handlers and the force-complete
    // command read it, so it must be filled before a click.
    MegaJobRecord MegaJobData;

    MegaJobCardBehaviour() = default;
    // A copy keeps the template's fields, not the mega job or the callbacks.
    MegaJobCardBehaviour(const MegaJobCardBehaviour& other);

    // Needs a presentation context with definitions and a mega job model. Localization and assets
    // may be missing: keys are then shown as text and sprites are left alone.
    void Init(const MegaJobRecord& megaJobData, ClickCallback onClickCallback, bool isUsedActionButton,
              SelectCallback onActionButtonClickCallback);
    void Select() override { ChangeSelectionState(_selectedState); }
    void Deselect() override { ChangeSelectionState(_deselectedState); }
    void SelectImmediately() override { ChangeSelectionState(_selectedImmediatelyState); }
    // Init also calls this, so a card has a selection state from then on.
    void DeselectImmediately() override { ChangeSelectionState(_deselectedImmediatelyState); }
    // Replaces the whole reward row; it does not add to the one already shown.
    void CreateRewards(const std::vector<Game::Model::ValueObjects::Item>& rewards);

    void OnClickCard();
    void OnClickTrainYard(bool isEnabled);
    void OnClickForceComplete();

    // Empty until Init or one of the select methods has run.
    const std::string& SelectionState() const noexcept { return _selectionState; }
    const std::string& TypeState() const noexcept { return _typeState; }

    void RemapReferences(const Engine::ReferenceMap& map) override;
    std::string TypeName() const override { return "MegaJobCardBehaviour"; }

protected:
    void OnDestroy() override;

private:
    void ChangeSelectionState(const std::string& state);
    void ChangeTypeState(const std::string& state);

    SelectCallback _onActionButtonClickCallback;
    // Shared ownership keeps the definition alive as long as the card holds it. Null until Init.
    std::shared_ptr<const ::Definitions::LocomotiveMegaJobDefinition> _megaJobDefinition;
    ClickCallback _onClickCallback;
    bool _isUsedActionButton = false;
    std::string _selectionState;
    std::string _typeState;
};

} // namespace Game::Presentation::SharedWidgets

/*
 * Runs two kinds of automation card, cargo and passenger, on one shared base. The base wires the
 * buttons, keeps the selection state and switches the hints; each derived card keeps its line id
 * and typed callback and supplies Dispatch, which the base calls on a tap. Init sets the line,
 * calls InitCard, draws the card through Refresh and then registers for model events. Those events
 * call Refresh again, which reads the current line data afresh, so no line state is cached.
 * OnDestroy undoes the registration before the base clears the buttons.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelAutomationCards.h"

#include <utility>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.UxLibrary/Layouts/BaseUXLibLayout.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/PresentationServices.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Exception.h"

namespace Game::Presentation::SharedWidgets {

namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;
using ButtonListener = System::Delegate<void()>;
using CargoLineChanged = Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineChangedEvent;
using PassengerLineChanged =
    Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineChangedEvent;
using MaterialChanged = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;

namespace {

// Shown before the income of a line that has no milestone yet.
constexpr const char* NoIncome = "--";
// Used with whole-number division, so part hours are dropped: 7200 seconds give 2 and 5400 give 1.
constexpr std::int32_t SecondsPerHour = 3600;

// Accepts a null label so that callers can pass an unset Ref's Get() straight in.
void SetText(Engine::TextComponent* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

void SetShown(const Engine::Ref<Engine::UIRect>& rect, bool shown) {
    if (auto* object = rect.Get()) object->SceneObject()->SetActive(shown);
}

// The one place where a missing context turns into an exception; methods that must survive without
// a context have to test Context() themselves, as the OnDestroy overrides do.
PresentationServices& Services(PresentationContext* context) {
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

// With no image, context or assets the call does nothing, and the image keeps whatever sprite it
// had.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

} // namespace

// ---------------------------------------------------------------------------------------------

AutomatizationCardBehaviour::AutomatizationCardBehaviour(const AutomatizationCardBehaviour& other)
    : Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>(other), ICard(other),
      _selectionStateManager(other._selectionStateManager), _selectedState(other._selectedState),
      _deselectedState(other._deselectedState), _selectedImmediatelyState(other._selectedImmediatelyState),
      _deselectedImmediatelyState(other._deselectedImmediatelyState),
      _setupAutomazationInfoTextRT(other._setupAutomazationInfoTextRT),
      _editAutomazationInfoTextRT(other._editAutomazationInfoTextRT), _cardButton(other._cardButton),
      _actionButton(other._actionButton), _eraBadge(other._eraBadge), _locationNameText(other._locationNameText) {}

// Covers the shared Ref fields alone. Derived cards override this and must call it, or their
// clones would miss the mapping of the buttons, hints and labels kept here.
void AutomatizationCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_selectionStateManager);
    map(_setupAutomazationInfoTextRT);
    map(_editAutomazationInfoTextRT);
    map(_cardButton);
    map(_actionButton);
    map(_eraBadge);
    map(_locationNameText);
}

// Being static, this can reach just a Context() that belongs to no single card. Without a
// localization service the key comes back unchanged, so a label would read "GUI238".
std::string AutomatizationCardBehaviour::Translate(std::string_view key) {
    const PresentationServices& services = Services(Context());
    return services.Localization != nullptr ? services.Localization->Translate(key) : std::string(key);
}

// Derived Init methods call this after storing their id and callback, since the wired buttons lead
// to Dispatch, which reads both.
void AutomatizationCardBehaviour::InitCard(bool hasDispatchAction, bool isUsedActionButton,
                                           SelectCallback onActionButtonClickCallback) {
    _isUsedActionButton = isUsedActionButton;
    _onActionButtonClickCallback = std::move(onActionButtonClickCallback);
    if (auto* button = _cardButton.Get()) {
        // Cleared first so that calling Init again on the same card does not leave two listeners
        // and dispatch twice for one tap.
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(ButtonListener::Bind<&AutomatizationCardBehaviour::OnClickCard>(this));
        // With no dispatch action the whole body button is hidden, which also rules out selecting
        // the card by a tap on it.
        button->SceneObject()->SetActive(hasDispatchAction);
    }
    DeselectImmediately();
    if (!isUsedActionButton) return;
    if (auto* button = _actionButton.Get()) {
        // The action button dispatches at once, whatever the selection state. The lambda holds a
        // Ref and checks it at click time, so an unresolved card is ignored.
        button->SetOnClickAction([self = Engine::Ref<AutomatizationCardBehaviour>(this)](bool) {
            if (AutomatizationCardBehaviour* card = self.Get()) card->Dispatch();
        });
    }
}

void AutomatizationCardBehaviour::ShowHints(bool hasMilestone) {
    SetShown(_setupAutomazationInfoTextRT, !hasMilestone);
    SetShown(_editAutomazationInfoTextRT, hasMilestone);
    auto* button = _actionButton.Get();
    if (button == nullptr) return;
    if (button->Text) button->Text->SetText(Translate(hasMilestone ? EditActionKey : SetupActionKey));
    // Aligned after the text is set, because the two labels can differ in width.
    if (auto* layout = button->Layout.Get()) layout->Align();
}

// Example: with the action button in use, a tap on a deselected card calls the select callback and
// dispatches nothing; the look changes when the callback's owner calls Select. Without the action
// button the same tap goes straight to Dispatch.
void AutomatizationCardBehaviour::OnClickCard() {
    if (!_isUsedActionButton) {
        Dispatch();
        return;
    }
    if (_selectionState == _selectedState || !_onActionButtonClickCallback) return;
    // A local copy keeps the function alive while it runs, even if the call leads back into Init
    // and replaces the member.
    const auto callback = _onActionButtonClickCallback;
    callback(*this);
}

// The state is stored whether or not a manager is set, so the check in OnClickCard does not depend
// on the visuals.
void AutomatizationCardBehaviour::ChangeSelectionState(const std::string& state) {
    _selectionState = state;
    if (auto* manager = _selectionStateManager.Get()) manager->ChangeStateTo(state);
}

void AutomatizationCardBehaviour::OnDestroy() {
    if (auto* button = _cardButton.Get()) button->OnClick().RemoveAllListeners();
    // Matches InitCard, which sets an action on this button just when it is in use; otherwise the
    // button is left alone.
    if (_isUsedActionButton) {
        if (auto* button = _actionButton.Get()) button->RemoveAllListeners();
    }
}

// ---------------------------------------------------------------------------------------------

MaterialAutomatizationCardBehaviour::MaterialAutomatizationCardBehaviour(
    const MaterialAutomatizationCardBehaviour& other)
    : Engine::Cloneable<MaterialAutomatizationCardBehaviour, AutomatizationCardBehaviour>(other),
      _materialImage(other._materialImage), _eventImage(other._eventImage), _incomeText(other._incomeText),
      _warehouseAmount(other._warehouseAmount), _typeStateManager(other._typeStateManager), _eraState(other._eraState),
      _eventState(other._eventState) {}

// The base call handles the shared fields; the lines after it add this card's own. The era and
// event state names are strings and need no mapping.
void MaterialAutomatizationCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    AutomatizationCardBehaviour::RemapReferences(map);
    map(_materialImage);
    map(_eventImage);
    map(_incomeText);
    map(_warehouseAmount);
    map(_typeStateManager);
}

void MaterialAutomatizationCardBehaviour::Init(const Ids::CargoAutomationLineId& lineId, ClickCallback onClickCallback,
                                               bool isUsedActionButton, SelectCallback onActionButtonClickCallback) {
    _cargoAutomationLineId = lineId;
    _onClickCallback = std::move(onClickCallback);
    // The test reads the member, not the parameter, because the parameter has just been moved from
    // and no longer tells whether a callback was given.
    InitCard(static_cast<bool>(_onClickCallback), isUsedActionButton, std::move(onActionButtonClickCallback));
    // The line's row must exist: a card of an unknown line is a fault of its owner.
    Require(Services(Context()).Definitions).Get<::Definitions::CargoAutomationLineDefinition>(lineId.Id());
    Refresh();
    // Init may run again for another line. The handlers read the current line id through Refresh,
    // so one registration is enough and a second would double the work.
    if (!_subscribed) {
        RegisterEvent<&MaterialAutomatizationCardBehaviour::OnLineChanged>();
        RegisterEvent<&MaterialAutomatizationCardBehaviour::OnMaterialChanged>();
        _subscribed = true;
    }
}

// Redraws the changing parts from the models. A missing line model or an unknown line counts as
// having no milestone and shows "--" with the setup hint, while a missing definition row is an
// error. Without a warehouse model the stock text stays as it was.
void MaterialAutomatizationCardBehaviour::Refresh() {
    PresentationServices& services = Services(Context());
    auto& definitions = Require(services.Definitions);
    const auto* model = services.GameModel != nullptr
                            ? services.GameModel->GetReadOnly<Game::Model::CargoAutomation::ICargoAutomationLineModel>()
                            : nullptr;
    const auto definition = definitions.Get<::Definitions::CargoAutomationLineDefinition>(_cargoAutomationLineId.Id());
    const auto* line = model != nullptr ? model->GetLineData(_cargoAutomationLineId) : nullptr;
    if (services.WarehouseModel != nullptr)
        SetText(_warehouseAmount.Get(),
                std::to_string(services.WarehouseModel->GetAmount(definition->IncomeMaterial())));
    // True implies that line is not null, which the milestone lookup below relies on.
    const bool hasMilestone = line != nullptr && line->CurrentMilestoneDefinitionId.HasValue();
    if (hasMilestone) {
        const auto milestone = definitions.Get<::Definitions::CargoAutomationLineMilestoneDefinition>(
            line->CurrentMilestoneDefinitionId.Id());
        // The travel time comes from the line's own definition. A TravelTime of 28800 seconds
        // gives 28800 / 3600 = 8, so the text ends in " / 8h".
        SetText(_incomeText.Get(), NumberExtensions::ToCV3Format(milestone->IncomeAmount()) + " / " +
                                       std::to_string(definition->TravelTime / SecondsPerHour) + "h");
    } else {
        SetText(_incomeText.Get(), NoIncome);
    }
    ShowHints(hasMilestone);
}

// The callback is copied before the call for the same reason as in OnClickCard: it may lead to a
// new Init that overwrites the member.
void MaterialAutomatizationCardBehaviour::Dispatch() {
    if (!_onClickCallback) return;
    const auto callback = _onClickCallback;
    callback(_cargoAutomationLineId);
}

// The event's content is not examined, so a change to another line also redraws this card; the
// result is still right because Refresh looks up its own line id.
void MaterialAutomatizationCardBehaviour::OnLineChanged(const CargoLineChanged&) { Refresh(); }

// Keeps the stock text current. Here too, a change of a different material just causes an extra
// redraw.
void MaterialAutomatizationCardBehaviour::OnMaterialChanged(const MaterialChanged&) { Refresh(); }

void MaterialAutomatizationCardBehaviour::OnDestroy() {
    // Unregistering is skipped when the context is already gone. The flag is cleared either way,
    // and the base runs last to take the listeners off the buttons.
    if (_subscribed && Context() != nullptr) {
        UnregisterEvent<&MaterialAutomatizationCardBehaviour::OnLineChanged>();
        UnregisterEvent<&MaterialAutomatizationCardBehaviour::OnMaterialChanged>();
    }
    _subscribed = false;
    AutomatizationCardBehaviour::OnDestroy();
}

// ---------------------------------------------------------------------------------------------

PassengersAutomatizationCardBehaviour::PassengersAutomatizationCardBehaviour(
    const PassengersAutomatizationCardBehaviour& other)
    : Engine::Cloneable<PassengersAutomatizationCardBehaviour, AutomatizationCardBehaviour>(other),
      _destinationImage(other._destinationImage), _lineNameText(other._lineNameText),
      _incomeComponent(other._incomeComponent) {}

void PassengersAutomatizationCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    AutomatizationCardBehaviour::RemapReferences(map);
    map(_destinationImage);
    map(_lineNameText);
    map(_incomeComponent);
}

// Name, region, era and picture depend on the definitions alone, so they are set once here;
// Refresh later redraws just the income and the hints. The line and its region must both have
// definition rows.
void PassengersAutomatizationCardBehaviour::Init(const Ids::PassengerAutomationLineId& lineId,
                                                 ClickCallback onClickCallback, bool isUsedActionButton,
                                                 SelectCallback onActionButtonClickCallback) {
    _passengerLineId = lineId;
    _onClickCallback = std::move(onClickCallback);
    // Must follow the move into _onClickCallback, since the member decides whether the body button
    // is shown.
    InitCard(static_cast<bool>(_onClickCallback), isUsedActionButton, std::move(onActionButtonClickCallback));
    auto& definitions = Require(Services(Context()).Definitions);
    const auto definition = definitions.Get<::Definitions::PassengerAutomationLineDefinition>(lineId.Id());
    SetText(_lineNameText.Get(), Translate(definition->NameLocaKey));
    const auto region = definitions.Get<::Definitions::RegionDefinition>(definition->RegionId().Id());
    SetText(_locationNameText.Get(), Translate(region->NameLocaKey));
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(region->EraId());
    LoadSprite(Context(), _destinationImage.Get(), definition->PreviewSpriteId());
    Refresh();
    if (!_subscribed) {
        RegisterEvent<&PassengersAutomatizationCardBehaviour::OnLineChanged>();
        _subscribed = true;
    }
}

// Unlike the cargo card, the cycle length is one game setting shared by all passenger lines, and
// it is shown even without a milestone. A travel time of 14400 seconds then reads "--" beside "/
// 4h".
void PassengersAutomatizationCardBehaviour::Refresh() {
    PresentationServices& services = Services(Context());
    auto& definitions = Require(services.Definitions);
    const std::int32_t travelTime = ::Definitions::DefinitionExtensions::GetSetting(
                                        definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                        ::Definitions::GameSettingKey::TravelTime)
                                        ->Get(0);
    const std::string cycle = "/ " + std::to_string(travelTime / SecondsPerHour) + "h";
    const auto* model = services.PassengerAutomationDepotModel;
    const auto* line = model != nullptr ? model->GetLineData(_passengerLineId) : nullptr;
    // Covers a missing model, an unknown line and a line without a milestone in one test, so the
    // lookup below can use line freely.
    const bool hasMilestone = line != nullptr && line->CurrentMilestoneDefinitionId.HasValue();
    std::string income = NoIncome;
    if (hasMilestone)
        income = NumberExtensions::ToCV3Format(
            definitions
                .Get<::Definitions::PassengerAutomationLineMilestoneDefinition>(line->CurrentMilestoneDefinitionId.Id())
                ->IncomeAmount());
    if (auto* component = _incomeComponent.Get()) {
        SetText(component->Text.Get(), income);
        // The cycle text needs a first sub-component; a layout without one shows the income alone.
        if (!component->SubComponents.empty()) SetText(component->SubComponents[0].Text.Get(), cycle);
    }
    ShowHints(hasMilestone);
}

// Does nothing without a callback. As on the cargo card, a copy is called so that the function
// outlives a replaced member.
void PassengersAutomatizationCardBehaviour::Dispatch() {
    if (!_onClickCallback) return;
    const auto callback = _onClickCallback;
    callback(_passengerLineId);
}

// Runs for changes to other passenger lines too; Refresh reads by this card's own id, so the shown
// line stays the same.
void PassengersAutomatizationCardBehaviour::OnLineChanged(const PassengerLineChanged&) { Refresh(); }

void PassengersAutomatizationCardBehaviour::OnDestroy() {
    // The event registration is dropped while the context is still there to take the call; without
    // a context this step is skipped and the base cleanup still runs.
    if (_subscribed && Context() != nullptr) UnregisterEvent<&PassengersAutomatizationCardBehaviour::OnLineChanged>();
    _subscribed = false;
    AutomatizationCardBehaviour::OnDestroy();
}

} // namespace Game::Presentation::SharedWidgets

#include "Scripts/Game/Presentation/UI/Popups/AutomatizationPassengersLocationPopup/AutomatizationPassengersLocationPopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotCommands.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Events/AutomationEvents.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationWarning/AutomatizationWarningPopup.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainFollow/TrainFollowPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/UnsavedChanges/UnsavedChangesPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::Utils::SceneObjectUtils;
using Game::Model::PassengerAutomation::IPassengerAutomationDepotModel;
using Milestones = ::Definitions::PassengerAutomationLineMilestoneDefinitionExtension;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;

constexpr const char* YouHaveToHaveAtLeastXTrainInDepot = "GUI233";
constexpr const char* NotEnoughCapacityForAutomation = "GUI497";
constexpr const char* PassengerAutomationEmptyInfoText = "GUI487";
constexpr const char* NextIncome = "GUI021";
constexpr const char* Warning = "GUI022";
constexpr const char* DurabilityLostWarningText = "GUI025";
constexpr const char* YouHaveUnsavedChangesWarningText = "GUI144";
constexpr const char* OnShowLocationSelection = "OnShowLocationSelection";
constexpr const char* OnShowLocationDetail = "OnShowLocationDetail";
constexpr const char* OnShowTrainSelection = "OnShowTrainSelection";

const IPassengerAutomationDepotModel* Depot(PresentationContext* context) {
    return context != nullptr ? context->Services().PassengerAutomationDepotModel : nullptr;
}

const Game::Model::PassengerTrain::PassengerTrainModel* PassengerTrains(PresentationContext* context) {
    return context != nullptr ? dynamic_cast<const Game::Model::PassengerTrain::PassengerTrainModel*>(
                                    context->Services().PassengerTrainModel)
                              : nullptr;
}

std::int32_t DepotSetting(::Definitions::GameDefinitions& definitions, std::string_view key, std::int32_t fallback) {
    return ::Definitions::DefinitionExtensions::GetSetting(definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                                           key)
        ->Get(fallback);
}

void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

Engine::TextComponent* TextAt(Quarrowe::Common::UxLibrary::UXLibContainer* container, std::size_t index) {
    return container != nullptr && index < container->Texts.size() ? container->Texts[index].Get() : nullptr;
}

Engine::Image* ImageAt(Quarrowe::Common::UxLibrary::UXLibContainer* container, std::size_t index) {
    return container != nullptr && index < container->Images.size() ? container->Images[index].Get() : nullptr;
}

void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

void Align(Quarrowe::Common::UxLibrary::UXLibContainer* container) {
    if (container != nullptr && container->Layout) container->Layout->Align();
}

void ShowFloating(PresentationContext* context, const std::string& text) {
    if (context != nullptr && context->Services().Notifications != nullptr)
        context->Services().Notifications->ShowFloatingText(text, 2.0F);
}

// A passenger train's capacity; 0 for one the model does not know.
auto CapacityOf(const Game::Model::PassengerTrain::PassengerTrainModel& trains) {
    return [&trains](const Ids::PassengerTrainReferenceId& id) {
        const auto* data = trains.FindPassengerTrain(id);
        return data != nullptr ? data->Stats.PassengerCapacity.Capacity : 0;
    };
}

} // namespace

// ---- detail

void AutomatizationPassengersLocationDetailBehaviour::Init(const Ids::PassengerAutomationLineId& lineId,
                                                           IAutomatizationPassengersLocationPopup* popup,
                                                           bool showBackButton) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* depot = Depot(context);
    if (definitions == nullptr || depot == nullptr || popup == nullptr) return;
    _passengersLocationPopup = popup;
    _passengerAutomationLineDefinition =
        definitions->Get<::Definitions::PassengerAutomationLineDefinition>(lineId.Id());
    const auto& line = *_passengerAutomationLineDefinition;
    const std::int32_t hours = DepotSetting(*definitions, ::Definitions::GameSettingKey::TravelTime, 0) / 3600;
    const std::string perTime = System::String::Format("/ {0}h", hours);

    const Engine::Ref<AutomatizationPassengersLocationDetailBehaviour> self(this);
    if (auto* back = _backButton.Get()) {
        back->SceneObject()->SetActive(showBackButton);
        back->SetOnClickAction([self](bool enabled) {
            if (auto* detail = self.Get()) detail->OnBackClicked(enabled);
        });
    }
    const std::string name = Actions::Translate(context, line.NameLocaKey);
    SetText(_locationNameHeaderText.Get(), name);
    SetText(_locationNameText.Get(), name);
    SetText(_locationPercentValueText.Get(), "0%");
    if (auto* bar = _locationProgressBar.Get()) bar->SetProgressImmediately(0, 100);

    const auto* saved = depot->GetLineData(lineId);
    const bool running = saved != nullptr && saved->CurrentMilestoneDefinitionId.HasValue();
    const std::int32_t capacity = popup->GetTrainsCapacityInNewSetup();
    const auto reached = Milestones::GetPassengerAutomationLineMilestioneByCapacity(*definitions, lineId, capacity);
    for (auto* button : {_confirmButton.Get(), _startLineButton.Get()}) {
        if (button == nullptr) continue;
        button->SetOnClickAction([self](bool enabled) {
            if (auto* detail = self.Get()) detail->ClickConfirm(enabled);
        });
        button->SetInteractable(reached != nullptr);
    }
    SetShown(_confirmButton.Get(), running);
    SetShown(_startLineButton.Get(), !running);

    const std::string material = ::Definitions::DefinitionExtensions::GetSetting(
                                     *definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                     ::Definitions::GameSettingKey::IncomeMaterialId)
                                     ->Get(std::string());
    const auto materialDefinition = definitions->Find<::Definitions::MaterialDefinition>(material);
    const std::string materialSprite = materialDefinition != nullptr ? materialDefinition->PreviewSpriteId() : std::string();
    LoadSprite(context, ImageAt(_incomeResourcePerTimeContainer.Get(), 0), materialSprite);
    for (auto* container : {_currentMilestoneContainer.Get(), _nextMilestoneContainer.Get()}) {
        LoadSprite(context, ImageAt(container, 0), ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id());
        LoadSprite(context, ImageAt(container, 1), materialSprite);
    }
    LoadSprite(context, _locationImage.Get(), line.PreviewSpriteId());

    auto* current = _currentMilestoneContainer.Get();
    auto* regen = _passengerRegenContainer.Get();
    auto* hint = _assingLocomotivesInfoComponent.Get();
    if (reached != nullptr) {
        const std::int32_t percent =
            Milestones::GetPassengerAutomationLineMilestionesCountByMilestone(*definitions, *reached);
        SetText(_locationPercentValueText.Get(), System::String::Format("{0}%", percent));
        if (auto* bar = _locationProgressBar.Get()) bar->SetProgressImmediately(percent, 100);
        SetShown(current, true);
        SetShown(regen, true);
        SetShown(hint, false);
        SetText(TextAt(regen, 0), NumberExtensions::ToCV3Format(reached->UsePassengers));
        SetText(TextAt(regen, 1), " 1h");
    } else {
        SetShown(current, false);
        SetShown(regen, false);
        const auto first = Milestones::GetPassengerAutomationLineNextMilestioneByCapacity(*definitions, lineId, 0);
        if (hint != nullptr) {
            hint->SceneObject()->SetActive(true);
            SetText(hint->Text.Get(),
                    System::String::Format(Actions::Translate(context, PassengerAutomationEmptyInfoText),
                                           Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(
                                               std::to_string(first != nullptr ? first->MinCapacity : 0), Colors::Primary)));
        }
    }

    auto* next = _nextMilestoneContainer.Get();
    auto* nextRegen = _nextPassengerRegenContainer.Get();
    const auto nextMilestone = Milestones::GetPassengerAutomationLineNextMilestioneByCapacity(
        *definitions, lineId, reached != nullptr ? reached->MinCapacity : 0);
    if (nextMilestone != nullptr) {
        SetShown(next, true);
        SetText(TextAt(next, 0), NumberExtensions::ToCV3Format(nextMilestone->MinCapacity));
        SetText(TextAt(next, 1), NumberExtensions::ToCV3Format(nextMilestone->IncomeAmount()));
        SetText(TextAt(next, 2), perTime);
        // The per-time texts are written only while a next milestone exists.
        SetText(TextAt(_incomeResourcePerTimeContainer.Get(), 1), perTime);
        SetText(TextAt(current, 2), perTime);
        Align(next);
        SetShown(nextRegen, true);
        SetText(TextAt(nextRegen, 0), NumberExtensions::ToCV3Format(nextMilestone->UsePassengers));
        SetText(TextAt(nextRegen, 1), " 1h");
    } else {
        SetShown(next, false);
        SetShown(nextRegen, false);
    }

    const std::int32_t income = popup->GetIncomeAmountFromNewSetup();
    SetText(TextAt(current, 0), NumberExtensions::ToCV3Format(capacity));
    SetText(TextAt(current, 1), NumberExtensions::ToCV3Format(income));
    SetText(TextAt(_incomeResourcePerTimeContainer.Get(), 0), NumberExtensions::ToCV3Format(income));
    Align(current);
    Align(_incomeResourcePerTimeContainer.Get());

    if (running) {
        const bool inactive = !saved->Active;
        SetShown(_warningHolder.Get(), inactive);
        if (inactive) TriggerEvent(AutomationEvents::PassengerAutomationSetupWarningEvent{lineId});
    } else {
        SetShown(_warningHolder.Get(), false);
    }
    if (auto* storage = context->Services().ClientStorage) storage->SetPassengerAutomationLineSeen(lineId);

    RefreshSlots();
    RefreshPassengerIncomeTime();
    if (!_scheduled && context->Scheduler() != nullptr) {
        _scheduled = true;
        Schedule(Update::Bind<&AutomatizationPassengersLocationDetailBehaviour::RefreshPassengerIncomeTime>(this), 1.0, 1.0);
    }
}

void AutomatizationPassengersLocationDetailBehaviour::OnBackClicked(bool) {
    auto* popup = _passengersLocationPopup;
    if (popup == nullptr) return;
    if (popup->HasSlotsSomeUnsavedChanges()) {
        popup->ShowConfirmationSlotsPopup([popup] { popup->BackToLocationSelection(false); });
    } else {
        popup->BackToLocationSelection(false);
    }
}

void AutomatizationPassengersLocationDetailBehaviour::RefreshSlots() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr || _passengerAutomationLineDefinition == nullptr || _passengersLocationPopup == nullptr) return;
    _requirementCards.assign(_cardSlots.size(), nullptr);
    _locomotiveCards.assign(_cardSlots.size(), nullptr);
    for (std::size_t i = 0; i < _cardSlots.size(); ++i) {
        Engine::Transform* position = _cardSlots[i].Get();
        if (position == nullptr) continue;
        for (int child = 0; child < position->ChildCount(); ++child) {
            Engine::SceneObject* object = position->GetChild(child)->SceneObject();
            object->SetActive(false);
            Engine::Object::Destroy(object);
        }
        const auto slot =
            ::Definitions::PassengerAutomationLineSlotDefinitionExtension::GetPassengerAutomationLineSlotByLineAndSlotOrderId(
                *definitions, _passengerAutomationLineDefinition->Id(), static_cast<std::int32_t>(i + 1));
        if (slot == nullptr) continue;
        const Ids::PassengerTrainReferenceId train = _passengersLocationPopup->GetPassengerTrainOnSlot(slot->Id());
        if (train.HasValue()) {
            auto* card = Engine::Instantiate(_locomotiveCardTemplate, _cardSlots[i]);
            card->SceneObject()->SetActive(true);
            card->Init(slot->Id(), train, false, _passengersLocationPopup);
            _locomotiveCards[i] = card;
        } else {
            auto* card = Engine::Instantiate(_requirementsCardTemplate, _cardSlots[i]);
            card->SceneObject()->SetActive(true);
            const Engine::Ref<AutomatizationPassengersLocationDetailBehaviour> self(this);
            card->Init(
                slot->Id(),
                [self](const Ids::PassengerAutomationLineSlotId& slotId) {
                    if (auto* detail = self.Get()) detail->OnBuySlot(slotId);
                },
                _passengersLocationPopup);
            _requirementCards[i] = card;
        }
    }
}

AutomatizationRequirementsCardBehaviour* AutomatizationPassengersLocationDetailBehaviour::RequirementsCardAt(
    std::size_t index) const {
    return index < _requirementCards.size() ? _requirementCards[index].Get() : nullptr;
}

AutomatizationLocomotiveCardBehaviour* AutomatizationPassengersLocationDetailBehaviour::LocomotiveCardAt(
    std::size_t index) const {
    return index < _locomotiveCards.size() ? _locomotiveCards[index].Get() : nullptr;
}

void AutomatizationPassengersLocationDetailBehaviour::OnBuySlot(const Ids::PassengerAutomationLineSlotId& slotId) {
    Game::Model::PassengerAutomation::PassengerAutomationDepotUnlockLineSlotInput input;
    input.PassengerAutomationLineSlotDefinitionId = slotId;
    Actions::Process(Context(), input);
    RefreshSlots();
}

void AutomatizationPassengersLocationDetailBehaviour::RefreshPassengerIncomeTime() {
    PresentationContext* context = Context();
    const auto* depot = Depot(context);
    auto* text = _nextIncomeText.Get();
    if (depot == nullptr || text == nullptr) return;
    const auto& data = depot->GetData();
    const System::DateTime now = context->Services().ServerNow();
    const bool shown = data.UsedPassengersAmount != 0 && data.NextCollectAvailableAt >= now;
    text->SceneObject()->SetActive(shown);
    if (shown)
        text->SetText(Actions::Translate(context, NextIncome) + ": " +
                      ::Utils::TimeSpanUtils::ToAutoFormattedString(data.NextCollectAvailableAt - now));
}

void AutomatizationPassengersLocationDetailBehaviour::ClickConfirm(bool) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* depot = Depot(context);
    auto* popup = _passengersLocationPopup;
    if (definitions == nullptr || depot == nullptr || popup == nullptr || _passengerAutomationLineDefinition == nullptr)
        return;
    const auto& lineId = _passengerAutomationLineDefinition->Id();
    const std::int32_t minimum = DepotSetting(*definitions, ::Definitions::GameSettingKey::MinAvailablePassengerTrains, 1);
    const auto* routes = context->Services().TrainRouteModel;
    if (static_cast<std::int32_t>(popup->GetAvailablePassengerTrains().size()) < minimum &&
        (routes == nullptr || !routes->IsAnyPassengerTrainOnRoute())) {
        ShowFloating(context, System::String::Format(Actions::Translate(context, YouHaveToHaveAtLeastXTrainInDepot), minimum));
        TriggerEvent(AutomationEvents::PassengerAutomationSetupFailedNotEnoughTrainsEvent{lineId});
        return;
    }
    const auto first = Milestones::GetPassengerAutomationLineNextMilestioneByCapacity(*definitions, lineId, 0);
    const std::int32_t firstCapacity = first != nullptr ? first->MinCapacity : 0;
    const auto reached =
        Milestones::GetPassengerAutomationLineMilestioneByCapacity(*definitions, lineId, popup->GetTrainsCapacityInNewSetup());
    if (reached == nullptr) {
        ShowFloating(context,
                     System::String::Format(Actions::Translate(context, NotEnoughCapacityForAutomation), firstCapacity));
        return;
    }
    const auto* saved = depot->GetLineData(lineId);
    if (saved != nullptr && saved->CurrentMilestoneDefinitionId.HasValue()) {
        TriggerEvent(AutomationEvents::PassengerAutomationSetupConfirmedEvent{});
        popup->BackToLocationSelection(true);
        return;
    }
    auto* popups = context->Services().NewPopups;
    if (popups == nullptr) return;
    popups->Open(StartingNewLinePopupParameters(
        [popup] { popup->BackToLocationSelection(true); },
        std::string(StartingNewLineLocaKeys::StartingNewLineText1Passenger),
        std::string(StartingNewLineLocaKeys::StartingNewLineText2Passenger), firstCapacity,
        ::Definitions::UISpriteIds::AttributePassengerCapacityId, reached->IncomeReward(),
        DepotSetting(*definitions, ::Definitions::GameSettingKey::TravelTime, 0)));
}

void AutomatizationPassengersLocationDetailBehaviour::CleanUp() {
    BaseAutomatizationLocationDetailBehaviour::CleanUp();
    if (_scheduled) {
        _scheduled = false;
        Unschedule(Update::Bind<&AutomatizationPassengersLocationDetailBehaviour::RefreshPassengerIncomeTime>(this));
    }
}

// ---- popup

void AutomatizationPassengersLocationPopupBehaviour::Init() {
    SceneObjectUtils::SetOnClickListener(_closeButton,
                                         System::Delegate<void()>::FromCallable(this, [this] { OnCloseClicked(); }));
    const auto& line = Parameters().SelectedPassengerAutomationLineId;
    if (line.HasValue()) {
        SetInitialData();
        InitLocationDetail(line, true, false);
    } else {
        InitLocationSelection();
    }
}

void AutomatizationPassengersLocationPopupBehaviour::SetInitialData() {
    _newSetup.Reset({});
    _passengerAutomationLineId = LineId();
    _passengerAutomationLineSlotId = SlotId();
    const auto* trains = PassengerTrains(Base::Context());
    if (trains == nullptr) return;
    std::vector<TrainId> available;
    for (const auto& train : trains->GetPassengerTrainsToDispatch()) available.push_back(train.Reference);
    _newSetup.Reset(std::move(available));
}

void AutomatizationPassengersLocationPopupBehaviour::SetHudSubState(HUDState state) {
    PresentationContext* context = Base::Context();
    Managers::HUDManager* hud = context != nullptr ? context->HUDManager() : nullptr;
    if (hud == nullptr) return;
    IHudSubState& subState = *hud;
    subState.SetHUDSubState(state);
}

void AutomatizationPassengersLocationPopupBehaviour::ShowViews(bool selection, bool detail, bool trainSelection) {
    SetShown(_locationSelection.Get(), selection);
    SetShown(_locationDetail.Get(), detail);
    SetShown(_trainSelection.Get(), trainSelection);
}

void AutomatizationPassengersLocationPopupBehaviour::InitLocationSelection() {
    SetInitialData();
    ShowViews(true, false, false);
    SetHudSubState(HUDState::Money);
    if (auto* selection = _locationSelection.Get()) {
        const Engine::Ref<AutomatizationPassengersLocationPopupBehaviour> self(this);
        selection->InitPassengerAutomation([self](const LineId& lineId, bool reset) {
            if (auto* popup = self.Get()) popup->PassengerAutomationLineSelect(lineId, reset);
        });
    }
    _animations.Play(OnShowLocationSelection);
}

void AutomatizationPassengersLocationPopupBehaviour::PassengerAutomationLineSelect(const LineId& lineId, bool) {
    // Always a fresh new setup, whatever the card asks.
    InitLocationDetail(lineId, true, true);
}

void AutomatizationPassengersLocationPopupBehaviour::InitLocationDetail(const LineId& lineId, bool resetSlotChanges,
                                                                         bool showBackButton) {
    _passengerAutomationLineId = lineId;
    _passengerAutomationLineSlotId = SlotId();
    if (resetSlotChanges) {
        _newSetup.ClearSlots();
        const auto* depot = Depot(Base::Context());
        const auto* line = depot != nullptr ? depot->GetLineData(lineId) : nullptr;
        if (line != nullptr) {
            for (const auto& slot : line->Slots) {
                _newSetup.AddSaved(slot.Definition, slot.Train ? slot.Train->Reference : TrainId());
            }
        }
    }
    ShowViews(false, true, false);
    SetHudSubState(HUDState::Resources);
    if (auto* detail = _locationDetail.Get()) detail->Init(lineId, this, showBackButton);
    _animations.Play(OnShowLocationDetail);
}

void AutomatizationPassengersLocationPopupBehaviour::InitTrainSelection(const SlotId& slotId) {
    ShowViews(false, false, true);
    SetHudSubState(HUDState::None);
    _passengerAutomationLineSlotId = slotId;
    if (auto* selection = _trainSelection.Get()) selection->Init(_passengerAutomationLineId, slotId, this);
    _animations.Play(OnShowTrainSelection);
}

AutomatizationPassengersLocationPopupBehaviour::TrainId AutomatizationPassengersLocationPopupBehaviour::GetPassengerTrainOnSlot(
    const SlotId& slotId) const {
    return _newSetup.TrainOn(slotId);
}

void AutomatizationPassengersLocationPopupBehaviour::SelectSlot(const SlotId& slotId) {
    const TrainId train = GetPassengerTrainOnSlot(slotId);
    if (!train.HasValue()) {
        InitTrainSelection(slotId);
        return;
    }
    PresentationContext* context = Base::Context();
    const auto* depot = Depot(context);
    const auto* saved = depot != nullptr ? depot->GetSlotData(_passengerAutomationLineId, slotId) : nullptr;
    if (saved != nullptr && saved->Train && saved->Train->Reference == train) {
        // The saved train would lose its durability: ask first.
        if (auto* popups = context->Services().NewPopups) {
            const Engine::Ref<AutomatizationPassengersLocationPopupBehaviour> self(this);
            popups->Open(AutomatizationWarningPopupParameters(
                Actions::Translate(context, Warning), Actions::Translate(context, DurabilityLostWarningText),
                [self, slotId, train] {
                    if (auto* popup = self.Get()) popup->SelectTrainIntoSlot(slotId, train);
                }));
        }
        return;
    }
    SelectTrainIntoSlot(slotId, train);
}

void AutomatizationPassengersLocationPopupBehaviour::SelectTrainIntoSlot(const SlotId& slotId, const TrainId& train) {
    if (_newSetup.Put(slotId, train)) {
        TriggerEvent(AutomationEvents::AutomationTrainAddedToSlotEvent{});
    } else {
        TriggerEvent(AutomationEvents::AutomationTrainRemovedFromSlotEvent{});
    }
    InitLocationDetail(_passengerAutomationLineId, false, true);
}

void AutomatizationPassengersLocationPopupBehaviour::BackToLocationDetails() {
    InitLocationDetail(_passengerAutomationLineId, false, true);
}

void AutomatizationPassengersLocationPopupBehaviour::BackToLocationSelection(bool isApplySlotChanges) {
    if (isApplySlotChanges) {
        TriggerEvent(AutomationEvents::PassengerAutomationSetupConfirmedEvent{_passengerAutomationLineId});
        PresentationContext* context = Base::Context();
        auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        Game::Model::PassengerAutomation::PassengerAutomationDepotSyncPassengerTrainsOnLineSlotsInput input;
        input.PassengerAutomationLineDefinitionId = _passengerAutomationLineId;
        for (const auto& [slot, train] : _newSetup.Slots()) {
            if (!train.HasValue() || definitions == nullptr) continue;
            const auto row = definitions->Find<::Definitions::PassengerAutomationLineSlotDefinition>(slot.Id());
            if (row == nullptr) continue;
            input.SlotsConfiguration.push_back({row->SlotOrderId, train});
        }
        Actions::Process(context, input);
    }
    InitLocationSelection();
}

void AutomatizationPassengersLocationPopupBehaviour::SortAvailablePassengerTrains() {
    const auto* trains = PassengerTrains(Base::Context());
    if (trains == nullptr) return;
    _newSetup.SortAvailable(CapacityOf(*trains));
}

std::int32_t AutomatizationPassengersLocationPopupBehaviour::GetTrainsCapacityInNewSetup() const {
    const auto* trains = PassengerTrains(Base::Context());
    if (trains == nullptr) return 0;
    return _newSetup.Sum(CapacityOf(*trains));
}

std::shared_ptr<const ::Definitions::PassengerAutomationLineMilestoneDefinition>
AutomatizationPassengersLocationPopupBehaviour::MilestoneFromNewSetup() const {
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) return nullptr;
    return Milestones::GetPassengerAutomationLineMilestioneByCapacity(*definitions, _passengerAutomationLineId,
                                                                     GetTrainsCapacityInNewSetup());
}

std::int32_t AutomatizationPassengersLocationPopupBehaviour::GetPassengerAmountFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->UsePassengers : 0;
}

std::int32_t AutomatizationPassengersLocationPopupBehaviour::GetIncomeAmountFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->IncomeAmount() : 0;
}

bool AutomatizationPassengersLocationPopupBehaviour::HasSlotsSomeUnsavedChanges() const {
    return _newSetup.HasUnsavedChanges();
}

bool AutomatizationPassengersLocationPopupBehaviour::IsAvailableAnyTrainToInsert(const SlotId& slotId) const {
    return !TrainsSlotAccepts(Base::Context(), slotId, _newSetup.Available()).empty();
}

void AutomatizationPassengersLocationPopupBehaviour::ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    if (auto* popups = context->Services().NewPopups)
        popups->Open(UnsavedChangesPopupParameters(std::move(confirmCallback),
                                                   Actions::Translate(context, YouHaveUnsavedChangesWarningText)));
}

void AutomatizationPassengersLocationPopupBehaviour::OnCloseClicked() {
    if (!HasSlotsSomeUnsavedChanges()) {
        CloseSelf();
        return;
    }
    const Engine::Ref<AutomatizationPassengersLocationPopupBehaviour> self(this);
    ShowConfirmationSlotsPopup([self] {
        if (auto* popup = self.Get()) popup->CloseSelf();
    });
}

void AutomatizationPassengersLocationPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* selection = _locationSelection.Get()) selection->CleanUpPassengerAutomation();
    if (auto* detail = _locationDetail.Get()) detail->CleanUp();
    if (auto* selection = _trainSelection.Get()) selection->CleanUp();
    SceneObjectUtils::RemoveOnClickListener(_closeButton);
}

} // namespace Game::Presentation::UI::Popups

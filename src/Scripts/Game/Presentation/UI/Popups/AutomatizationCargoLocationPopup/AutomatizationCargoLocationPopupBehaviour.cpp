#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationPopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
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
using Game::Model::CargoAutomation::ICargoAutomationLineModel;
using Milestones = ::Definitions::CargoAutomationLineMilestoneDefinitionExtension;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;

constexpr const char* YouHaveToHaveAtLeastXTrainInDepot = "GUI233";
constexpr const char* NotEnoughPowerForAutomation = "GUI498";
constexpr const char* CargoAutomationEmptyInfoText = "GUI488";
constexpr const char* Next = "GUI020";
constexpr const char* NextIncome = "GUI021";
constexpr const char* Warning = "GUI022";
constexpr const char* DurabilityLostWarningText = "GUI025";
constexpr const char* YouHaveUnsavedChangesWarningText = "GUI144";
constexpr const char* OnShowLocationSelection = "OnShowLocationSelection";
constexpr const char* OnShowLocationDetail = "OnShowLocationDetail";
constexpr const char* OnShowTrainSelection = "OnShowTrainSelection";

const ICargoAutomationLineModel* CargoLines(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<ICargoAutomationLineModel>() : nullptr;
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

std::string PerTime(std::int32_t travelTime) { return "/ " + std::to_string(travelTime / 3600) + "h"; }

// A locomotive's power; 0 for one the model does not know.
auto PowerOf(const Game::Model::Locomotive::ILocomotiveModel& locomotives) {
    return [&locomotives](const Ids::LocomotiveReferenceId& id) {
        const auto* data = locomotives.GetLocomotiveData(id);
        return data != nullptr ? data->Stats.Power.Power : 0;
    };
}

} // namespace

// ---- detail

void AutomatizationCargoLocationDetailBehaviour::Init(const Ids::CargoAutomationLineId& lineId,
                                                      IAutomatizationCargoLocationPopup* popup, bool showBackButton) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* model = CargoLines(context);
    if (definitions == nullptr || model == nullptr || popup == nullptr) return;
    _cargoLocationPopup = popup;
    _cargoAutomationLineDefinition = definitions->Get<::Definitions::CargoAutomationLineDefinition>(lineId.Id());
    const auto& line = *_cargoAutomationLineDefinition;
    if (auto* storage = context->Services().ClientStorage) storage->SetCargoAutomationLineSeen(lineId);

    const Engine::Ref<AutomatizationCargoLocationDetailBehaviour> self(this);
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

    const auto material = definitions->Find<::Definitions::MaterialDefinition>(line.IncomeMaterial().Id());
    const std::string materialSprite = material != nullptr ? material->PreviewSpriteId() : std::string();
    LoadSprite(context, ImageAt(_incomeResourcePerTimeContainer.Get(), 0), materialSprite);
    for (auto* container : {_currentMilestoneContainer.Get(), _nextMilestoneContainer.Get()}) {
        LoadSprite(context, ImageAt(container, 0), ::Definitions::UISpriteIds::AttributePowerId.Id());
        LoadSprite(context, ImageAt(container, 1), materialSprite);
    }
    LoadSprite(context, _locationImage.Get(), line.PreviewSpriteId());

    const auto* saved = model->GetLineData(lineId);
    const bool running = saved != nullptr && saved->IsActive();
    const std::int32_t power = popup->GetLocomotivePowerInNewSetup();
    const auto reached = Milestones::GetCargoAutomationLineMilestoneByPower(*definitions, lineId, power);
    for (auto* button : {_confirmButton.Get(), _startLineButton.Get()}) {
        if (button == nullptr) continue;
        button->SetOnClickAction([self](bool enabled) {
            if (auto* detail = self.Get()) detail->ClickConfirm(enabled);
        });
        button->SetInteractable(reached != nullptr);
    }
    SetShown(_confirmButton.Get(), running);
    SetShown(_startLineButton.Get(), !running);

    auto* current = _currentMilestoneContainer.Get();
    auto* hint = _assingLocomotivesInfoComponent.Get();
    if (reached != nullptr) {
        const std::int32_t percent = Milestones::GetCargoAutomationLineMilestionesCountByMilestone(*definitions, *reached);
        SetText(_locationPercentValueText.Get(), std::to_string(percent) + "%");
        if (auto* bar = _locationProgressBar.Get()) bar->SetProgressImmediately(percent, 100);
        SetShown(current, true);
        SetShown(hint, false);
    } else {
        SetShown(current, false);
        const auto first = Milestones::GetCargoAutomationLineNextMilestioneFromPower(*definitions, lineId, 0);
        if (hint != nullptr) {
            hint->SceneObject()->SetActive(true);
            SetText(hint->Text.Get(),
                    System::String::Format(Actions::Translate(context, CargoAutomationEmptyInfoText),
                                           Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(
                                               std::to_string(first != nullptr ? first->MinPower : 0), Colors::Primary)));
        }
    }

    auto* next = _nextMilestoneContainer.Get();
    const auto nextMilestone = Milestones::GetCargoAutomationLineNextMilestioneFromPower(
        *definitions, lineId, reached != nullptr ? reached->MinPower : 0);
    if (nextMilestone != nullptr) {
        SetShown(next, true);
        SetText(TextAt(next, 0), Actions::Translate(context, Next) + ": ");
        SetText(TextAt(next, 1), NumberExtensions::ToCV3Format(nextMilestone->MinPower));
        SetText(TextAt(next, 2), NumberExtensions::ToCV3Format(nextMilestone->IncomeAmount()));
        const auto nextLine =
            definitions->Find<::Definitions::CargoAutomationLineDefinition>(nextMilestone->LineId().Id());
        SetText(TextAt(next, 3), PerTime(nextLine != nullptr ? nextLine->TravelTime : line.TravelTime));
    } else {
        SetShown(next, false);
    }
    Align(next);

    const std::int32_t income = popup->GetCargoIncomeAmountFromNewSetup();
    auto* perTime = _incomeResourcePerTimeContainer.Get();
    SetText(TextAt(perTime, 0), NumberExtensions::ToCV3Format(income));
    SetText(TextAt(perTime, 1), PerTime(line.TravelTime));
    SetText(TextAt(current, 0), NumberExtensions::ToCV3Format(power));
    SetText(TextAt(current, 1), NumberExtensions::ToCV3Format(income));
    SetText(TextAt(current, 2), PerTime(line.TravelTime));
    Align(perTime);
    Align(current);

    RefreshCargoSlots();
    RefreshCargoIncomeTime();
    if (!_scheduled && context->Scheduler() != nullptr) {
        _scheduled = true;
        Schedule(Update::Bind<&AutomatizationCargoLocationDetailBehaviour::RefreshCargoIncomeTime>(this), 1.0, 1.0);
    }
}

void AutomatizationCargoLocationDetailBehaviour::OnBackClicked(bool) {
    auto* popup = _cargoLocationPopup;
    if (popup == nullptr) return;
    if (popup->HasSlotsSomeUnsavedChanges()) {
        popup->ShowConfirmationSlotsPopup([popup] { popup->BackToLocationSelection(false); });
    } else {
        popup->BackToLocationSelection(false);
    }
}

void AutomatizationCargoLocationDetailBehaviour::RefreshCargoSlots() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr || _cargoAutomationLineDefinition == nullptr || _cargoLocationPopup == nullptr) return;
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
        const auto slot = ::Definitions::CargoAutomationLineSlotDefinitionExtension::GetCargoAutomationLineSlotByLineAndSlotOrderId(
            *definitions, _cargoAutomationLineDefinition->Id(), static_cast<std::int32_t>(i + 1));
        if (slot == nullptr) continue;
        const Ids::LocomotiveReferenceId locomotive = _cargoLocationPopup->GetCargoTrainOnSlot(slot->Id());
        if (locomotive.HasValue()) {
            auto* card = Engine::Instantiate(_locomotiveCardTemplate, _cardSlots[i]);
            card->SceneObject()->SetActive(true);
            card->Init(slot->Id(), locomotive, false, _cargoLocationPopup);
            _locomotiveCards[i] = card;
        } else {
            auto* card = Engine::Instantiate(_requirementsCardTemplate, _cardSlots[i]);
            card->SceneObject()->SetActive(true);
            const Engine::Ref<AutomatizationCargoLocationDetailBehaviour> self(this);
            card->Init(
                slot->Id(),
                [self](const Ids::CargoAutomationLineSlotId& slotId) {
                    if (auto* detail = self.Get()) detail->OnBuySlot(slotId);
                },
                _cargoLocationPopup);
            _requirementCards[i] = card;
        }
    }
}

AutomatizationRequirementsCardBehaviour* AutomatizationCargoLocationDetailBehaviour::RequirementsCardAt(std::size_t index) const {
    return index < _requirementCards.size() ? _requirementCards[index].Get() : nullptr;
}

AutomatizationLocomotiveCardBehaviour* AutomatizationCargoLocationDetailBehaviour::LocomotiveCardAt(std::size_t index) const {
    return index < _locomotiveCards.size() ? _locomotiveCards[index].Get() : nullptr;
}

void AutomatizationCargoLocationDetailBehaviour::OnBuySlot(const Ids::CargoAutomationLineSlotId& slotId) {
    if (_cargoAutomationLineDefinition == nullptr) return;
    Game::Model::CargoAutomation::CargoAutomationLineUnlockSlotInput input;
    input.CargoAutomationLineDefinitionId = _cargoAutomationLineDefinition->Id();
    input.CargoAutomationLineSlotDefinitionId = slotId;
    Actions::Process(Context(), input);
    RefreshCargoSlots();
}

void AutomatizationCargoLocationDetailBehaviour::RefreshCargoIncomeTime() {
    PresentationContext* context = Context();
    const auto* model = CargoLines(context);
    auto* text = _nextIncomeText.Get();
    if (model == nullptr || text == nullptr || _cargoAutomationLineDefinition == nullptr) return;
    const auto* line = model->GetLineData(_cargoAutomationLineDefinition->Id());
    const System::DateTime now = context->Services().ServerNow();
    const bool shown = line != nullptr && line->IsActive() && line->NextCollectAvailableAt >= now;
    text->SceneObject()->SetActive(shown);
    if (shown)
        text->SetText(Actions::Translate(context, NextIncome) + ": " +
                      ::Utils::TimeSpanUtils::ToAutoFormattedString(line->NextCollectAvailableAt - now));
}

void AutomatizationCargoLocationDetailBehaviour::ClickConfirm(bool) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* model = CargoLines(context);
    auto* popup = _cargoLocationPopup;
    if (definitions == nullptr || model == nullptr || popup == nullptr || _cargoAutomationLineDefinition == nullptr) return;
    const auto& lineId = _cargoAutomationLineDefinition->Id();
    const std::int32_t minimum =
        ::Definitions::DefinitionExtensions::GetSetting(*definitions, ::Definitions::GameSettingModule::CargoAutomationLine,
                                                        ::Definitions::GameSettingKey::MinAvailableLocomotives)
            ->Get(1);
    const auto* routes = context->Services().TrainRouteModel;
    if (static_cast<std::int32_t>(popup->GetAvailableLocomotives().size()) < minimum &&
        (routes == nullptr || !routes->IsAnyLocomotiveOnRoute())) {
        ShowFloating(context, System::String::Format(Actions::Translate(context, YouHaveToHaveAtLeastXTrainInDepot), minimum));
        return;
    }
    const auto first = Milestones::GetCargoAutomationLineNextMilestioneFromPower(*definitions, lineId, 0);
    const std::int32_t firstPower = first != nullptr ? first->MinPower : 0;
    const auto reached =
        Milestones::GetCargoAutomationLineMilestoneByPower(*definitions, lineId, popup->GetLocomotivePowerInNewSetup());
    if (reached == nullptr) {
        ShowFloating(context, System::String::Format(Actions::Translate(context, NotEnoughPowerForAutomation), firstPower));
        return;
    }
    const auto* saved = model->GetLineData(lineId);
    if (saved != nullptr && saved->IsActive()) {
        popup->BackToLocationSelection(true);
        return;
    }
    auto* popups = context->Services().NewPopups;
    if (popups == nullptr) return;
    popups->Open(StartingNewLinePopupParameters(
        [popup] { popup->BackToLocationSelection(true); }, std::string(StartingNewLineLocaKeys::StartingNewLineText1Cargo),
        std::string(StartingNewLineLocaKeys::StartingNewLineText2Cargo), firstPower,
        ::Definitions::UISpriteIds::AttributeWagonCargoId, reached->IncomeReward(),
        _cargoAutomationLineDefinition->TravelTime));
}

void AutomatizationCargoLocationDetailBehaviour::CleanUp() {
    BaseAutomatizationLocationDetailBehaviour::CleanUp();
    if (_scheduled) {
        _scheduled = false;
        Unschedule(Update::Bind<&AutomatizationCargoLocationDetailBehaviour::RefreshCargoIncomeTime>(this));
    }
}

// ---- popup

void AutomatizationCargoLocationPopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    SceneObjectUtils::SetOnClickListener(_closeButton,
                                         System::Delegate<void()>::FromCallable(this, [this] { OnCloseClicked(); }));
    if (context != nullptr)
        if (auto* storage = context->Services().ClientStorage)
            storage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::SupplyDepot);
    const auto& line = Parameters().CargoAutomationLineId;
    if (line.HasValue()) {
        SetInitialData();
        InitLocationDetail(line, true, false);
    } else {
        InitLocationSelection();
    }
}

void AutomatizationCargoLocationPopupBehaviour::SetInitialData() {
    _newSetup.Reset({});
    _cargoAutomationLineId = LineId();
    _cargoAutomationLineSlotId = SlotId();
    PresentationContext* context = Base::Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    if (locomotives == nullptr) return;
    std::vector<LocomotiveId> available;
    for (const auto& locomotive : locomotives->GetLocomotivesToDispatch(nullptr)) available.push_back(locomotive.Reference);
    _newSetup.Reset(std::move(available));
}

void AutomatizationCargoLocationPopupBehaviour::SetHudSubState(HUDState state) {
    PresentationContext* context = Base::Context();
    Managers::HUDManager* hud = context != nullptr ? context->HUDManager() : nullptr;
    if (hud == nullptr) return;
    IHudSubState& subState = *hud;
    subState.SetHUDSubState(state);
}

void AutomatizationCargoLocationPopupBehaviour::ShowViews(bool selection, bool detail, bool trainSelection) {
    SetShown(_locationSelection.Get(), selection);
    SetShown(_locationDetail.Get(), detail);
    SetShown(_trainSelection.Get(), trainSelection);
}

void AutomatizationCargoLocationPopupBehaviour::InitLocationSelection() {
    SetInitialData();
    ShowViews(true, false, false);
    SetHudSubState(HUDState::Fuel);
    if (auto* selection = _locationSelection.Get()) {
        const Engine::Ref<AutomatizationCargoLocationPopupBehaviour> self(this);
        selection->InitCargoAutomation([self](const LineId& lineId, bool reset) {
            if (auto* popup = self.Get()) popup->CargoAutomationLineSelect(lineId, reset);
        });
    }
    _animations.Play(OnShowLocationSelection);
}

void AutomatizationCargoLocationPopupBehaviour::CargoAutomationLineSelect(const LineId& lineId, bool resetSlotChanges) {
    InitLocationDetail(lineId, resetSlotChanges, true);
}

void AutomatizationCargoLocationPopupBehaviour::InitLocationDetail(const LineId& lineId, bool resetSlotChanges,
                                                                    bool showBackButton) {
    _cargoAutomationLineId = lineId;
    _cargoAutomationLineSlotId = SlotId();
    if (resetSlotChanges) {
        _newSetup.ClearSlots();
        const auto* model = CargoLines(Base::Context());
        const auto* line = model != nullptr ? model->GetLineData(lineId) : nullptr;
        if (line != nullptr) {
            for (const auto& slot : line->Slots) {
                _newSetup.AddSaved(slot.Definition, slot.Locomotive ? slot.Locomotive->Reference : LocomotiveId());
            }
        }
    }
    ShowViews(false, true, false);
    SetHudSubState(HUDState::Resources);
    if (auto* detail = _locationDetail.Get()) detail->Init(lineId, this, showBackButton);
    _animations.Play(OnShowLocationDetail);
}

void AutomatizationCargoLocationPopupBehaviour::InitTrainSelection(const SlotId& slotId) {
    ShowViews(false, false, true);
    SetHudSubState(HUDState::None);
    _cargoAutomationLineSlotId = slotId;
    if (auto* selection = _trainSelection.Get()) selection->Init(_cargoAutomationLineId, slotId, this);
    _animations.Play(OnShowTrainSelection);
}

AutomatizationCargoLocationPopupBehaviour::LocomotiveId AutomatizationCargoLocationPopupBehaviour::GetCargoTrainOnSlot(
    const SlotId& slotId) const {
    return _newSetup.TrainOn(slotId);
}

void AutomatizationCargoLocationPopupBehaviour::SelectSlot(const SlotId& slotId) {
    const LocomotiveId locomotive = GetCargoTrainOnSlot(slotId);
    if (!locomotive.HasValue()) {
        InitTrainSelection(slotId);
        return;
    }
    PresentationContext* context = Base::Context();
    const auto* model = CargoLines(context);
    const auto* saved = model != nullptr ? model->GetSlotData(_cargoAutomationLineId, slotId) : nullptr;
    if (saved != nullptr && saved->Locomotive && saved->Locomotive->Reference == locomotive) {
        // The saved locomotive would lose its durability: ask first.
        if (auto* popups = context->Services().NewPopups) {
            const Engine::Ref<AutomatizationCargoLocationPopupBehaviour> self(this);
            popups->Open(AutomatizationWarningPopupParameters(
                Actions::Translate(context, Warning), Actions::Translate(context, DurabilityLostWarningText),
                [self, slotId, locomotive] {
                    if (auto* popup = self.Get()) popup->SelectTrainIntoSlot(slotId, locomotive);
                }));
        }
        return;
    }
    SelectTrainIntoSlot(slotId, locomotive);
}

void AutomatizationCargoLocationPopupBehaviour::SelectTrainIntoSlot(const SlotId& slotId, const LocomotiveId& locomotive) {
    if (_newSetup.Put(slotId, locomotive)) {
        TriggerEvent(AutomationEvents::AutomationTrainAddedToSlotEvent{});
    } else {
        TriggerEvent(AutomationEvents::AutomationTrainRemovedFromSlotEvent{});
    }
    InitLocationDetail(_cargoAutomationLineId, false, true);
}

void AutomatizationCargoLocationPopupBehaviour::BackToLocationDetails() {
    InitLocationDetail(_cargoAutomationLineId, false, true);
}

void AutomatizationCargoLocationPopupBehaviour::BackToLocationSelection(bool isApplySlotChanges) {
    if (isApplySlotChanges) {
        TriggerEvent(AutomationEvents::CargoAutomationSetupConfirmedEvent{_cargoAutomationLineId});
        PresentationContext* context = Base::Context();
        auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
        Game::Model::CargoAutomation::CargoAutomationDepotSyncCargoLocomotivesOnLineSlotsInput input;
        input.CargoAutomationLineDefinitionId = _cargoAutomationLineId;
        for (const auto& [slot, locomotive] : _newSetup.Slots()) {
            if (!locomotive.HasValue() || definitions == nullptr) continue;
            const auto row = definitions->Find<::Definitions::CargoAutomationLineSlotDefinition>(slot.Id());
            if (row == nullptr) continue;
            input.SlotsConfiguration.push_back({row->SlotOrderId, locomotive});
        }
        Actions::Process(context, input);
    }
    InitLocationSelection();
}

void AutomatizationCargoLocationPopupBehaviour::SortAvailableLocomotives() {
    PresentationContext* context = Base::Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    if (locomotives == nullptr) return;
    _newSetup.SortAvailable(PowerOf(*locomotives));
}

std::int32_t AutomatizationCargoLocationPopupBehaviour::GetLocomotivePowerInNewSetup() const {
    PresentationContext* context = Base::Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    if (locomotives == nullptr) return 0;
    return _newSetup.Sum(PowerOf(*locomotives));
}

std::shared_ptr<const ::Definitions::CargoAutomationLineMilestoneDefinition>
AutomatizationCargoLocationPopupBehaviour::MilestoneFromNewSetup() const {
    PresentationContext* context = Base::Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (definitions == nullptr) return nullptr;
    return Milestones::GetCargoAutomationLineMilestoneByPower(*definitions, _cargoAutomationLineId,
                                                              GetLocomotivePowerInNewSetup());
}

std::int32_t AutomatizationCargoLocationPopupBehaviour::GetMinPowerFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->MinPower : 0;
}

std::int32_t AutomatizationCargoLocationPopupBehaviour::GetCargoIncomeAmountFromNewSetup() const {
    const auto milestone = MilestoneFromNewSetup();
    return milestone != nullptr ? milestone->IncomeAmount() : 0;
}

bool AutomatizationCargoLocationPopupBehaviour::HasSlotsSomeUnsavedChanges() const {
    return _newSetup.HasUnsavedChanges();
}

bool AutomatizationCargoLocationPopupBehaviour::IsAvailableAnyTrainToInsert(const SlotId& slotId) const {
    return !TrainsSlotAccepts(Base::Context(), slotId, _newSetup.Available()).empty();
}

void AutomatizationCargoLocationPopupBehaviour::ShowConfirmationSlotsPopup(std::function<void()> confirmCallback) {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    if (Managers::HUDManager* hud = context->HUDManager()) {
        IHudSubState& subState = *hud;
        subState.ResetHUDSubState();
    }
    if (auto* popups = context->Services().NewPopups)
        popups->Open(UnsavedChangesPopupParameters(std::move(confirmCallback),
                                                   Actions::Translate(context, YouHaveUnsavedChangesWarningText)));
}

void AutomatizationCargoLocationPopupBehaviour::OnCloseClicked() {
    if (!HasSlotsSomeUnsavedChanges()) {
        CloseSelf();
        return;
    }
    const Engine::Ref<AutomatizationCargoLocationPopupBehaviour> self(this);
    ShowConfirmationSlotsPopup([self] {
        if (auto* popup = self.Get()) popup->CloseSelf();
    });
}

void AutomatizationCargoLocationPopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* selection = _locationSelection.Get()) selection->CleanUpCargoAutomation();
    if (auto* detail = _locationDetail.Get()) detail->CleanUp();
    if (auto* selection = _trainSelection.Get()) selection->CleanUp();
    SceneObjectUtils::RemoveOnClickListener(_closeButton);
}

} // namespace Game::Presentation::UI::Popups

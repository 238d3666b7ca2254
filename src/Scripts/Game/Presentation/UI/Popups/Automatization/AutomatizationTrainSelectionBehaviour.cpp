#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationTrainSelectionBehaviour.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/TimeSpan.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::MakeHandler;
using Quarrowe::Common::Utils::SceneObjectUtils;
using PassengerStatChanged = Game::Model::PassengerTrain::PassengerTrainModelEvents::PassengerTrainStatChangedEvent;
using LocomotiveStatChanged = Game::Model::Locomotive::LocomotiveModelEvents::LocomotiveStatChangedEvent;
using Game::Model::Job::TrainConditionExtensions;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;

const Game::Model::PassengerTrain::PassengerTrainModel* PassengerTrains(PresentationContext* context) {
    return context != nullptr
               ? dynamic_cast<const Game::Model::PassengerTrain::PassengerTrainModel*>(
                     context->Services().PassengerTrainModel)
               : nullptr;
}

void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

void SetShown(Engine::Component* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

void DestroyChildren(Engine::Transform* parent) {
    if (parent == nullptr) return;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        Engine::SceneObject* child = parent->GetChild(i)->SceneObject();
        // Hidden at once: layouts count active children, and the destruction waits for the frame's end.
        child->SetActive(false);
        Engine::Object::Destroy(child);
    }
}

} // namespace

// ---- locomotive card

void AutomatizationLocomotiveCardBehaviour::Init(const Ids::PassengerAutomationLineSlotId& slotId,
                                                 const Ids::PassengerTrainReferenceId& trainReferenceId,
                                                 bool isInTrainSelection, IAutomatizationPassengersLocationPopup* popup) {
    _passengerAutomationLineSlotId = slotId;
    _passengerTrainReferenceId = trainReferenceId;
    _passengersLocationPopup = popup;
    _isInPassTrainSelection = isInTrainSelection;
    PresentationContext* context = Context();
    const auto* trains = PassengerTrains(context);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* train = trains != nullptr ? trains->FindPassengerTrain(trainReferenceId) : nullptr;
    const auto definition = train != nullptr && definitions != nullptr
                                ? definitions->Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id())
                                : nullptr;
    Show(definition != nullptr ? definition->PreviewSpriteId() : std::string(),
         ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id(),
         train != nullptr ? train->Stats.PassengerCapacity.Capacity : 0,
         definition != nullptr ? definition->NameLocaKey : std::string(),
         train != nullptr && trains->CanUpgradeLocomotive(trainReferenceId), isInTrainSelection);
}

void AutomatizationLocomotiveCardBehaviour::Init(const Ids::CargoAutomationLineSlotId& slotId,
                                                 const Ids::LocomotiveReferenceId& locomotiveReferenceId,
                                                 bool isInTrainSelection, IAutomatizationCargoLocationPopup* popup) {
    _cargoAutomationLineSlotId = slotId;
    _cargoLocomotiveReferenceId = locomotiveReferenceId;
    _cargoLocationPopup = popup;
    _isInCargoTrainSelection = isInTrainSelection;
    PresentationContext* context = Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    const auto* gameModel = context != nullptr ? context->Services().GameModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* locomotive = locomotives != nullptr ? locomotives->GetLocomotiveData(locomotiveReferenceId) : nullptr;
    const auto definition = locomotive != nullptr && definitions != nullptr
                                ? definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id())
                                : nullptr;
    Show(definition != nullptr ? definition->PreviewSpriteId() : std::string(),
         ::Definitions::UISpriteIds::AttributePowerId.Id(),
         locomotive != nullptr && gameModel != nullptr
             ? Game::Model::Locomotive::BoostedStats::GetStatPower(*gameModel, *locomotive)
             : 0,
         definition != nullptr ? definition->NameLocaKey : std::string(),
         locomotive != nullptr && locomotives->CanUpgradeLocomotive(locomotiveReferenceId), isInTrainSelection);
}

void AutomatizationLocomotiveCardBehaviour::Show(const std::string& previewSpriteId, const std::string& statSpriteId,
                                                 std::int32_t stat, const std::string& nameLocaKey, bool canUpgrade,
                                                 bool isInTrainSelection) {
    PresentationContext* context = Context();
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(isInTrainSelection ? _selectState : _deleteState);
    LoadSprite(context, _locomotiveImage.Get(), previewSpriteId);
    if (auto* main = _mainStat.Get()) {
        LoadSprite(context, main->Image.Get(), statSpriteId);
        if (auto* text = main->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(stat));
    }
    if (auto* name = _trainName.Get()) name->SetText(Actions::Translate(context, nameLocaKey));
    SetShown(_automationImage.Get(), false);
    SetShown(_price.Get(), false);
    SetShown(_upgradeAvailableImage.Get(), canUpgrade);
    if (auto* layout = _cardCoreInfoImagesLayout.Get()) layout->Align();
    const Engine::Ref<AutomatizationLocomotiveCardBehaviour> self(this);
    SceneObjectUtils::SetOnClickListener(_button, System::Delegate<void()>::FromCallable(this, [self] {
                                             if (auto* card = self.Get()) card->OnClicked();
                                         }));
}

void AutomatizationLocomotiveCardBehaviour::OnClicked() {
    if (_cargoLocationPopup != nullptr) {
        if (_isInCargoTrainSelection) {
            _cargoLocationPopup->SelectTrainIntoSlot(_cargoAutomationLineSlotId, _cargoLocomotiveReferenceId);
        } else {
            _cargoLocationPopup->SelectSlot(_cargoAutomationLineSlotId);
        }
    } else if (_passengersLocationPopup != nullptr) {
        if (_isInPassTrainSelection) {
            _passengersLocationPopup->SelectTrainIntoSlot(_passengerAutomationLineSlotId, _passengerTrainReferenceId);
        } else {
            _passengersLocationPopup->SelectSlot(_passengerAutomationLineSlotId);
        }
    }
}

void AutomatizationLocomotiveCardBehaviour::OnDestroy() { SceneObjectUtils::RemoveOnClickListener(_button); }

// ---- maintenance card

void AutomatizationLocomotiveMaintenanceCardBehaviour::Init(const Ids::PassengerTrainReferenceId& trainReferenceId) {
    _passengerTrainReferenceId = trainReferenceId;
    PresentationContext* context = Context();
    const auto* trains = PassengerTrains(context);
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* train = trains != nullptr ? trains->FindPassengerTrain(trainReferenceId) : nullptr;
    const auto definition = train != nullptr && definitions != nullptr
                                ? definitions->Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id())
                                : nullptr;
    Show(definition != nullptr ? definition->PreviewSpriteId() : std::string(),
         ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id(),
         train != nullptr ? train->Stats.PassengerCapacity.Capacity : 0,
         definition != nullptr ? definition->NameLocaKey : std::string());
    if (context != nullptr && context->Scheduler() != nullptr)
        Schedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdatePassengerTimeLeft>(this), 0.0, 1.0);
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::Init(const Ids::LocomotiveReferenceId& locomotiveReferenceId) {
    _cargoLocomotiveReferenceId = locomotiveReferenceId;
    PresentationContext* context = Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    const auto* gameModel = context != nullptr ? context->Services().GameModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* locomotive = locomotives != nullptr ? locomotives->GetLocomotiveData(locomotiveReferenceId) : nullptr;
    const auto definition = locomotive != nullptr && definitions != nullptr
                                ? definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id())
                                : nullptr;
    Show(definition != nullptr ? definition->PreviewSpriteId() : std::string(),
         ::Definitions::UISpriteIds::AttributePowerId.Id(),
         locomotive != nullptr && gameModel != nullptr
             ? Game::Model::Locomotive::BoostedStats::GetStatPower(*gameModel, *locomotive)
             : 0,
         definition != nullptr ? definition->NameLocaKey : std::string());
    if (context != nullptr && context->Scheduler() != nullptr)
        Schedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdateCargoTimeLeft>(this), 0.0, 1.0);
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::Show(const std::string& previewSpriteId,
                                                            const std::string& statSpriteId, std::int32_t stat,
                                                            const std::string& nameLocaKey) {
    PresentationContext* context = Context();
    LoadSprite(context, _trainImage.Get(), previewSpriteId);
    if (auto* durability = _durability.Get()) {
        LoadSprite(context, durability->Image.Get(), statSpriteId);
        if (auto* text = durability->Text.Get()) text->SetText(::Utils::NumberExtensions::ToCV3Format(stat));
    }
    if (auto* name = _trainName.Get()) name->SetText(Actions::Translate(context, nameLocaKey));
    if (auto* fix = _fixButton.Get()) {
        const Engine::Ref<AutomatizationLocomotiveMaintenanceCardBehaviour> self(this);
        SceneObjectUtils::SetOnClickListener(fix->Button, System::Delegate<void()>::FromCallable(this, [self] {
                                                 if (auto* card = self.Get()) card->OnFixClicked();
                                             }));
    }
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::UpdatePassengerTimeLeft() {
    const auto* trains = PassengerTrains(Context());
    auto* text = _timeLeftText.Get();
    if (trains == nullptr || text == nullptr || trains->FindPassengerTrain(_passengerTrainReferenceId) == nullptr) return;
    // Negative once the train is full.
    const std::int32_t seconds = trains->GetTimeToFullyRegenerateDurability(_passengerTrainReferenceId);
    text->SceneObject()->SetActive(seconds >= 0);
    if (seconds >= 0) text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds)));
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::UpdateCargoTimeLeft() {
    PresentationContext* context = Context();
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    auto* text = _timeLeftText.Get();
    if (locomotives == nullptr || text == nullptr || locomotives->GetLocomotiveData(_cargoLocomotiveReferenceId) == nullptr)
        return;
    const std::int32_t seconds = locomotives->GetTimeToFullyRegenerateDurability(_cargoLocomotiveReferenceId);
    text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(System::TimeSpan::FromSeconds(seconds)));
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::OnFixClicked() {
    PresentationContext* context = Context();
    auto* popups = context != nullptr ? context->Services().NewPopups : nullptr;
    if (popups == nullptr) return;
    ::Game::Presentation::Popups::DurabilityConsumablesPopupParameters parameters;
    parameters.LocomotiveReferenceId = _cargoLocomotiveReferenceId;
    parameters.PassengerTrainReferenceId = _passengerTrainReferenceId;
    popups->Open(std::move(parameters));
}

void AutomatizationLocomotiveMaintenanceCardBehaviour::OnDestroy() {
    if (auto* fix = _fixButton.Get()) SceneObjectUtils::RemoveOnClickListener(fix->Button);
    if (Context() == nullptr || Context()->Scheduler() == nullptr) return;
    Unschedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdatePassengerTimeLeft>(this));
    Unschedule(Update::Bind<&AutomatizationLocomotiveMaintenanceCardBehaviour::UpdateCargoTimeLeft>(this));
}

// ---- train selection

void AutomatizationTrainSelectionBehaviour::Init(const Ids::PassengerAutomationLineId& lineId,
                                                 const Ids::PassengerAutomationLineSlotId& slotId,
                                                 IAutomatizationPassengersLocationPopup* popup) {
    _passengersLocationPopup = popup;
    _cargoLocationPopup = nullptr;
    _passengerLineDefinition = lineId;
    _passengerLineSlotDefinition = slotId;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto line = definitions != nullptr
                          ? definitions->Find<::Definitions::PassengerAutomationLineDefinition>(lineId.Id())
                          : nullptr;
    if (auto* header = _locationNameHeaderText.Get())
        header->SetText(Actions::Translate(context, line != nullptr ? line->NameLocaKey : std::string()));
    BindBackButton();
    if (!_passengerSubscribed) {
        _passengerSubscribed = true;
        RegisterEvent<PassengerStatChanged>(
            MakeHandler<&AutomatizationTrainSelectionBehaviour::OnPassengerTrainStatChanged>(this));
    }
    RefreshPassengerCards();
}

void AutomatizationTrainSelectionBehaviour::Init(const Ids::CargoAutomationLineId& lineId,
                                                 const Ids::CargoAutomationLineSlotId& slotId,
                                                 IAutomatizationCargoLocationPopup* popup) {
    _cargoLocationPopup = popup;
    _passengersLocationPopup = nullptr;
    _cargoLineDefinition = lineId;
    _cargoLineSlotDefinition = slotId;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto line =
        definitions != nullptr ? definitions->Find<::Definitions::CargoAutomationLineDefinition>(lineId.Id()) : nullptr;
    if (auto* header = _locationNameHeaderText.Get())
        header->SetText(Actions::Translate(context, line != nullptr ? line->NameLocaKey : std::string()));
    BindBackButton();
    if (!_cargoSubscribed) {
        _cargoSubscribed = true;
        RegisterEvent<LocomotiveStatChanged>(MakeHandler<&AutomatizationTrainSelectionBehaviour::OnLocomotiveStatChanged>(this));
    }
    RefreshCargoCards();
}

void AutomatizationTrainSelectionBehaviour::BindBackButton() {
    auto* back = _backButton.Get();
    if (back == nullptr) return;
    const Engine::Ref<AutomatizationTrainSelectionBehaviour> self(this);
    SceneObjectUtils::SetOnClickListener(back->Button, System::Delegate<void()>::FromCallable(this, [self] {
                                             auto* selection = self.Get();
                                             if (selection == nullptr) return;
                                             if (selection->_cargoLocationPopup != nullptr)
                                                 selection->_cargoLocationPopup->BackToLocationDetails();
                                             else if (selection->_passengersLocationPopup != nullptr)
                                                 selection->_passengersLocationPopup->BackToLocationDetails();
                                         }));
}

void AutomatizationTrainSelectionBehaviour::ClearCards() {
    DestroyChildren(_cardsParent.Get());
    DestroyChildren(_maintenanceCardsParent.Get());
    _cards.clear();
    if (auto* holder = _maintenanceTrainsHolder.Get()) holder->SceneObject()->SetActive(false);
}

void AutomatizationTrainSelectionBehaviour::RefreshPassengerCards() {
    if (_passengersLocationPopup == nullptr) return;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* trains = PassengerTrains(context);
    _passengersLocationPopup->SortAvailablePassengerTrains();
    const std::vector<Ids::PassengerTrainReferenceId> available = _passengersLocationPopup->GetAvailablePassengerTrains();
    ClearCards();
    const auto slot = definitions != nullptr ? definitions->Find<::Definitions::PassengerAutomationLineSlotDefinition>(
                                                   _passengerLineSlotDefinition.Id())
                                             : nullptr;
    for (const auto& reference : available) {
        const auto* train = trains != nullptr ? trains->FindPassengerTrain(reference) : nullptr;
        if (train == nullptr || slot == nullptr) continue;
        const auto definition = definitions->Find<::Definitions::PassengerTrainDefinition>(train->DefinitionId.Id());
        if (definition == nullptr || !TrainConditionExtensions::IsTrainConditionValid(slot->TrainConditions(), *train, *definition))
            continue;
        auto* card = Engine::Instantiate(_locomotiveCardTemplate, _cardsParent);
        card->SceneObject()->SetActive(true);
        card->Init(_passengerLineSlotDefinition, reference, true, _passengersLocationPopup);
        _cards.emplace_back(card);
    }
    if (auto* layout = _suitableTrainsLayout.Get()) layout->LateAlign();
    if (auto* layout = _maintenanceTrainsLayout.Get()) layout->LateAlign();
}

void AutomatizationTrainSelectionBehaviour::RefreshCargoCards() {
    if (_cargoLocationPopup == nullptr) return;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* locomotives = context != nullptr ? context->Services().LocomotiveModel : nullptr;
    _cargoLocationPopup->SortAvailableLocomotives();
    const std::vector<Ids::LocomotiveReferenceId> available = _cargoLocationPopup->GetAvailableLocomotives();
    ClearCards();
    const auto slot = definitions != nullptr
                          ? definitions->Find<::Definitions::CargoAutomationLineSlotDefinition>(_cargoLineSlotDefinition.Id())
                          : nullptr;
    for (const auto& reference : available) {
        const auto* locomotive = locomotives != nullptr ? locomotives->GetLocomotiveData(reference) : nullptr;
        if (locomotive == nullptr || slot == nullptr) continue;
        const auto definition = definitions->Find<::Definitions::LocomotiveDefinition>(locomotive->DefinitionId.Id());
        if (definition == nullptr ||
            !TrainConditionExtensions::IsTrainConditionValid(slot->TrainConditions(), *locomotive, *definition))
            continue;
        auto* card = Engine::Instantiate(_locomotiveCardTemplate, _cardsParent);
        card->SceneObject()->SetActive(true);
        card->Init(_cargoLineSlotDefinition, reference, true, _cargoLocationPopup);
        _cards.emplace_back(card);
    }
    if (auto* layout = _suitableTrainsLayout.Get()) layout->LateAlign();
    if (auto* layout = _maintenanceTrainsLayout.Get()) layout->LateAlign();
}

std::vector<AutomatizationLocomotiveCardBehaviour*> AutomatizationTrainSelectionBehaviour::Cards() const {
    std::vector<AutomatizationLocomotiveCardBehaviour*> cards;
    for (const auto& card : _cards) {
        if (card.Get() != nullptr) cards.push_back(card.Get());
    }
    return cards;
}

void AutomatizationTrainSelectionBehaviour::OnPassengerTrainStatChanged(const PassengerStatChanged&) {
    RefreshPassengerCards();
}

void AutomatizationTrainSelectionBehaviour::OnLocomotiveStatChanged(const LocomotiveStatChanged&) { RefreshCargoCards(); }

void AutomatizationTrainSelectionBehaviour::UnregisterStatEvents() {
    if (_passengerSubscribed) {
        _passengerSubscribed = false;
        UnregisterEvent<PassengerStatChanged>(
            MakeHandler<&AutomatizationTrainSelectionBehaviour::OnPassengerTrainStatChanged>(this));
    }
    if (_cargoSubscribed) {
        _cargoSubscribed = false;
        UnregisterEvent<LocomotiveStatChanged>(
            MakeHandler<&AutomatizationTrainSelectionBehaviour::OnLocomotiveStatChanged>(this));
    }
}

void AutomatizationTrainSelectionBehaviour::CleanUp() {
    if (auto* back = _backButton.Get()) SceneObjectUtils::RemoveOnClickListener(back->Button);
    UnregisterStatEvents();
}

} // namespace Game::Presentation::UI::Popups

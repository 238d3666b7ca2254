/*
 * Fills the job cards and the map reminder card from job data and definitions, and routes their
 * taps. Each job card's Init stores the job and callbacks first, because the shared helpers read
 * them from members, then resets the selection look, wires the buttons and writes texts, progress
 * and rewards as the card type needs. The last selection state applied is remembered, and a body
 * tap compares against it. Sprites, texts and buttons are tested before use so that a layout may
 * leave them out, while definitions are required. OnDestroy takes down the button listeners that
 * Init put up.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/PanelJobCards.h"

#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocationDefinition.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/RegionDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/Definitions/EventRunExtension.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobCommands.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/EraBadgeBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/RequirementItemBehaviour.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/String.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::SharedWidgets {

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using ::Definitions::ItemCategoryEnum;
using ::Utils::NumberExtensions;
using ButtonListener = System::Delegate<void()>;

namespace {

// Accepts a null label, so callers can pass the result of Get() or an absent sub-component without
// testing it first.
void SetText(Engine::TextComponent* label, const std::string& text) {
    if (label != nullptr) label->SetText(text);
}

} // namespace

// ---------------------------------------------------------------------------------------------

JobCardBehaviour::JobCardBehaviour(const JobCardBehaviour& other)
    : Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>(other), ICard(other),
      _cardButton(other._cardButton), _actionButton(other._actionButton),
      _selectionStateManager(other._selectionStateManager), _selectedState(other._selectedState),
      _deselectedState(other._deselectedState), _selectedImmediatelyState(other._selectedImmediatelyState),
      _deselectedImmediatelyState(other._deselectedImmediatelyState), _typeStateManager(other._typeStateManager),
      _eraState(other._eraState), _eventState(other._eventState) {}

// The copy constructor copies references as they are, so a clone starts out with the template's
// own components. Passing each one through the map lets them be replaced by the clone's. A new
// reference field has to be added both here and in the copy constructor; the state names are plain
// strings and need only the copy.
void JobCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_cardButton);
    map(_actionButton);
    map(_selectionStateManager);
    map(_typeStateManager);
}

// Throws when there is no presentation context, so code past this call can rely on the services
// object. Its individual members may still be null, which is why callers test them or pass them
// through Require.
PresentationServices& JobCardBehaviour::Services() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

// Without a localization provider the key itself is returned, so a label shows the key and not an
// empty text.
std::string JobCardBehaviour::Translate(std::string_view key) {
    const PresentationServices& services = Services();
    if (services.Localization == nullptr) return std::string(key);
    return services.Localization->Translate(key);
}

// Unlike Services(), a missing context is not an error here: the image keeps whatever it showed
// and the rest of the card is still filled.
void JobCardBehaviour::LoadSprite(Engine::Image* image, const std::string& spriteId) {
    PresentationContext* context = Context();
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

// Goes through the item overload of LoadSprite, so the sprite is chosen from the material and not
// from a sprite id. A material id without a value leaves the image as it was.
void JobCardBehaviour::LoadMaterialSprite(Engine::Image* image, const Ids::MaterialId& materialId) {
    PresentationContext* context = Context();
    if (image == nullptr || !materialId.HasValue() || context == nullptr || !context->HasAssets()) return;
    // The overload takes a visual data object; nothing here reads it afterwards.
    ItemVisualData visualData;
    context->Assets().LoadSprite(image, Game::Model::ValueObjects::Item(materialId), visualData);
}

// Has to run before anything else in Init: SetEventOrEra, JobLineProgress, FillRewards and
// WireActionButton all work from these members and take no job argument. The job is copied, so the
// card does not depend on the caller's object. Either callback may be empty.
void JobCardBehaviour::Store(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback,
                             bool isUsedActionButton, SelectCallback onActionButtonClickCallback) {
    _jobData = jobData;
    _onClickCallback = std::move(onClickCallback);
    _isUsedActionButton = isUsedActionButton;
    _onActionButtonClickCallback = std::move(onActionButtonClickCallback);
}

// Clearing first keeps the wiring single when a card is initialised again; without it two Init
// calls would make one tap run OnClickCard twice. It also drops listeners added to this button by
// others. The listener is bound to the bare this pointer, so OnDestroy has to remove it.
void JobCardBehaviour::WireCardButton() {
    if (auto* button = _cardButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(ButtonListener::Bind<&JobCardBehaviour::OnClickCard>(this));
    }
}

void JobCardBehaviour::WireActionButton() {
    if (!_isUsedActionButton) return;
    if (auto* button = _actionButton.Get()) {
        // The handler outlives this call, so it holds a Ref and resolves it on each click; when
        // the card is gone the click does nothing.
        button->SetOnClickAction([self = Engine::Ref<JobCardBehaviour>(this)](bool isEnabled) {
            if (JobCardBehaviour* card = self.Get()) card->OnClickAction(isEnabled);
        });
    }
}

// The name is recorded even when the layout has no state manager, because OnClickCard decides from
// _selectionState and not from the visuals.
void JobCardBehaviour::ChangeSelectionState(const std::string& state) {
    _selectionState = state;
    if (auto* manager = _selectionStateManager.Get()) manager->ChangeStateTo(state);
}

void JobCardBehaviour::ChangeTypeState(const std::string& state) {
    _typeState = state;
    if (auto* manager = _typeStateManager.Get()) manager->ChangeStateTo(state);
}

// The _isUsedActionButton flag alone picks the route. When it is set, a tap asks the owner to
// select the card, and does nothing if the card is already selected or no selection callback was
// given; it never falls back to dispatching. When it is clear, the tap runs the click callback
// with the job.
void JobCardBehaviour::OnClickCard() {
    TapSelectableCard(*this, _isUsedActionButton, _selectionState == _selectedState, _onActionButtonClickCallback,
                      _onClickCallback, _jobData);
}

// The button's enabled flag is ignored, so the callback runs for either value. ClickCardData
// passes true as the callback's second argument and does nothing when the callback is empty.
void JobCardBehaviour::OnClickAction(bool) { ClickCardData(_onClickCallback, _jobData); }

// An event run at the job's location takes precedence over the era. Only the chosen side is
// written: with a run the badge is left untouched, and without one the image is. Callers that
// reuse a card must hide or refresh the other side themselves or leave that to the type state.
bool JobCardBehaviour::SetEventOrEra(Engine::Image* eventImage, EraBadgeBehaviour* eraBadge) {
    auto& definitions = Require(Services().Definitions);
    const auto job = definitions.Get<::Definitions::JobDefinition>(_jobData.DefinitionId.Id());
    const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, job->LocationId());
    if (run != nullptr) {
        ChangeTypeState(_eventState);
        // The event lookup may fail without changing the outcome: the event look stays and true is
        // returned, only the sprite is not loaded.
        if (const auto event = definitions.Find<::Definitions::EventDefinition>(run->EventId().Id())) {
            LoadSprite(eventImage, event->PreviewSpriteId());
        }
        return true;
    }
    ChangeTypeState(_eraState);
    if (eraBadge != nullptr) {
        const auto location = definitions.Get<::Definitions::LocationDefinition>(job->LocationId().Id());
        const auto region = definitions.Get<::Definitions::RegionDefinition>(location->RegionId().Id());
        eraBadge->SetBadge(region->EraId());
    }
    return false;
}

// The total is the number of job definitions sharing the job's line, and the position is the job's
// own level, so neither depends on the player's progress. A level 3 job in a line of 12 gives
// "3/12" in the plain form. With grouped set, each number goes through ToCV3Format before they are
// joined. The empty result for other jobs also clears a label left over from an earlier job.
std::string JobCardBehaviour::JobLineProgress(bool grouped) const {
    auto& definitions = Require(Services().Definitions);
    const auto job = definitions.Get<::Definitions::JobDefinition>(_jobData.DefinitionId.Id());
    if (!job->IsStoryJob()) return {};
    const auto line = ::Definitions::JobDefinitionExtension::GetJobDefinitionByJobLine(definitions, job->JobLineId());
    if (line.empty()) return {};
    const auto count = static_cast<std::int32_t>(line.size());
    if (grouped) return NumberExtensions::ToCV3Format(job->Level) + "/" + NumberExtensions::ToCV3Format(count);
    return System::String::Format("{0}/{1}", job->Level, count);
}

// Rebuilds the tiles from scratch on each call. Old tiles are removed before the reward list is
// looked at, so a job without rewards ends up with an empty holder and not with the previous job's
// tiles. Only visible materials get a tile; a visual upgrade just marks the developer label, and
// other categories are skipped.
void JobCardBehaviour::FillRewards(UXLibBasicComponent* rewardTemplate, Engine::Transform* content,
                                   Engine::TextComponent* debugText) {
    const PresentationServices& services = Services();
    auto& definitions = Require(services.Definitions);
    const auto* warehouse = Require(services.GameModel).GetReadOnly<Game::Model::Warehouse::IWarehouseModel>();
    bool isMax = false;
    // The null test is part of this flag, so the branch below may use warehouse without testing it
    // again. Without a warehouse model, money is shown unreduced.
    const bool moneyReduction = warehouse != nullptr && warehouse->IsMoneyReductionActive(isMax);
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(content);
    const auto& items = _jobData.Rewards.Items();
    if (!items) return;
    for (const auto& reward : *items) {
        if (reward.Id == ItemCategoryEnum::location_visual_upgrade) {
            SetText(debugText, "VISUAL");
            continue;
        }
        if (reward.Id != ItemCategoryEnum::material) continue;
        const auto material = definitions.Find<::Definitions::MaterialDefinition>(reward.Value);
        if (material == nullptr || material->Hidden || rewardTemplate == nullptr || content == nullptr) continue;
        auto* tile = Engine::Instantiate(Engine::Ref<UXLibBasicComponent>(rewardTemplate), Engine::Ref<Engine::Transform>(content));
        // A clone takes over the template's active flag, so it is switched on explicitly in case
        // the template is kept hidden.
        tile->SceneObject()->SetActive(true);
        const bool isMoney = reward.Value == Game::Model::Warehouse::MaterialIds::Money.Id();
        // While a reduction is active, the money tile shows the amount after the reduction, with a
        // warning icon and colour. The reward stored in _jobData keeps its full amount. The colour
        // needs no reset in the other branch because each tile is a fresh clone.
        if (moneyReduction && isMoney) {
            bool isReduced = false;
            bool isMaxReduction = false;
            SetText(tile->Text.Get(),
                    NumberExtensions::ToCV3Format(warehouse->ApplyMoneyReduction(reward.Amount, isReduced, isMaxReduction)));
            LoadSprite(tile->Image.Get(), ::Definitions::UISpriteIds::MoneyWarningId.Id());
            if (tile->Text) tile->Text->SetColor(Colors::Warning);
        } else {
            SetText(tile->Text.Get(), NumberExtensions::ToCV3Format(reward.Amount));
            LoadMaterialSprite(tile->Image.Get(), Ids::MaterialId(reward.Value));
        }
    }
}

// Sends a command carrying the job's definition id and the current server time. The flag from the
// button is ignored, and neither _jobData nor the card's look is changed here.
void JobCardBehaviour::ForceComplete(bool) {
    const PresentationServices& services = Services();
    Require(services.CommandProcessor)
        .Process(Game::Model::Job::JobForceCompleteInput{_jobData.DefinitionId, services.ServerNow()});
}

// The card button's listener holds a bare pointer to this card, so it must go before the card
// does. The action button is touched only under the flag that WireActionButton also checks, which
// leaves a button this card never wired alone.
void JobCardBehaviour::OnDestroy() {
    if (auto* button = _cardButton.Get()) button->OnClick().RemoveAllListeners();
    if (_isUsedActionButton) {
        if (auto* button = _actionButton.Get()) button->RemoveAllListeners();
    }
}

// ---------------------------------------------------------------------------------------------

CargoJobCardBehaviour::CargoJobCardBehaviour(const CargoJobCardBehaviour& other)
    : Engine::Cloneable<CargoJobCardBehaviour, JobCardBehaviour>(other), _locationNameText(other._locationNameText),
      _jobLineText(other._jobLineText), _jobLineProgressText(other._jobLineProgressText),
      _enRouteText(other._enRouteText), _eraBadge(other._eraBadge), _eventImage(other._eventImage),
      _trainRequirementHolder(other._trainRequirementHolder), _trainRequirementImage(other._trainRequirementImage),
      _progressBar(other._progressBar), _requiredMaterial(other._requiredMaterial),
      _warehouseStatus(other._warehouseStatus), DEBUG_Text(other.DEBUG_Text),
      DEBUG_ForceCompleteButton(other.DEBUG_ForceCompleteButton), _rewardTemplate(other._rewardTemplate),
      _rewardContent(other._rewardContent), _layoutRewards(other._layoutRewards),
      _jobProgressionStateManager(other._jobProgressionStateManager),
      _defaultProgressState(other._defaultProgressState), _enRouteProgressState(other._enRouteProgressState) {}

// The base call covers the buttons and state managers shared by the job cards; without it a clone
// would keep the template's.
void CargoJobCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    JobCardBehaviour::RemapReferences(map);
    map(_locationNameText);
    map(_jobLineText);
    map(_jobLineProgressText);
    map(_enRouteText);
    map(_eraBadge);
    map(_eventImage);
    map(_trainRequirementHolder);
    map(_trainRequirementImage);
    map(_progressBar);
    map(_requiredMaterial);
    map(_warehouseStatus);
    map(DEBUG_Text);
    map(DEBUG_ForceCompleteButton);
    map(_rewardTemplate);
    map(_rewardContent);
    map(_layoutRewards);
    map(_jobProgressionStateManager);
}

// MaterialProgress.CurrentAmount counts what is still to be delivered, not what has arrived. Below
// 1 the card switches to its en-route state, otherwise it shows the amount left and the share
// already done. FillRewards comes late because the reward layout can only be aligned once the new
// tiles exist.
void CargoJobCardBehaviour::Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback,
                                 bool isUsedActionButton, SelectCallback onActionButtonClickCallback) {
    Store(jobData, std::move(onClickCallback), isUsedActionButton, std::move(onActionButtonClickCallback));
    // FillRewards writes this label only for a visual upgrade and never clears it, so a reused
    // card would keep the old mark without this line.
    SetText(DEBUG_Text.Get(), "");
    const PresentationServices& services = Services();
    auto& definitions = Require(services.Definitions);
    const auto job = definitions.Get<::Definitions::JobDefinition>(_jobData.DefinitionId.Id());
    const bool isEvent = SetEventOrEra(_eventImage.Get(), _eraBadge.Get());
    // The image is switched off for a job without an event run, since SetEventOrEra leaves the
    // image alone in that case and an older event sprite could remain visible.
    if (auto* image = _eventImage.Get()) image->SceneObject()->SetActive(isEvent);

    bool eventTrain = false;
    // One event train condition among the job's conditions is enough to show the requirement
    // holder.
    for (const auto& condition : job->TrainConditions()) {
        if (condition.type == ::Definitions::TrainConditionTypeEnum::event_train) eventTrain = true;
    }
    if (auto* holder = _trainRequirementHolder.Get()) holder->SetActive(eventTrain);
    if (eventTrain) {
        // The run is looked up again because SetEventOrEra reports only whether there is one. If
        // the run or its event is not found, the holder stays visible with the sprite it already
        // had.
        const auto run = Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, job->LocationId());
        if (run != nullptr) {
            if (const auto event = definitions.Find<::Definitions::EventDefinition>(run->EventId().Id())) {
                LoadSprite(_trainRequirementImage.Get(), event->PreviewSpriteId());
            }
        }
    }

    // Puts a reused card back to the deselected state, so a selection made for the previous job
    // does not make OnClickCard ignore the first tap.
    DeselectImmediately();
    WireCardButton();
    WireActionButton();
    const std::string name = Translate(job->NameLocaKey);
    SetText(_locationNameText.Get(), name);
    SetText(_jobLineText.Get(), name);
    SetText(_jobLineProgressText.Get(), JobLineProgress(true));

    const auto& progress = _jobData.MaterialProgress;
    if (auto* status = _warehouseStatus.Get()) {
        SetText(status->Text.Get(), NumberExtensions::ToCV3Format(Game::Model::GameModelExtensions::GetMaterialAmount(
                                        Require(services.GameModel), progress.DefinitionId)));
    }
    // This helper and the next capture a bare this because they are called only during Init. The
    // force-complete handler further down is stored by its button and so holds a Ref.
    const auto setAction = [this](std::string_view key) {
        if (auto* button = _actionButton.Get(); button != nullptr && button->Text) button->Text->SetText(Translate(key));
    };
    const auto setProgress = [this](const std::string& state) {
        _progressState = state;
        if (auto* manager = _jobProgressionStateManager.Get()) manager->ChangeStateTo(state);
    };
    // Nothing is left to deliver. The requirement item shows the total, as the remaining amount
    // would read zero or less, and the bar is set to a fixed 1 of 1, which is full whatever the
    // total is.
    if (progress.CurrentAmount < 1) {
        setProgress(_enRouteProgressState);
        if (auto* item = _requiredMaterial.Get()) {
            item->Init(Game::Model::ValueObjects::Item(ItemCategoryEnum::material, progress.DefinitionId.Id(),
                                                       progress.TotalAmount),
                       true, false, true);
        }
        if (auto* bar = _progressBar.Get()) bar->SetProgressImmediately(1, 1, true);
        SetText(_enRouteText.Get(), Translate("GUI226"));
        setAction("GUI296");
    } else {
        setProgress(_defaultProgressState);
        if (auto* item = _requiredMaterial.Get()) {
            item->Init(Game::Model::ValueObjects::Item(ItemCategoryEnum::material, progress.DefinitionId.Id(),
                                                       progress.CurrentAmount),
                       true, false, true);
        }
        if (auto* bar = _progressBar.Get()) {
            // Turns the remaining amount into the delivered one. With a total of 100 and 30 still
            // to go, the bar stands at 70 of 100, while the requirement item above shows 30.
            bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount, true);
        }
        setAction("GUI093");
    }

    FillRewards(_rewardTemplate.Get(), _rewardContent.Get(), DEBUG_Text.Get());
    // Has to follow FillRewards, which has just replaced the tiles that are laid out here.
    if (auto* layout = _layoutRewards.Get()) layout->Align();

    if (auto* debug = DEBUG_ForceCompleteButton.Get()) {
        debug->SetOnClickAction([self = Engine::Ref<CargoJobCardBehaviour>(this)](bool isEnabled) {
            if (CargoJobCardBehaviour* card = self.Get()) card->ForceComplete(isEnabled);
        });
    }
    // SetEventOrEra writes the badge only for jobs without an event run. Setting it again here
    // gives event jobs the era of their region too, so the badge does not keep the value of an
    // earlier job.
    if (auto* badge = _eraBadge.Get()) {
        const auto location = definitions.Get<::Definitions::LocationDefinition>(job->LocationId().Id());
        badge->SetBadge(definitions.Get<::Definitions::RegionDefinition>(location->RegionId().Id())->EraId());
    }

    const std::string& jobId = _jobData.DefinitionId.Id();
    // The job id makes the name distinct for each job: id "42" gives "job_card_42" for the card
    // and "job_card_button_42" for its button. The names are renewed on each Init because a reused
    // card may carry another job.
    if (auto* element = SceneObject()->GetComponent<Tutorial::TutorialElement>()) element->ReName("job_card_" + jobId);
    if (auto* button = _actionButton.Get()) {
        if (auto* element = button->SceneObject()->GetComponent<Tutorial::TutorialElement>()) {
            element->ReName("job_card_button_" + jobId);
        }
    }
}

// Adds the two things the base class does not know of: the force-complete handler and the
// listeners of the requirement item.
void CargoJobCardBehaviour::OnDestroy() {
    JobCardBehaviour::OnDestroy();
    if (auto* debug = DEBUG_ForceCompleteButton.Get()) debug->RemoveAllListeners();
    if (auto* item = _requiredMaterial.Get()) item->RemoveListeners();
}

// ---------------------------------------------------------------------------------------------

MaterialJobCardBehaviour::MaterialJobCardBehaviour(const MaterialJobCardBehaviour& other)
    : Engine::Cloneable<MaterialJobCardBehaviour, JobCardBehaviour>(other), _materialImage(other._materialImage),
      _eraEventImage(other._eraEventImage), _eraBadge(other._eraBadge), _locationNameText(other._locationNameText),
      _materialNameText(other._materialNameText), _warehouseStatus(other._warehouseStatus) {}

void MaterialJobCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    JobCardBehaviour::RemapReferences(map);
    map(_materialImage);
    map(_eraEventImage);
    map(_eraBadge);
    map(_locationNameText);
    map(_materialNameText);
    map(_warehouseStatus);
}

// The leanest of the job cards: it shows the material, its place and the stock in the warehouse,
// with no progress bar and no rewards. It needs no OnDestroy of its own because it wires only the
// two buttons that the base class clears.
void MaterialJobCardBehaviour::Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback,
                                    bool isUsedActionButton, SelectCallback onActionButtonClickCallback) {
    Store(jobData, std::move(onClickCallback), isUsedActionButton, std::move(onActionButtonClickCallback));
    DeselectImmediately();
    const PresentationServices& services = Services();
    auto& definitions = Require(services.Definitions);
    const auto job = definitions.Get<::Definitions::JobDefinition>(_jobData.DefinitionId.Id());
    // Refers to the card's stored copy, so it must be taken after Store.
    const auto& materialId = _jobData.MaterialProgress.DefinitionId;
    LoadMaterialSprite(_materialImage.Get(), materialId);
    SetText(_locationNameText.Get(), Translate(job->NameLocaKey));
    // An unknown material is tolerated: the label then holds only the translated prefix and a
    // space. The job definition above has no such fallback.
    const auto material = definitions.Find<::Definitions::MaterialDefinition>(materialId.Id());
    SetText(_materialNameText.Get(),
            Translate("GUI090") + " " + (material != nullptr ? Translate(material->NameLocaKey) : std::string()));
    WireCardButton();
    WireActionButton();
    SetEventOrEra(_eraEventImage.Get(), _eraBadge.Get());
    if (auto* status = _warehouseStatus.Get()) {
        SetText(status->Text.Get(), NumberExtensions::ToCV3Format(Game::Model::GameModelExtensions::GetMaterialAmount(
                                        Require(services.GameModel), materialId)));
    }
    // Named only where the layout gave the card or its button a tutorial hook.
    const std::string& jobId = _jobData.DefinitionId.Id();
    if (SceneObject()->GetComponent<Tutorial::TutorialButton>() != nullptr) {
        if (auto* element = SceneObject()->GetComponent<Tutorial::TutorialElement>()) element->ReName("job_card_" + jobId);
    }
    if (auto* button = _actionButton.Get();
        button != nullptr && button->SceneObject()->GetComponent<Tutorial::TutorialButton>() != nullptr) {
        if (auto* element = button->SceneObject()->GetComponent<Tutorial::TutorialElement>()) {
            element->ReName("job_card_button_" + jobId);
        }
    }
}

// ---------------------------------------------------------------------------------------------

PassengersJobCardBehaviour::PassengersJobCardBehaviour(const PassengersJobCardBehaviour& other)
    : Engine::Cloneable<PassengersJobCardBehaviour, JobCardBehaviour>(other),
      _destinationImage(other._destinationImage), _locationNameText(other._locationNameText),
      _eventImage(other._eventImage), _eraBadge(other._eraBadge), _progressBar(other._progressBar),
      _rewardItem(other._rewardItem), _rewardLayout(other._rewardLayout), _rewardHolder(other._rewardHolder),
      _progressAmount(other._progressAmount), _destinationName(other._destinationName), DEBUG_Text(other.DEBUG_Text),
      DEBUG_ForceCompleteButton(other.DEBUG_ForceCompleteButton) {}

void PassengersJobCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    JobCardBehaviour::RemapReferences(map);
    map(_destinationImage);
    map(_locationNameText);
    map(_eventImage);
    map(_eraBadge);
    map(_progressBar);
    map(_rewardItem);
    map(_rewardLayout);
    map(_rewardHolder);
    map(_progressAmount);
    map(_destinationName);
    map(DEBUG_Text);
    map(DEBUG_ForceCompleteButton);
}

// Follows the same order as the cargo card but takes its names from the map: the destination is
// the location and the line for the place is its region. As there, CurrentAmount is what remains,
// and it drives the bar, the label, the action text and whether the body can be tapped.
void PassengersJobCardBehaviour::Init(const Game::Model::Job::JobData& jobData, ClickCallback onClickCallback,
                                      bool isUsedActionButton, SelectCallback onActionButtonClickCallback) {
    Store(jobData, std::move(onClickCallback), isUsedActionButton, std::move(onActionButtonClickCallback));
    SetText(DEBUG_Text.Get(), "");
    WireCardButton();
    // The tap area is shown only when there is a click callback, even when the action button is in
    // use and taps would go to the selection callback.
    if (auto* button = _cardButton.Get()) button->SceneObject()->SetActive(static_cast<bool>(_onClickCallback));
    DeselectImmediately();
    WireActionButton();

    const PresentationServices& services = Services();
    auto& definitions = Require(services.Definitions);
    const auto job = definitions.Get<::Definitions::JobDefinition>(_jobData.DefinitionId.Id());
    const auto location = definitions.Get<::Definitions::LocationDefinition>(job->LocationId().Id());
    const auto region = definitions.Get<::Definitions::RegionDefinition>(location->RegionId().Id());
    SetText(_destinationName.Get(), Translate(location->NameLocaKey));
    SetText(_locationNameText.Get(), Translate(region->NameLocaKey));
    LoadSprite(_destinationImage.Get(), job->PreviewSpriteId());
    SetEventOrEra(_eventImage.Get(), _eraBadge.Get());

    const auto& progress = _jobData.MaterialProgress;
    const auto setAction = [this](std::string_view key) {
        if (auto* button = _actionButton.Get(); button != nullptr && button->Text) button->Text->SetText(Translate(key));
    };
    if (auto* bar = _progressBar.Get()) {
        // With a total of 50 and 20 remaining, the bar stands at 30 of 50 and the label ends in
        // 20. At 0 remaining it is full, and the label changes to a text without a number.
        bar->SetProgressImmediately(progress.TotalAmount - progress.CurrentAmount, progress.TotalAmount, true);
        // The caption is the text of the bar's first sub-component. A bar without any yields null,
        // which SetText ignores.
        Engine::TextComponent* label = bar->SubComponents.empty() ? nullptr : bar->SubComponents.front().Text.Get();
        if (progress.CurrentAmount > 0) {
            SetText(label, System::String::Format("{0} {1}", Translate("GUI349"), progress.CurrentAmount));
        } else {
            SetText(label, Translate("GUI226"));
        }
    }
    setAction(progress.CurrentAmount > 0 ? "GUI093" : "GUI117");
    SetText(_progressAmount.Get(), JobLineProgress(false));
    FillRewards(_rewardItem.Get(), _rewardHolder.Get(), DEBUG_Text.Get());
    if (auto* layout = _rewardLayout.Get()) layout->LateAlign();
    // Body taps are accepted only while something remains to be transported. This is set on each
    // Init, so a card reused for an unfinished job becomes tappable again. The action button is
    // not affected.
    if (auto* button = _cardButton.Get()) button->SetInteractable(progress.CurrentAmount > 0);
    if (auto* debug = DEBUG_ForceCompleteButton.Get()) {
        debug->SetOnClickAction([self = Engine::Ref<PassengersJobCardBehaviour>(this)](bool isEnabled) {
            if (PassengersJobCardBehaviour* card = self.Get()) card->ForceComplete(isEnabled);
        });
    }
}

void PassengersJobCardBehaviour::OnDestroy() {
    JobCardBehaviour::OnDestroy();
    if (auto* debug = DEBUG_ForceCompleteButton.Get()) debug->RemoveAllListeners();
}

// ---------------------------------------------------------------------------------------------

MapJobsReminderCardBehaviour::MapJobsReminderCardBehaviour(const MapJobsReminderCardBehaviour& other)
    : Engine::Cloneable<MapJobsReminderCardBehaviour,
                        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>>(other),
      _cardButton(other._cardButton), _infoText(other._infoText), _locationNameText(other._locationNameText),
      _eraBadge(other._eraBadge), _eventImage(other._eventImage) {}

// This card does not derive from the job card base, so its own card button has to be mapped here
// as well.
void MapJobsReminderCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_cardButton);
    map(_infoText);
    map(_locationNameText);
    map(_eraBadge);
    map(_eventImage);
}

// Returns a default id until Init has stored a region, so it may be called on a card that is not
// filled yet.
Ids::RegionId MapJobsReminderCardBehaviour::RegionId() const {
    return _regionDefinition != nullptr ? _regionDefinition->Id() : Ids::RegionId();
}

// Keeps the region definition for the later tap, then starts from the era look and moves to the
// event look only if an event run is found. That reset lets a card that showed an event region be
// reused for an ordinary one.
void MapJobsReminderCardBehaviour::Init(const Ids::RegionId& regionId, std::int32_t locationsCount) {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    const PresentationServices& services = context->Services();
    auto& definitions = Require(services.Definitions);
    _regionDefinition = definitions.Get<::Definitions::RegionDefinition>(regionId.Id());
    if (auto* image = _eventImage.Get()) image->SceneObject()->SetActive(false);
    if (auto* badge = _eraBadge.Get()) badge->ActivateObject();

    const auto locations = ::Definitions::LocationDefinitionExtension::GetLocationDefinitionsByRegion(definitions, regionId);
    if (!locations.empty()) {
        // The region's first location stands for the whole region: a run found only at another
        // location would not change the look. A region without locations keeps the era look.
        const auto run =
            Game::Model::Event::EventRunExtension::GetEventRunDefinitionByLocationId(definitions, locations.front()->Id());
        const auto* events = services.GameModel != nullptr
                                 ? services.GameModel->GetReadOnly<Game::Model::Event::IEventModel>()
                                 : nullptr;
        // The run comes from the definitions and the badge sprite from the event model, so both
        // are needed. If either is missing, the era badge stays on.
        if (run != nullptr && events != nullptr) {
            if (auto* image = _eventImage.Get()) {
                if (context->HasAssets()) context->Assets().LoadSprite(image, events->GetEventBadgeSprite(run->Id()), false);
                image->SceneObject()->SetActive(true);
            }
            if (auto* badge = _eraBadge.Get()) badge->DeactivateObject();
        }
    }
    // Runs for event regions too; the badge then carries the right era although it is switched
    // off.
    if (auto* badge = _eraBadge.Get()) badge->SetBadge(_regionDefinition->EraId());
    if (auto* button = _cardButton.Get()) {
        button->OnClick().RemoveAllListeners();
        button->OnClick().AddListener(ButtonListener::Bind<&MapJobsReminderCardBehaviour::OnCardClicked>(this));
    }
    const auto translate = [&](std::string_view key) {
        return services.Localization != nullptr ? services.Localization->Translate(key) : std::string(key);
    };
    SetText(_locationNameText.Get(), translate(_regionDefinition->NameLocaKey));
    // Exactly one location uses a fixed sentence. Other counts, zero included, are inserted into
    // the second text, so 5 fills its placeholder with 5.
    SetText(_infoText.Get(), locationsCount == 1 ? translate("GUI432")
                                                 : System::String::Format(translate("GUI433"), locationsCount));
}

// Does nothing before Init, for a region without graphics, or when there is no context or
// navigator. A missing context is ignored here, while Init throws for it.
void MapJobsReminderCardBehaviour::OnCardClicked() {
    if (_regionDefinition == nullptr || !_regionDefinition->HasGraphics()) return;
    PresentationContext* context = Context();
    if (context == nullptr) return;
    if (auto* navigator = context->Services().ScreenNavigatorManager)
        navigator->NavigateToRegion(_regionDefinition->Id(), true, false, std::nullopt);
}

// The listener is bound to a bare this pointer, so it has to be removed before the card goes away.
void MapJobsReminderCardBehaviour::OnDestroy() {
    if (auto* button = _cardButton.Get()) button->OnClick().RemoveAllListeners();
}

} // namespace Game::Presentation::SharedWidgets

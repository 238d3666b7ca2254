/*
 * Fills the cards that offer one train for a job, whether the train is ready to send, under repair
 * or already travelling, plus a small card that opens the event pass. Each train card's Init first
 * runs the shared base Init, which accepts either a locomotive or a passenger train, stores it,
 * and wires the card click. The card's own Init then writes capacity figures from that stored
 * data, hooks up its buttons and schedules a repeating update for the texts that change with time.
 * OnDestroy undoes the listeners, event registrations and schedule. Clicks leave the card through
 * callbacks, popups or the train operations.
 */
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"

#include <algorithm>
#include <utility>

#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.Utils/TimeSpanExtensions.h"
#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/JobDefinition.h"
#include "Scripts/Definitions/LocomotiveDefinition.h"
#include "Scripts/Definitions/PassengerTrainDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/TrainCardOperations.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/EventPass/EventPassPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/Convert.h"
#include "System/String.h"

namespace Game::Presentation::SharedWidgets {

namespace Ids = Game::Model::Identifiers;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;
using ::Utils::NumberExtensions;
using ButtonListener = System::Delegate<void()>;

namespace {

// Without a localization provider the key itself is returned, so the label shows the key instead
// of staying blank.
std::string Translate(const PresentationServices& services, std::string_view key) {
    if (services.Localization == nullptr) return std::string(key);
    return services.Localization->Translate(key);
}

// A missing component or one without a text is skipped, so a template may leave the field unset.
void SetTextColor(UXLibBasicComponent* component, const Engine::Color& color) {
    if (component != nullptr && component->Text) component->Text->SetColor(color);
}

// Both the plain and the generated raw-material job types count here. The in-use card relies on
// this to choose between a "+" with the wagon capacity and a "-" with the loaded amount.
bool IsRawMaterial(::Definitions::JobTypeEnum type) {
    return type == ::Definitions::JobTypeEnum::raw_material || type == ::Definitions::JobTypeEnum::generated_raw_material;
}

// "durability/maximum" of the card's train, the maximum with its boosts.
std::string DurabilityStatus(const auto& gameModel, const auto& card) {
    // The locomotive is tried first; without one the passenger train is dereferenced unchecked.
    // That holds because the base Init rejects a card with neither, so this must not be called on
    // a card that has not been through Init. A train at 40 with a boosted maximum of 120 reads
    // "40/120".
    if (const auto& locomotive = card.Locomotive()) {
        return System::String::Format("{0}/{1}", locomotive->Durability,
                                      Game::Model::Locomotive::BoostedStats::GetStatDurability(gameModel, *locomotive));
    }
    const auto& train = *card.PassengerTrain();
    return System::String::Format(
        "{0}/{1}", train.Durability,
        Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatDurability(gameModel, train));
}

} // namespace

// ---------------------------------------------------------------------------------------------

void JobTrainCardAnimBehaviour::Play(const std::string& animEventName) {
    // A card filled without an animation component skips the animation and nothing else; selection
    // still works.
    if (_animations == nullptr) return;
    // The attributes are set again on each play and ahead of Play, so a holder or flag changed
    // since the last play is what the animation gets. The strings are the names the animation
    // looks the values up by, so renaming one here breaks that link.
    _animations->SetAttribute("mainHolder", _mainHolder);
    _animations->SetAttribute("contentTopHolder", _contentTopHolder);
    _animations->SetAttribute("contentMiddleHolder", _contentMiddleHolder);
    _animations->SetAttribute("buttonsHolder", _buttonsHolder);
    _animations->SetAttribute("infoSelectedHolder", _infoSelectedHolder);
    _animations->SetAttribute("trainImageRT", _trainImageRT);
    _animations->SetAttribute("isMaterialAndFuelCostSelected", _isMaterialAndFuelCostSelected);
    _animations->SetAttribute("materialAndFuelCostHolder", _materialAndFuelCostHolder);
    _animations->SetAttribute("isTooltip", _isTooltip);
    _animations->SetAttribute("tooltipHolder", _tooltipHolder);
    _animations->Play(animEventName, false);
}

// Reads as not playing when there is no animation component, so a caller need not check for one
// first.
bool JobTrainCardAnimBehaviour::IsPlaying() const { return _animations != nullptr && _animations->ArePlaying(); }

void JobTrainCardAnimBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    // Just the holder references are remapped here; the two flags sent along in Play are plain
    // values and need no mapping.
    map(_mainHolder);
    map(_contentTopHolder);
    map(_contentMiddleHolder);
    map(_buttonsHolder);
    map(_infoSelectedHolder);
    map(_trainImageRT);
    map(_materialAndFuelCostHolder);
    map(_tooltipHolder);
}

// ---------------------------------------------------------------------------------------------

BaseJobTrainCardBehaviour::BaseJobTrainCardBehaviour(const BaseJobTrainCardBehaviour& other)
    : Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>(other),
      _trainName(other._trainName), _fuel(other._fuel), _material(other._material), _trainImage(other._trainImage),
      _cardButton(other._cardButton), _animationBehaviour(other._animationBehaviour) {}

// These are the fields the base copy constructor takes over, so a copied card's references can be
// pointed at its own widgets. A widget field added to one of the two needs adding to the other.
// The train data, callbacks and selection are left out of both, since Init sets them.
void BaseJobTrainCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    map(_trainName);
    map(_fuel);
    map(_material);
    map(_trainImage);
    map(_cardButton);
    _animationBehaviour.RemapReferences(map);
}

// Throws when the card has no context, whereas the sprite loaders below return quietly in that
// case. Code that goes through here therefore needs a card already attached to its context.
PresentationServices& BaseJobTrainCardBehaviour::Services() {
    PresentationContext* context = Context();
    if (context == nullptr) throw System::NullReferenceException();
    return context->Services();
}

// Both the component and its label may be absent; either way the call does nothing, which lets the
// fills below write texts without checking each widget.
void BaseJobTrainCardBehaviour::SetText(UXLibBasicComponent* component, const std::string& text) {
    if (component == nullptr) return;
    if (Engine::TextComponent* label = component->Text.Get()) label->SetText(text);
}

// Called after a text has changed, since new text can take a different width and the layout around
// it has to be arranged again.
void BaseJobTrainCardBehaviour::AlignLayout(UXLibBasicComponent* component) {
    if (component == nullptr) return;
    if (auto* layout = component->Layout.Get()) layout->Align();
}

void BaseJobTrainCardBehaviour::LoadMaterialSprite(UXLibBasicComponent* component, const Ids::MaterialId& materialId) {
    PresentationContext* context = Context();
    // Any missing piece, including a material id without a value, ends the call early and leaves
    // the image with the sprite it had. On a refilled card that can be the sprite of the previous
    // fill.
    if (component == nullptr || !component->Image || !materialId.HasValue() || context == nullptr ||
        !context->HasAssets()) {
        return;
    }
    // The loader fills visualData along with the image; the card has no use for it and drops it.
    ItemVisualData visualData;
    context->Assets().LoadSprite(component->Image.Get(), Game::Model::ValueObjects::Item(materialId), visualData);
}

void BaseJobTrainCardBehaviour::LoadUISprite(Engine::Image* image, const std::string& spriteId) {
    PresentationContext* context = Context();
    // The image may be null because callers pass the Image of a component without testing it
    // first.
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

void BaseJobTrainCardBehaviour::Init(const std::optional<LocomotiveData>& paramLocomotiveData,
                                     const std::optional<PassengerTrainData>& paramPassengerTrainData,
                                     LocomotiveClicked onLocomotiveCardClicked,
                                     PassengerTrainClicked onPassengerTrainCardClicked, const Ids::JobId& jobId,
                                     const Ids::WagonCategoryId& wagonCategoryId,
                                     Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent) {
    // Equal has_value() results mean both or neither were given. The check runs before any field
    // changes, so a refused call leaves the card as it was. The rest of the code depends on it:
    // wherever _locomotiveData is empty, _passengerTrainData is used without a test.
    if (paramLocomotiveData.has_value() == paramPassengerTrainData.has_value()) {
        throw System::ArgumentException("A train card serves exactly one locomotive or one passenger train.");
    }
    _locomotiveData = paramLocomotiveData;
    _passengerTrainData = paramPassengerTrainData;
    _onLocomotiveCardClicked = std::move(onLocomotiveCardClicked);
    _onPassengerTrainCardClicked = std::move(onPassengerTrainCardClicked);
    _jobId = jobId;
    _wagonCategoryId = wagonCategoryId;
    // A refilled card starts unselected. Were the flag left true, OnCardClicked would ignore the
    // next click and Select would skip its animation.
    _isSelected = false;
    _animationBehaviour.Initialize(animationComponent);

    const PresentationServices& services = Services();
    auto& definitions = Require(services.Definitions);
    // The two kinds of train have separate definition types, so picture and name are looked up by
    // the kind that is present. Both end in the same image and name label.
    if (_locomotiveData) {
        const auto definition = definitions.Get<::Definitions::LocomotiveDefinition>(_locomotiveData->DefinitionId.Id());
        LoadUISprite(_trainImage.Get(), definition->PreviewSpriteId());
        if (auto* name = _trainName.Get()) name->SetText(Translate(services, definition->NameLocaKey));
    } else {
        const auto definition =
            definitions.Get<::Definitions::PassengerTrainDefinition>(_passengerTrainData->DefinitionId.Id());
        LoadUISprite(_trainImage.Get(), definition->PreviewSpriteId());
        if (auto* name = _trainName.Get()) name->SetText(Translate(services, definition->NameLocaKey));
    }
    if (auto* button = _cardButton.Get()) {
        // Clearing first keeps a second Init on the same card from adding a second listener, which
        // would run the click twice. It also drops listeners put on this button from elsewhere.
        button->OnClick().RemoveAllListeners();
        // The listener is bound to the plain object, not to a Ref, so OnDestroy has to remove it
        // before the card goes away.
        button->OnClick().AddListener(ButtonListener::Bind<&BaseJobTrainCardBehaviour::OnCardClicked>(this));
    }
    // The order matters: the cost and Refresh both read the train data stored above. Refresh is
    // the hook for the derived card and runs before the derived Init gets control back, so
    // whatever an override reads must be set before the base Init is called.
    SetFuelCost(jobId);
    Refresh();
}

// Prices the run for the given job and the card's train. The job id comes in as an argument and
// _jobId is not changed here, so the capacity figures go on using the job from Init.
void BaseJobTrainCardBehaviour::SetFuelCost(const Ids::JobId& jobId) {
    const auto& gameModel = Require(Services().GameModel);
    // The two calls differ by the type of the reference, which picks the overload for a locomotive
    // or a passenger train.
    const std::int32_t cost =
        _locomotiveData
            ? Game::Model::GameModelExtensions::CalculateFuelCost(gameModel, jobId, _locomotiveData->Reference)
            : Game::Model::GameModelExtensions::CalculateFuelCost(gameModel, jobId, _passengerTrainData->Reference);
    // Zero is written without a sign: a cost of 35 shows "-35" and a cost of 0 shows "0" instead
    // of "-0".
    SetText(_fuel.Get(), cost == 0 ? std::string("0") : System::String::Format("-{0}", cost));
    AlignLayout(_fuel.Get());
}

void BaseJobTrainCardBehaviour::OnCardClicked() {
    // A click on the card that is already selected is dropped, so the selection callback is not
    // run again for it.
    if (_isSelected) return;
    if (_onLocomotiveCardClicked && _locomotiveData) {
        // The callback is copied before the call because its handler may fill this card again,
        // which replaces the member while the function is still running. Since a card holds one
        // kind of train, at most one of the two branches runs.
        const auto callback = _onLocomotiveCardClicked;
        callback(_locomotiveData->Reference);
    }
    if (_onPassengerTrainCardClicked && _passengerTrainData) {
        const auto callback = _onPassengerTrainCardClicked;
        callback(_passengerTrainData->Reference);
    }
}

// Empty on a passenger train's card, so a caller can use the result to tell the two kinds apart.
// The passenger counterpart below works the other way round.
std::optional<Ids::LocomotiveReferenceId> BaseJobTrainCardBehaviour::GetLocomotiveReferenceId() const {
    if (!_locomotiveData) return std::nullopt;
    return _locomotiveData->Reference;
}

std::optional<Ids::PassengerTrainReferenceId> BaseJobTrainCardBehaviour::GetPassengerTrainReferenceId() const {
    if (!_passengerTrainData) return std::nullopt;
    return _passengerTrainData->Reference;
}

void BaseJobTrainCardBehaviour::Select(const std::string& eventNameSelected) {
    // The flag is tested before it is set, so the animation plays on the change to selected and
    // not when Select is repeated.
    if (_animationBehaviour.HasAnimations() && !_isSelected) _animationBehaviour.Play(eventNameSelected);
    _isSelected = true;
    // The buttons go off on each Select, repeated or not, and come back on when
    // OnTrainAssetsLoaded arrives. On the available card this holds back sending until the train's
    // assets are loaded.
    SetButtonsInteractable(false);
    // Unregistering first leaves one registration however often Select is called in a row.
    UnregisterEvent<&BaseJobTrainCardBehaviour::OnTrainAssetsLoaded>();
    RegisterEvent<&BaseJobTrainCardBehaviour::OnTrainAssetsLoaded>();
}

void BaseJobTrainCardBehaviour::Deselect() {
    // Plays just when leaving the selected state, so deselecting a card that was not selected
    // shows no animation. The test has to come before the flag is cleared.
    if (_animationBehaviour.HasAnimations() && _isSelected) _animationBehaviour.Play("OnPlayDeselectCard");
    _isSelected = false;
    // After this a late load event no longer switches this card's buttons on. The buttons
    // themselves stay as they are until the next Select.
    UnregisterEvent<&BaseJobTrainCardBehaviour::OnTrainAssetsLoaded>();
}

// The event's content is not looked at: whichever train's assets were loaded, the card that is
// listening turns its buttons on. That works through the registration, which Select opens and
// Deselect closes.
void BaseJobTrainCardBehaviour::OnTrainAssetsLoaded(const TrainBuilder::TrainBuilderEvents::OnTrainAssetsLoaded&) {
    SetButtonsInteractable(true);
}

void BaseJobTrainCardBehaviour::OnDestroy() {
    // The button may be gone before the card, hence the check. The derived cards call this first
    // and then undo what their own Init added.
    if (auto* button = _cardButton.Get()) button->OnClick().RemoveAllListeners();
    UnregisterEvent<&BaseJobTrainCardBehaviour::OnTrainAssetsLoaded>();
}

// ---------------------------------------------------------------------------------------------

JobTrainAvailableCardBehaviour::JobTrainAvailableCardBehaviour(const JobTrainAvailableCardBehaviour& other)
    : Engine::Cloneable<JobTrainAvailableCardBehaviour, BaseJobTrainCardBehaviour>(other),
      _wagonsDefault(other._wagonsDefault), _wagonsAdvanced(other._wagonsAdvanced),
      _durabilityStatus(other._durabilityStatus), _editWagonButton(other._editWagonButton),
      _sendButton(other._sendButton), _trainCapacityTooltip(other._trainCapacityTooltip),
      _trainCapacityTooltipComponent(other._trainCapacityTooltipComponent),
      _notEnoughMaterialTooltip(other._notEnoughMaterialTooltip),
      _notEnoughMaterialHeaderText(other._notEnoughMaterialHeaderText),
      _notEnoughMaterialTooltipComponent(other._notEnoughMaterialTooltipComponent) {}

// The base fields go through the base version; the ones below match the list in this class's copy
// constructor and have to be kept in step with it.
void JobTrainAvailableCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseJobTrainCardBehaviour::RemapReferences(map);
    map(_wagonsDefault);
    map(_wagonsAdvanced);
    map(_durabilityStatus);
    map(_editWagonButton);
    map(_sendButton);
    map(_trainCapacityTooltip);
    map(_trainCapacityTooltipComponent);
    map(_notEnoughMaterialTooltip);
    map(_notEnoughMaterialHeaderText);
    map(_notEnoughMaterialTooltipComponent);
}

void JobTrainAvailableCardBehaviour::Init(const std::optional<LocomotiveData>& paramLocomotiveData,
                                          const std::optional<PassengerTrainData>& paramPassengerTrainData,
                                          const Ids::JobId& jobId, const Ids::WagonCategoryId& wagonCategoryId,
                                          std::int32_t advancedWagonsCount,
                                          Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent,
                                          LocomotiveClicked onLocomotiveCardClicked,
                                          PassengerTrainClicked onPassTrainCardClicked,
                                          EditWagonsClicked onEditWagonConfirmClicked,
                                          LocomotiveClicked onLocomotiveSendClicked,
                                          PassengerTrainClicked onPassengerTrainSendClicked) {
    // The base goes first because SetCapacityAmount needs the stored train, job id and wagon
    // category. It also clears the selection, so the tooltips worked out next stay hidden.
    BaseJobTrainCardBehaviour::Init(paramLocomotiveData, paramPassengerTrainData, std::move(onLocomotiveCardClicked),
                                    std::move(onPassTrainCardClicked), jobId, wagonCategoryId, animationComponent);
    SetCapacityAmount(advancedWagonsCount);
    _onLocomotiveSendClicked = std::move(onLocomotiveSendClicked);
    _onPassengerTrainSendClicked = std::move(onPassengerTrainSendClicked);
    _wagonCategoryId = wagonCategoryId;
    _isSelected = false;
    if (auto* tooltip = _trainCapacityTooltip.Get()) tooltip->SetActive(false);
    if (auto* tooltip = _notEnoughMaterialTooltip.Get()) tooltip->SetActive(false);
    for (UXLibBasicComponent* component : {_trainCapacityTooltipComponent.Get(), _notEnoughMaterialTooltipComponent.Get()}) {
        if (component != nullptr && component->Image) component->Image->SetColor(Engine::Color(0.0F, 0.0F, 0.0F, 1.0F));
    }

    const PresentationServices& services = Services();
    // The wagon choice exists for locomotives alone. A passenger train's card hides the edit
    // button and listens for changes in the number of passengers instead, as its load depends on
    // them.
    if (_locomotiveData) {
        _onEditWagonConfirmClicked = std::move(onEditWagonConfirmClicked);
        if (auto* button = _editWagonButton.Get()) {
            // Switched on explicitly because an earlier fill with a passenger train may have
            // hidden it.
            button->SceneObject()->SetActive(true);
            button->OnClick().RemoveAllListeners();
            button->OnClick().AddListener(ButtonListener::Bind<&JobTrainAvailableCardBehaviour::OnEditWagonClick>(this));
        }
        const std::string& locomotiveId = _locomotiveData->DefinitionId.Id();
        // The tutorial name is built from the definition id, not from the reference of the single
        // train: an id of "abc" gives "job_train_card_abc". Two locomotives of the same definition
        // therefore get the same name.
        if (auto* element = SceneObject()->GetComponent<Tutorial::TutorialElement>()) {
            element->ReName("job_train_card_" + locomotiveId);
        }
        if (auto* send = _sendButton.Get()) {
            if (auto* element = send->SceneObject()->GetComponent<Tutorial::TutorialElement>()) {
                element->ReName("job_train_card_button_" + locomotiveId);
            }
        }
        if (auto* header = _notEnoughMaterialHeaderText.Get()) header->SetText(Translate(services, "GUI750"));
    } else {
        // Cleared so that a callback left from an earlier locomotive fill cannot be run from this
        // card.
        _onEditWagonConfirmClicked = nullptr;
        if (auto* button = _editWagonButton.Get()) button->SceneObject()->SetActive(false);
        // Removed before it is added, so that filling the card again with a passenger train does
        // not make one change arrive twice.
        UnregisterEvent<&JobTrainAvailableCardBehaviour::OnPassengerChanged>();
        RegisterEvent<&JobTrainAvailableCardBehaviour::OnPassengerChanged>();
        if (auto* header = _notEnoughMaterialHeaderText.Get()) header->SetText(Translate(services, "GUI778"));
    }

    if (auto* send = _sendButton.Get()) {
        // The action holds a Ref instead of the plain pointer. If the button outlives the card,
        // Get() yields null and the click is ignored.
        send->SetOnClickAction([self = Engine::Ref<JobTrainAvailableCardBehaviour>(this)](bool isEnabled) {
            if (JobTrainAvailableCardBehaviour* card = self.Get()) card->OnSendClick(isEnabled);
        });
    }
    // The old schedule is taken off first, or a second Init would leave two running. The
    // durability text is written by this update alone; Init does not fill it.
    Unschedule(Callback<&JobTrainAvailableCardBehaviour::UpdateEverySec>());
    Schedule(Callback<&JobTrainAvailableCardBehaviour::UpdateEverySec>(), 0.0, 1.0);
}

void JobTrainAvailableCardBehaviour::OnEditWagonClick() {
    if (!_onEditWagonConfirmClicked || !_locomotiveData) return;
    const auto callback = _onEditWagonConfirmClicked;
    // Hands over the advanced wagon count the card currently shows, so the receiver can start from
    // it. The callback is copied first for the same reason as in OnCardClicked.
    callback(*_locomotiveData, std::optional<std::int32_t>(_advancedWagonsCount));
}

void JobTrainAvailableCardBehaviour::OnPassengerChanged(
    const Game::Model::PassengerStation::PassengerStationEvents::PassengerChangedEvent&) {
    // Runs the calculation again with the count already held. The event is registered in the
    // passenger branch of Init, where the count does not affect the figures; what changes is the
    // stock of passengers.
    SetCapacityAmount(_advancedWagonsCount);
}

// Works out the figures first and the tooltips second, because the setters decide the two
// visibility flags that SetTooltipVisibility reads. Calling a setter alone would leave the
// tooltips in their old state.
void JobTrainAvailableCardBehaviour::SetCapacityAmount(std::int32_t advancedWagonsCount) {
    if (_locomotiveData) {
        SetLocomotiveCapacity(advancedWagonsCount);
    } else {
        _advancedWagonsCount = advancedWagonsCount;
        SetPassengerTrainCapacity();
    }
    SetTooltipVisibility();
}

// Writes how the locomotive's power splits into wagons, what the job gains or uses, and both
// tooltips. It needs _wagonCategoryId and _jobId, so it has to come after the base Init.
void JobTrainAvailableCardBehaviour::SetLocomotiveCapacity(std::int32_t advancedWagonsCount) {
    const PresentationServices& services = Services();
    const auto& gameModel = Require(services.GameModel);
    const auto& depot = Require(services.WagonDepotModel);
    const std::int32_t power = Game::Model::Locomotive::BoostedStats::GetStatPower(gameModel, *_locomotiveData);
    _advancedWagonsCount = advancedWagonsCount;
    // The boosted power is taken as the number of wagons the train pulls, and the wagons that are
    // not advanced are default ones. With power 10 and 4 advanced wagons the labels show 6 and 4.
    SetText(_wagonsDefault.Get(), NumberExtensions::ToCV3Format(power - advancedWagonsCount));
    AlignLayout(_wagonsDefault.Get());
    SetText(_wagonsAdvanced.Get(), NumberExtensions::ToCV3Format(advancedWagonsCount));
    AlignLayout(_wagonsAdvanced.Get());

    // One formula serves both the chosen and the best possible number of advanced wagons, so the
    // two results can be compared directly.
    const auto capacity = [&](std::int32_t wagons) {
        return depot.GetWagonCapacityForLocomotive(power, depot.GetAdvancedWagons(wagons, _wagonCategoryId, true),
                                                   _wagonCategoryId);
    };
    // Wagons beyond the locomotive's power are not counted.
    std::int32_t selected = capacity(std::min(power, advancedWagonsCount));
    const std::int32_t available = depot.GetAvailableAdvancedWagonsAmountByCategory(_wagonCategoryId);
    // The best case uses as many of the available advanced wagons as the power allows: with power
    // 10 and 14 available it is worked out for 10, with 3 available for 3.
    const std::int32_t best = capacity(std::min(power, available));

    // Stays 0 when the job is not found or asks for no material, and the not-enough tooltip's text
    // then shows 0 as well.
    std::int32_t stock = 0;
    // The flag and the colour go back to normal before the branches, since the last call may have
    // left a warning that no longer applies.
    _notEnoughMaterialTooltipVisible = false;
    SetTextColor(_material.Get(), Colors::Primary);
    // The job may no longer be in the model. The material label then keeps its former text and no
    // warning is raised.
    if (const auto* job = Require(services.JobModel).GetJobData(_jobId)) {
        const auto& materialId = job->MaterialProgress.DefinitionId;
        const std::int32_t remaining = job->MaterialProgress.CurrentAmount;
        LoadMaterialSprite(_material.Get(), materialId);
        // With less than one unit left to deliver, nothing is taken from the warehouse. The full
        // capacity is shown as a gain with "+" and the stock is not checked.
        if (remaining < 1) {
            SetText(_material.Get(), "+" + NumberExtensions::ToCV3Format(selected));
        } else {
            stock = Game::Model::GameModelExtensions::GetMaterialAmount(gameModel, materialId);
            // The load is held to what the job still needs, then to what is in stock. Capacity 120
            // with 80 needed makes selected 80; a stock of 50 shows "-50", and since 50 is below
            // 80 the tooltip flag is set and the text takes the warning colour. A stock of 80 or
            // more shows "-80" without a warning.
            selected = std::min(selected, remaining);
            SetText(_material.Get(), "-" + NumberExtensions::ToCV3Format(std::min(selected, stock)));
            _notEnoughMaterialTooltipVisible = stock < selected;
            if (_notEnoughMaterialTooltipVisible) SetTextColor(_material.Get(), Colors::Warning);
        }
    }

    _capacityTooltipVisible = selected < best;
    // Both tooltips get their text and icon even while hidden. SetTooltipVisibility just switches
    // the objects on or off, so selecting the card later needs no new calculation.
    if (UXLibBasicComponent* tooltip = _trainCapacityTooltipComponent.Get()) {
        SetText(tooltip, NumberExtensions::ToCV3Format(selected) + "/" + NumberExtensions::ToCV3Format(best) + " ");
        LoadUISprite(tooltip->Image.Get(), ::Definitions::UISpriteIds::AttributePowerId.Id());
        AlignLayout(tooltip);
    }
    if (UXLibBasicComponent* tooltip = _notEnoughMaterialTooltipComponent.Get()) {
        const std::string have = Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(
            "<highlight>" + std::to_string(stock) + "</highlight>", Colors::Error);
        SetText(tooltip, System::String::Format("{0}/{1}", have, best));
        LoadUISprite(tooltip->Image.Get(), ::Definitions::UISpriteIds::AttributePowerId.Id());
        AlignLayout(tooltip);
    }
}

void JobTrainAvailableCardBehaviour::SetPassengerTrainCapacity() {
    const PresentationServices& services = Services();
    const auto& gameModel = Require(services.GameModel);
    const auto& passengers = Game::Model::Warehouse::MaterialIds::Passenger;
    const std::int32_t stock = Game::Model::GameModelExtensions::GetMaterialAmount(gameModel, passengers);
    std::int32_t carried =
        Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatPassengerCapacity(gameModel, *_passengerTrainData);
    // The job limits the load to what it still needs; if the job is not found, the train's full
    // boosted capacity stands.
    if (const auto* job = Require(services.JobModel).GetJobData(_jobId)) {
        carried = std::min(carried, job->MaterialProgress.CurrentAmount);
    }
    // Compared before the load is cut to the stock, otherwise a shortage could not be seen. With
    // capacity 60, 45 still needed and 30 passengers waiting, carried is 45, the flag is set, the
    // tooltip reads "30/45" and the material label takes away 30.
    _notEnoughMaterialTooltipVisible = stock < carried;
    const std::int32_t sent = std::min(carried, stock);
    if (UXLibBasicComponent* tooltip = _trainCapacityTooltipComponent.Get()) {
        LoadUISprite(tooltip->Image.Get(), ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id());
    }
    if (UXLibBasicComponent* tooltip = _notEnoughMaterialTooltipComponent.Get()) {
        const std::string have = Quarrowe::CV2::Utils::StringExtensions::HighlightColorInString(
            "<highlight>" + std::to_string(sent) + "</highlight>", Colors::Error);
        SetText(tooltip, System::String::Format("{0}/{1}", have, carried));
        LoadUISprite(tooltip->Image.Get(), ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id());
        AlignLayout(tooltip);
    }
    SetText(_material.Get(), "-" + NumberExtensions::ToCV3Format(sent));
    LoadMaterialSprite(_material.Get(), passengers);
    // Set in both cases, so a card coloured as a warning returns to normal once enough passengers
    // have arrived and OnPassengerChanged has run this again.
    SetTextColor(_material.Get(), _notEnoughMaterialTooltipVisible ? Colors::Warning : Colors::Primary);
}

// Shows at most one tooltip, and none on an unselected card. Missing material wins over spare
// capacity: with both flags set on a selected card, the not-enough tooltip is the one that
// appears.
void JobTrainAvailableCardBehaviour::SetTooltipVisibility() {
    const bool notEnough = _isSelected && _notEnoughMaterialTooltipVisible;
    const bool capacity = _isSelected && !notEnough && _capacityTooltipVisible;
    if (auto* tooltip = _notEnoughMaterialTooltip.Get()) tooltip->SetActive(notEnough);
    if (auto* tooltip = _trainCapacityTooltip.Get()) tooltip->SetActive(capacity);
}

void JobTrainAvailableCardBehaviour::Select(const std::string& eventNameSelected) {
    // The base call sets _isSelected, which the visibility depends on, so it has to come first.
    // Deselect below keeps the same order.
    BaseJobTrainCardBehaviour::Select(eventNameSelected);
    SetTooltipVisibility();
}

void JobTrainAvailableCardBehaviour::Deselect() {
    BaseJobTrainCardBehaviour::Deselect();
    SetTooltipVisibility();
}

void JobTrainAvailableCardBehaviour::SetButtonsInteractable(bool interactable) {
    // Affects sending alone. The edit button stays usable while the assets load, so the wagons can
    // still be changed.
    if (auto* send = _sendButton.Get()) send->SetInteractable(interactable);
}

// The boosted maximum is worked out again at each run instead of being kept, so the card stores no
// figure that could go stale.
void JobTrainAvailableCardBehaviour::UpdateEverySec() {
    const auto& gameModel = Require(Services().GameModel);
    SetText(_durabilityStatus.Get(), DurabilityStatus(gameModel, *this));
    AlignLayout(_durabilityStatus.Get());
}

void JobTrainAvailableCardBehaviour::OnSendClick(bool isEnabled) {
    // The button reports whether it was enabled when clicked; a click on a disabled button, such
    // as one still waiting for the train's assets, goes no further.
    if (!isEnabled) return;
    if (_onLocomotiveSendClicked && _locomotiveData) {
        // Copied before the call, as in OnCardClicked, because sending the train may lead to the
        // card being filled again. Which callback runs follows from the kind of train the card
        // holds.
        const auto callback = _onLocomotiveSendClicked;
        callback(_locomotiveData->Reference);
    }
    if (_onPassengerTrainSendClicked && _passengerTrainData) {
        const auto callback = _onPassengerTrainSendClicked;
        callback(_passengerTrainData->Reference);
    }
}

void JobTrainAvailableCardBehaviour::OnDestroy() {
    BaseJobTrainCardBehaviour::OnDestroy();
    // This event is registered in the passenger branch of Init, so it is the stored passenger
    // train that tells whether there is a registration to remove.
    if (_passengerTrainData) UnregisterEvent<&JobTrainAvailableCardBehaviour::OnPassengerChanged>();
    if (auto* button = _editWagonButton.Get()) button->OnClick().RemoveAllListeners();
    if (auto* send = _sendButton.Get()) send->RemoveAllListeners();
    Unschedule(Callback<&JobTrainAvailableCardBehaviour::UpdateEverySec>());
}

// ---------------------------------------------------------------------------------------------

JobTrainInMaintenanceCardBehaviour::JobTrainInMaintenanceCardBehaviour(const JobTrainInMaintenanceCardBehaviour& other)
    : Engine::Cloneable<JobTrainInMaintenanceCardBehaviour, BaseJobTrainCardBehaviour>(other),
      _inMaintenanceDurabilityStatus(other._inMaintenanceDurabilityStatus),
      _inMaintenanceSelectedTimer(other._inMaintenanceSelectedTimer), _fixButton(other._fixButton) {}

// Maps the base fields and then the three widgets this card's copy constructor adds.
void JobTrainInMaintenanceCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseJobTrainCardBehaviour::RemapReferences(map);
    map(_inMaintenanceDurabilityStatus);
    map(_inMaintenanceSelectedTimer);
    map(_fixButton);
}

void JobTrainInMaintenanceCardBehaviour::Init(const std::optional<LocomotiveData>& paramLocomotiveData,
                                              const std::optional<PassengerTrainData>& passengerTrainData,
                                              const Ids::JobId& jobId, const Ids::WagonCategoryId& wagonCategoryId,
                                              std::int32_t advancedWagonsCount,
                                              Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent,
                                              LocomotiveClicked onLocomotiveCardClicked,
                                              PassengerTrainClicked onPassengerTrainCardClicked,
                                              std::int32_t durabilityCost) {
    // The cost is known before the base's Refresh computes the time from it.
    _durabilityCost = durabilityCost;
    BaseJobTrainCardBehaviour::Init(paramLocomotiveData, passengerTrainData, std::move(onLocomotiveCardClicked),
                                    std::move(onPassengerTrainCardClicked), jobId, wagonCategoryId, animationComponent);
    // Needs the train and wagon category that the base Init has just stored, so it cannot move
    // above that call.
    SetCapacityAmount(advancedWagonsCount);
    ComputeTimeInMaintenance();
    if (auto* fix = _fixButton.Get()) {
        // As on the available card, the action holds a Ref, so a click that comes after the card
        // is destroyed does nothing.
        fix->SetOnClickAction([self = Engine::Ref<JobTrainInMaintenanceCardBehaviour>(this)](bool isEnabled) {
            if (JobTrainInMaintenanceCardBehaviour* card = self.Get()) card->OnClickFix(isEnabled);
        });
    }
    // Replaces a schedule left by an earlier Init. The timer and durability labels are first
    // written when this update runs, so until then they show what they held before.
    Unschedule(Callback<&JobTrainInMaintenanceCardBehaviour::UpdateEverySec>());
    Schedule(Callback<&JobTrainInMaintenanceCardBehaviour::UpdateEverySec>(), 1.0, 1.0);
}

// The base Init calls this as its last step, when the train data is already in place.
void JobTrainInMaintenanceCardBehaviour::Refresh() { ComputeTimeInMaintenance(); }

// Turns the time the train needs to regenerate up to _durabilityCost into a fixed end time. The
// repeating update then just subtracts the current server time and does not ask the train models
// again.
void JobTrainInMaintenanceCardBehaviour::ComputeTimeInMaintenance() {
    const PresentationServices& services = Services();
    const auto& gameModel = Require(services.GameModel);
    std::int32_t seconds = 0;
    if (_locomotiveData) {
        seconds = Require(services.LocomotiveModel).GetTimeToRegenerateToDurability(_locomotiveData->Reference, _durabilityCost);
    } else if (_passengerTrainData) {
        seconds = gameModel.Require<Game::Model::PassengerTrain::PassengerTrainModel>().GetTimeToRegenerateToDurability(
            _passengerTrainData->Reference, _durabilityCost);
    }
    // A negative result counts as 0, which puts the end at the present moment. With 90 seconds
    // needed at 12:00:00 the end is 12:01:30, and an update at 12:00:30 shows one minute left.
    // Server time is used here and in the update; mixing in another clock would shift the
    // countdown.
    _timeInMaintenance = services.ServerNow() + System::TimeSpan::FromSeconds(std::max(0, seconds));
}

// Shows what the train could carry, without a sign and without looking at the job or the stock,
// since a train under repair takes nothing yet. The icon is therefore the capacity attribute and
// not the job's material.
void JobTrainInMaintenanceCardBehaviour::SetCapacityAmount(std::int32_t advancedWagonsCount) {
    const PresentationServices& services = Services();
    const auto& gameModel = Require(services.GameModel);
    if (_locomotiveData) {
        const auto& depot = Require(services.WagonDepotModel);
        const std::int32_t power = Game::Model::Locomotive::BoostedStats::GetStatPower(gameModel, *_locomotiveData);
        // The advanced wagons are capped at the power, as on the available card: with power 8 and
        // 12 asked for, 8 are counted.
        const std::int32_t capacity = depot.GetWagonCapacityForLocomotive(
            power, depot.GetAdvancedWagons(std::min(power, advancedWagonsCount), _wagonCategoryId, true),
            _wagonCategoryId);
        SetText(_material.Get(), NumberExtensions::ToCV3Format(capacity));
        if (auto* material = _material.Get()) {
            LoadUISprite(material->Image.Get(), ::Definitions::UISpriteIds::AttributeWagonCargoId.Id());
        }
    } else {
        SetText(_material.Get(), NumberExtensions::ToCV3Format(
                                     Game::Model::PassengerTrain::PassengerTrainBoostedStats::GetStatPassengerCapacity(
                                         gameModel, *_passengerTrainData)));
        if (auto* material = _material.Get()) {
            LoadUISprite(material->Image.Get(), ::Definitions::UISpriteIds::AttributePassengerCapacityId.Id());
        }
    }
}

void JobTrainInMaintenanceCardBehaviour::UpdateEverySec() {
    const PresentationServices& services = Services();
    const auto& gameModel = Require(services.GameModel);
    SetText(_inMaintenanceSelectedTimer.Get(),
            Quarrowe::Common::Utils::TimeSpanExtensions::Format(_timeInMaintenance - services.ServerNow(),
                                                                Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
    AlignLayout(_inMaintenanceSelectedTimer.Get());
    SetText(_inMaintenanceDurabilityStatus.Get(), DurabilityStatus(gameModel, *this));
    AlignLayout(_inMaintenanceDurabilityStatus.Get());
}

// Opens the popup for restoring durability. One of the two references is filled in and the other
// keeps its default, which is how the popup is told the kind of train.
void JobTrainInMaintenanceCardBehaviour::OnClickFix(bool isEnabled) {
    if (!isEnabled) return;
    Game::Presentation::Popups::DurabilityConsumablesPopupParameters parameters;
    if (_locomotiveData) parameters.LocomotiveReferenceId = _locomotiveData->Reference;
    if (_passengerTrainData) parameters.PassengerTrainReferenceId = _passengerTrainData->Reference;
    Require(Services().NewPopups).Open(std::move(parameters));
}

void JobTrainInMaintenanceCardBehaviour::OnDestroy() {
    BaseJobTrainCardBehaviour::OnDestroy();
    if (auto* fix = _fixButton.Get()) fix->RemoveAllListeners();
    // Ends the update scheduled by Init, which reads the card's widgets and train data and must
    // not run after the card is destroyed.
    Unschedule(Callback<&JobTrainInMaintenanceCardBehaviour::UpdateEverySec>());
}

// ---------------------------------------------------------------------------------------------

JobTrainInUseCardBehaviour::JobTrainInUseCardBehaviour(const JobTrainInUseCardBehaviour& other)
    : Engine::Cloneable<JobTrainInUseCardBehaviour, BaseJobTrainCardBehaviour>(other), TrainStateNameFieldsWithUnload(other),
      _viewTrainButton(other._viewTrainButton), _speedUpButton(other._speedUpButton), _timer(other._timer),
      _inUseIndicatorsHolder(other._inUseIndicatorsHolder), _trainStateManager(other._trainStateManager) {}

// Adds this card's own widgets to the base fields, matching the ones listed in its copy
// constructor.
void JobTrainInUseCardBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    BaseJobTrainCardBehaviour::RemapReferences(map);
    map(_viewTrainButton);
    map(_speedUpButton);
    map(_timer);
    map(_inUseIndicatorsHolder);
    map(_trainStateManager);
}

void JobTrainInUseCardBehaviour::Init(const std::optional<LocomotiveData>& locomotiveData,
                                      const std::optional<PassengerTrainData>& passengerTrainData,
                                      const Ids::JobId& jobId, const Ids::WagonCategoryId& wagonCategoryId,
                                      std::int32_t advancedWagonsCount,
                                      Quarrowe::Common::UxLibrary::UXLibAnimations* animationComponent,
                                      LocomotiveClicked onLocomotiveCardClicked,
                                      PassengerTrainClicked onPassengerTrainCardClicked) {
    BaseJobTrainCardBehaviour::Init(locomotiveData, passengerTrainData, std::move(onLocomotiveCardClicked),
                                    std::move(onPassengerTrainCardClicked), jobId, wagonCategoryId, animationComponent);
    const PresentationServices& services = Services();
    // May end up null when there is no trainyard manager. The card still fills; the update then
    // writes its texts and leaves out the train's state.
    _trainyardStation = services.TrainyardManager != nullptr ? services.TrainyardManager->Station() : nullptr;
    SetCapacityAmount(advancedWagonsCount);
    if (auto* view = _viewTrainButton.Get()) {
        view->SetOnClickAction([self = Engine::Ref<JobTrainInUseCardBehaviour>(this)](bool isEnabled) {
            if (JobTrainInUseCardBehaviour* card = self.Get()) card->OnClickViewTrain(isEnabled);
        });
    }
    if (auto* speedUp = _speedUpButton.Get()) {
        speedUp->SetOnClickAction([self = Engine::Ref<JobTrainInUseCardBehaviour>(this)](bool isEnabled) {
            if (JobTrainInUseCardBehaviour* card = self.Get()) card->OnClickSpeedUp(isEnabled);
        });
    }
    // Prevents two updates running side by side after a second Init. The timer, speed-up price and
    // train state all come from this update, not from Init.
    Unschedule(Callback<&JobTrainInUseCardBehaviour::UpdateEverySec>());
    Schedule(Callback<&JobTrainInUseCardBehaviour::UpdateEverySec>(), 1.0, 1.0);
}

// The advanced wagon count is ignored: the train is already on its way, so the card shows what it
// was sent with instead of an estimate.
void JobTrainInUseCardBehaviour::SetCapacityAmount(std::int32_t) {
    const PresentationServices& services = Services();
    if (_locomotiveData) {
        const auto& amount = _locomotiveData->MaterialResourceAmount;
        // Stays false if the job is no longer in the model or has no definition. The card then
        // falls back to the loaded amount with a "-".
        bool rawMaterial = false;
        if (Require(services.JobModel).GetJobData(_locomotiveData->JobDefinitionId) != nullptr) {
            const auto definition =
                Require(services.Definitions).Find<::Definitions::JobDefinition>(_locomotiveData->JobDefinitionId.Id());
            rawMaterial = definition != nullptr && IsRawMaterial(definition->JobType());
        }
        // A raw-material run brings goods in, so it shows the wagon capacity as a gain; other jobs
        // deliver what was loaded. A capacity of 40 gives "+40" on a raw-material job, and a
        // loaded amount of 25 gives "-25" on another.
        const std::int32_t shown = rawMaterial ? _locomotiveData->WagonCapacity : amount.Amount;
        SetText(_material.Get(), (rawMaterial ? "+" : "-") + NumberExtensions::ToCV3Format(shown));
        LoadMaterialSprite(_material.Get(), amount.DefinitionId);
    } else {
        SetText(_material.Get(), "-" + NumberExtensions::ToCV3Format(_passengerTrainData->PassengersAmount));
        LoadMaterialSprite(_material.Get(), Game::Model::Warehouse::MaterialIds::Passenger);
    }
}

void JobTrainInUseCardBehaviour::SetSpeedUpPrice(const std::string& text) {
    auto* speedUp = _speedUpButton.Get();
    // The price label is the text of the button's first sub-component. A button without
    // sub-components has no place for a price and is left alone.
    if (speedUp == nullptr || speedUp->SubComponents.empty()) return;
    if (Engine::TextComponent* label = speedUp->SubComponents.front().Text.Get()) label->SetText(text);
}

void JobTrainInUseCardBehaviour::UpdateEverySec() {
    const PresentationServices& services = Services();
    const auto& routes = Require(services.TrainRouteModel);
    const System::DateTime now = services.ServerNow();
    // Null when the train has no route. The button then goes off with "N/A" as its price, the
    // timer label keeps its last text, and the state below is worked out with 0 seconds left.
    const Game::Model::TrainRoute::TrainRouteData* route =
        _locomotiveData ? routes.GetTrainRouteByTrainReference(_locomotiveData->Reference)
                        : routes.GetTrainRouteByTrainReference(_passengerTrainData->Reference);
    double left = 0.0;
    auto* speedUp = _speedUpButton.Get();
    if (route != nullptr) {
        // Until departure the full travel time is shown, and the countdown starts from there. With
        // departure at 10:00 and arrival at 10:05, the result is 300 seconds at 9:58 and 180 at
        // 10:02.
        const System::DateTime start = std::max(route->Schedule.DepartureAt, now);
        left = (route->Schedule.ArrivalAt - start).TotalSeconds();
        // A speed-up is offered just while the route's job is still in the model; otherwise the
        // button is off and there is no price, though the timer goes on.
        if (Require(services.JobModel).GetJobData(route->JobDefinitionId) != nullptr) {
            // Once the arrival time is reached, left is zero or less and there is nothing more to
            // speed up.
            if (speedUp != nullptr) speedUp->SetInteractable(left > 0.0);
            const auto cost = _locomotiveData ? routes.CalculateTrainSpeedUpCost(_locomotiveData->Reference, now)
                                              : routes.CalculateTrainSpeedUpCost(_passengerTrainData->Reference, now);
            SetSpeedUpPrice(NumberExtensions::ToCV3Format(cost.Amount));
        } else {
            if (speedUp != nullptr) speedUp->SetInteractable(false);
            SetSpeedUpPrice("N/A");
        }
        // Fractions of a second are cut off before formatting, so 179.6 seconds count as 179.
        SetText(_timer.Get(), Quarrowe::Common::Utils::TimeSpanExtensions::Format(
                                  System::TimeSpan::FromSeconds(std::trunc(left)),
                                  Quarrowe::Common::Utils::TimeSpanFormat::HighestTwo));
        AlignLayout(_timer.Get());
    } else {
        if (speedUp != nullptr) speedUp->SetInteractable(false);
        SetSpeedUpPrice("N/A");
    }
    AlignLayout(speedUp);

    auto* stateManager = _trainStateManager.Get();
    // The texts above are already updated at this point; without a station or a state widget just
    // the state change is skipped.
    if (_trainyardStation == nullptr || stateManager == nullptr) return;
    const Ids::TrainReference reference =
        _locomotiveData ? Ids::TrainReference(_locomotiveData->Reference.Id(), Ids::TrainTypeEnum::Cargo)
                        : Ids::TrainReference(_passengerTrainData->Reference.Id(), Ids::TrainTypeEnum::Passenger);
    TrainCardOperations::StateNames names = Names();
    // UpdateTrainState takes a different passenger train type from the one the card stores, so its
    // three values are copied over. The local object has to live until the call below returns, as
    // the call gets a pointer to it.
    std::optional<Game::Model::Train::PassengerTrainSessionData::PassengerTrainData> passengerTrain;
    if (_passengerTrainData) {
        passengerTrain = Game::Model::Train::PassengerTrainSessionData::PassengerTrainData{
            _passengerTrainData->DefinitionId, _passengerTrainData->StatDefinitionId, _passengerTrainData->WasSpedUp};
    }
    // Of the two train pointers one is null, matching the type in the reference. The state that
    // comes back decides which view the state widget switches to.
    const auto state = Context()->TrainCards().UpdateTrainState(
        *_trainyardStation, reference, _locomotiveData ? &*_locomotiveData : nullptr,
        passengerTrain ? &*passengerTrain : nullptr, System::Convert::CastToInt32(left), names);
    stateManager->ChangeStateTo(state.FinalState);
}

void JobTrainInUseCardBehaviour::OnClickSpeedUp(bool isEnabled) {
    if (!isEnabled) return;
    // Switched off before the request, so a quick second click does not ask for another speed-up.
    // The next update turns it on again if the route still has time left and its job is still
    // known.
    if (auto* speedUp = _speedUpButton.Get()) speedUp->SetInteractable(false);
    bool isSuccess = false;
    if (_locomotiveData) {
        // The success value is not read here. The card learns the outcome from the route's new
        // times at the next update.
        Context()->TrainCards().SpeedUpLocomotive(_locomotiveData->Reference, isSuccess);
    } else {
        Context()->TrainCards().SpeedUpPassengerTrain(_passengerTrainData->Reference, isSuccess);
    }
}

void JobTrainInUseCardBehaviour::OnClickViewTrain(bool isEnabled) {
    if (!isEnabled) return;
    Game::Presentation::UI::Popup::PopupActions::CloseAll();
}

void JobTrainInUseCardBehaviour::OnDestroy() {
    BaseJobTrainCardBehaviour::OnDestroy();
    if (auto* view = _viewTrainButton.Get()) view->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->RemoveAllListeners();
    Unschedule(Callback<&JobTrainInUseCardBehaviour::UpdateEverySec>());
}

// ---------------------------------------------------------------------------------------------

void EventShopCardBehaviour::Init(const Ids::EventRunId& eventRunId) {
    // Kept because the button's listener takes no arguments; OpenEventPass reads the id when the
    // click comes.
    _eventRunId = eventRunId;
    if (auto* shop = _eventShopButton.Get(); shop != nullptr && shop->Button) {
        // Cleared first so that filling the card again does not open the popup twice for one
        // click.
        shop->Button->OnClick().RemoveAllListeners();
        shop->Button->OnClick().AddListener(ButtonListener::Bind<&EventShopCardBehaviour::OpenEventPass>(this));
    }
}

void EventShopCardBehaviour::OpenEventPass() {
    using Context = Quarrowe::Common::NuvoEngineBehavior<PresentationContext>;
    // The local alias makes Context stand for the base class, so this is a qualified call of the
    // base's own Context().
    PresentationContext* context = Context::Context();
    // A click on a card without a context throws, the same rule as in the train cards' Services().
    if (context == nullptr) throw System::NullReferenceException();
    Require(context->Services().NewPopups).Open(Game::Presentation::UI::Popups::EventPassPopupParameters{_eventRunId});
}

void EventShopCardBehaviour::OnDestroy() {
    // The listener is bound to the plain card object, so it has to go with the card. Both the shop
    // component and its inner button may already be gone.
    if (auto* shop = _eventShopButton.Get(); shop != nullptr && shop->Button) shop->Button->OnClick().RemoveAllListeners();
}

} // namespace Game::Presentation::SharedWidgets

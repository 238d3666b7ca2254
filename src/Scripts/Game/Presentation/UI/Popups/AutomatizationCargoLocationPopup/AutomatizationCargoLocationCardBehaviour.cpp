/*
 * Turns a group of cargo automation lines into a live card: Init picks the lead line and material,
 * builds the previews, binds the buttons and runs the refresh passes. RefreshIncomeAmount stores
 * the claimable total that RefreshAutomation later reads to choose the visible buttons, so it has
 * to run first wherever both are called. After that, model events and a repeating schedule redraw
 * the card, while taps send commands to the model and leave the stock and button redraw to the
 * event handlers. The lead material definition doubles as the sign that Init got through; without
 * it the refreshes and actions return early. Subscription and schedule each have a flag, so
 * starting or stopping twice does no harm.
 */
#include "Scripts/Game/Presentation/UI/Popups/AutomatizationCargoLocationPopup/AutomatizationCargoLocationCardBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/CargoAutomationLineCommands.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/VideoAd/IVideoAdModel.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Presentation/Managers/IAdManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/BuildingPopupParameters.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/Claim/ClaimPopupParameters.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/Enum.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::MakeHandler;
using MaterialChanged = Game::Model::Warehouse::WarehouseEvents::MaterialChangedEvent;
using IncomeChanged = Game::Model::CargoAutomation::CargoAutomationLineEvents::CargoAutomationLineIncomeChangedEvent;
using Game::Model::CargoAutomation::ICargoAutomationLineModel;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;

constexpr const char* LogTag = "AutomatizationCargoLocationCard";
constexpr const char* WarehouseIsFull = "GUI457";
// The material that pays for a speed-up; its sprite also goes on the speed-up button.
const Ids::MaterialId TrainFuel{"train_fuel"};

// Gives null when the context, the game model or the line model is absent. A non-null result
// therefore proves that the context is non-null too, which is why callers use context->Services()
// after checking just the model.
const ICargoAutomationLineModel* LineModel(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<ICargoAutomationLineModel>() : nullptr;
}

void SetShown(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, bool shown) {
    if (component != nullptr) component->SceneObject()->SetActive(shown);
}

// Writes to the label of sub-component 0, the place where the buttons and previews of this card
// carry their number. A missing component, an empty part list or a missing label leaves things as
// they are.
void SetFirstPartText(Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& text) {
    if (component == nullptr || component->SubComponents.empty()) return;
    if (auto* label = component->SubComponents[0].Text.Get()) label->SetText(text);
}

// The icon counterpart of SetFirstPartText: same sub-component 0, same silent return when a part
// is missing, and also when the context has no assets to load from.
void LoadFirstPartIcon(PresentationContext* context, Quarrowe::Common::UxLibrary::UXLibBasicComponent* component,
                       const std::string& spriteId) {
    if (component == nullptr || component->SubComponents.empty() || context == nullptr || !context->HasAssets()) return;
    if (auto* image = component->SubComponents[0].Image.Get()) context->Assets().LoadSprite(image, spriteId, false);
}

} // namespace

// An empty list throws before any field is changed. Missing definitions end the call quietly
// instead, and on a new card the material definition then stays null, which keeps the later
// refreshes and the schedule switched off.
void AutomatizationCargoLocationCardBehaviour::Init(std::vector<LineData> lines, LineSelected callback) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    if (lines.empty()) throw System::ArgumentException("A cargo location card needs at least one line");
    if (definitions == nullptr) return;
    _cargoAutomationLinesData = std::move(lines);
    _onCargoAutomationLineSelectedCallback = std::move(callback);

    // The badge is keyed by the definition ids of all lines on the card, so one badge stands for
    // the whole group.
    if (auto* badge = _notification.Get()) {
        std::vector<std::string> ids;
        for (const auto& line : _cargoAutomationLinesData) ids.push_back(line.DefinitionId.Id());
        badge->SetUniqueIds(ids);
    }
    // The first line of the smallest cycle gives the card its material.
    for (const auto& line : _cargoAutomationLinesData) {
        const auto definition = definitions->Get<::Definitions::CargoAutomationLineDefinition>(line.DefinitionId.Id());
        // The comparison is strict, so a tie keeps the earlier line. Starting from null, travel
        // times of 7200, 3600 and 3600 select the second line.
        if (_cargoLineDefinitionLowestTravelTime == nullptr ||
            definition->TravelTime < _cargoLineDefinitionLowestTravelTime->TravelTime)
            _cargoLineDefinitionLowestTravelTime = definition;
    }
    // From here on MaterialId() can be called. The lead line's income material stands for the
    // whole card, so the lines passed in must share it.
    _materialDefinition =
        definitions->Get<::Definitions::MaterialDefinition>(_cargoLineDefinitionLowestTravelTime->IncomeMaterial().Id());
    if (auto* material = _material.Get(); material != nullptr && material->Image && context->HasAssets())
        context->Assets().LoadSprite(material->Image.Get(), _materialDefinition->PreviewSpriteId(), false);

    // The former set is destroyed before a new one is created; otherwise a repeated Init would
    // leave two sets under the same parent.
    if (auto* old = _locationPreviews.Get()) Engine::Object::Destroy(old->SceneObject());
    const std::size_t count = _cargoAutomationLinesData.size();
    // One line gets the large layout, two the medium one, and three or more the small one. Lines
    // beyond the number of previews in the chosen layout are not drawn, because RefreshAutomation
    // stops at the shorter of the two lists.
    const auto& previewTemplate = count == 1   ? _locationPreviewsOneLargeTemplate
                                  : count == 2 ? _locationPreviewsTwoMediumTemplate
                                               : _locationPreviewsThreeSmallTemplate;
    if (previewTemplate) {
        _locationPreviews = Engine::Instantiate(previewTemplate, _locationPreviewsParent);
        // Makes the copy visible even when its template is kept inactive.
        _locationPreviews->SceneObject()->SetActive(true);
    }

    // The click handlers hold this reference instead of a bare pointer and ask it for the card at
    // each tap, so a tap that arrives after the card is gone does nothing.
    const Engine::Ref<AutomatizationCargoLocationCardBehaviour> self(this);
    if (auto* claim = _claimButton.Get()) claim->SetOnClickAction([self](bool enabled) {
            if (auto* card = self.Get()) card->OnClaimClicked(enabled);
        });
    if (auto* speedUp = _speedUpButton.Get()) speedUp->SetOnClickAction([self](bool enabled) {
            if (auto* card = self.Get()) card->OnSpeedUpClicked(enabled);
        });
    if (auto* ad = _videoAdButton.Get()) ad->SetOnClickAction([self](bool enabled) {
            if (auto* card = self.Get()) card->OnVideoAdClicked(enabled);
        });
    SetAdButtonInteractable();

    // The order matters: RefreshAutomation decides on the ad button and the speed-up price from
    // the claimable total that RefreshIncomeAmount has just stored.
    RefreshInfo();
    RefreshIncomeAmount();
    RefreshAutomation(true);
    // Registers the handlers once, even if Init runs again; a second registration would make one
    // event redraw the card twice.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<MaterialChanged>(MakeHandler<&AutomatizationCargoLocationCardBehaviour::OnMaterialChanged>(this));
        RegisterEvent<IncomeChanged>(MakeHandler<&AutomatizationCargoLocationCardBehaviour::OnIncomeChanged>(this));
    }
    // OnEnable may have run before Init and returned without scheduling, because there was no
    // material yet. This call makes up for that, and the _scheduled flag stops a second entry if
    // the schedule already exists.
    if (SceneObject()->ActiveInHierarchy()) OnEnable();
}

// Dereferences the material definition without a check, so a caller must first make sure it is not
// null, as the callers here do.
const Ids::MaterialId& AutomatizationCargoLocationCardBehaviour::MaterialId() const { return _materialDefinition->Id(); }

// Sums the income of the active lines at their current milestones and shows it against the
// shortest cycle in hours. Two active lines yielding 100 and 250 with a shortest travel time of
// 7200 seconds give 350 over 2h, the 350 passing through ToCV3Format.
void AutomatizationCargoLocationCardBehaviour::RefreshInfo() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* model = LineModel(context);
    if (definitions == nullptr || model == nullptr || _cargoLineDefinitionLowestTravelTime == nullptr) return;
    std::int32_t income = 0;
    for (const auto& cardLine : _cargoAutomationLinesData) {
        const auto* line = model->GetLineData(cardLine.DefinitionId);
        // A line unknown to the model or not running adds nothing, so a card with no running line
        // shows an income of zero.
        if (line == nullptr || !line->IsActive()) continue;
        income += definitions
                      ->Get<::Definitions::CargoAutomationLineMilestoneDefinition>(line->CurrentMilestoneDefinitionId.Id())
                      ->IncomeAmount();
    }
    if (auto* material = _material.Get(); material != nullptr && material->Text)
        material->Text->SetText(System::String::Format("{0}/{1}h", NumberExtensions::ToCV3Format(income),
                                                       _cargoLineDefinitionLowestTravelTime->TravelTime / 3600));
}

// Redraws stock, claimable total and button icons, then decides between claim and speed-up. The
// two are mutually exclusive: the first needs a claimable total above zero, the second a total of
// zero.
void AutomatizationCargoLocationCardBehaviour::RefreshIncomeAmount() {
    PresentationContext* context = Context();
    const auto* model = LineModel(context);
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (model == nullptr || warehouse == nullptr || _materialDefinition == nullptr) return;
    const auto& material = MaterialId();
    if (auto* status = _warehouseStatus.Get()) status->SetText(NumberExtensions::ToCV3Format(warehouse->GetAmount(material)));
    // Kept in a field because RefreshAutomation and ClaimableAmount() read it later. Between
    // events it holds the value of the last pass through here.
    _maximumMaterialAmountInLines = model->GetMaximumMaterialAmountInLines(material);
    SetFirstPartText(_claimButton.Get(), NumberExtensions::ToCV3Format(_maximumMaterialAmountInLines));
    LoadFirstPartIcon(context, _claimButton.Get(), _materialDefinition->PreviewSpriteId());
    // Has is asked before Get, so definitions without the fuel material leave the speed-up icon
    // untouched.
    if (auto* definitions = context->Services().Definitions;
        definitions != nullptr && definitions->Has<::Definitions::MaterialDefinition>(TrainFuel.Id()))
        LoadFirstPartIcon(context, _speedUpButton.Get(),
                          definitions->Get<::Definitions::MaterialDefinition>(TrainFuel.Id())->PreviewSpriteId());
    LoadFirstPartIcon(context, _videoAdButton.Get(), _materialDefinition->PreviewSpriteId());

    // With income waiting, collecting comes first: the speed-up is hidden and the scan of the
    // lines below is not needed.
    if (_maximumMaterialAmountInLines > 0) {
        SetShown(_claimButton.Get(), true);
        SetShown(_speedUpButton.Get(), false);
        return;
    }
    SetShown(_claimButton.Get(), false);
    // Speed-up needs at least one running line and no running line with income waiting. Two
    // running lines with nothing collected show the button; if one of them holds an amount above
    // zero, or if no line runs, it stays hidden.
    bool anyRunning = false;
    bool anyUncollected = false;
    for (const auto& cardLine : _cargoAutomationLinesData) {
        const auto* line = model->GetLineData(cardLine.DefinitionId);
        if (line == nullptr || !line->IsActive()) continue;
        anyRunning = true;
        // The first item alone decides whether income is waiting. A null list, an empty list and a
        // first amount of zero all count as nothing waiting.
        const auto& items = line->UncollectedIncome.Items;
        if (items != nullptr && !items->empty() && items->front().Amount > 0) anyUncollected = true;
    }
    SetShown(_speedUpButton.Get(), anyRunning && !anyUncollected);
}

// The part of the redraw that depends on time or line progress, run by the repeating schedule as
// well as by events. It does not recompute the claimable total, so an event handler must call
// RefreshIncomeAmount before it. Pass true for firstBuild when the previews are new, so that they
// get their tutorial names.
void AutomatizationCargoLocationCardBehaviour::RefreshAutomation(bool firstBuild) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* model = LineModel(context);
    if (definitions == nullptr || model == nullptr || _materialDefinition == nullptr) return;
    const auto& material = MaterialId();
    // Read once, so the speed-up price and the countdown in one pass refer to the same moment.
    const System::DateTime now = context->Services().ServerNow();

    auto* previews = _locationPreviews.Get();
    // Preview i belongs to line i. The loop ends at the shorter list, so a layout with spare
    // previews or a card with surplus lines is never read out of range.
    for (std::size_t i = 0; previews != nullptr && i < _cargoAutomationLinesData.size() && i < previews->_previews.size(); ++i) {
        auto* preview = previews->_previews[i].Get();
        if (preview == nullptr) continue;
        // A copy rather than a reference, because the tap handler below keeps the id after this
        // pass has ended.
        const auto lineId = _cargoAutomationLinesData[i].DefinitionId;
        const auto definition = definitions->Get<::Definitions::CargoAutomationLineDefinition>(lineId.Id());
        if (auto* name = preview->Text.Get()) name->SetText(Actions::Translate(context, definition->NameLocaKey));
        SetFirstPartText(preview, std::to_string(model->GetMilestoneProgressInPercent(lineId)) + "%");
        // Sub-component 0 has both the percent label and the arrow's holder, so the list is
        // checked again before its first entry is used.
        if (!preview->SubComponents.empty())
            if (auto* arrow = preview->SubComponents[0].MainHolder.Get()) arrow->SceneObject()->SetActive(true);
        if (preview->Image && context->HasAssets())
            context->Assets().LoadSprite(preview->Image.Get(), definition->PreviewSpriteId(), false);
        // The tap is bound anew each pass: one call per tap, whatever the number of passes.
        const Engine::Ref<AutomatizationCargoLocationCardBehaviour> self(this);
        preview->SetOnClickAction([self, lineId](bool) {
            auto* card = self.Get();
            if (card != nullptr && card->_onCargoAutomationLineSelectedCallback)
                card->_onCargoAutomationLineSelectedCallback(lineId, true);
        });
        // Names depend on material and position, which do not change between passes, so they are
        // set on the first build alone. An existing TutorialButton is reused rather than added
        // twice. For a material with the id steel the first preview becomes
        // cargo_location_button_steel_0.
        if (firstBuild && preview->Button) {
            auto* object = preview->Button->SceneObject();
            auto* tutorial = object->GetComponent<Tutorial::TutorialButton>();
            if (tutorial == nullptr) tutorial = object->AddComponent<Tutorial::TutorialButton>();
            tutorial->ReName(System::String::Format("cargo_location_button_{0}_{1}", material.Id(), i));
        }
    }

    // The price is worked out from the current server time, so it is rewritten on each pass. It is
    // skipped while income waits to be claimed, since the speed-up button is hidden then.
    const auto* closest = model->GetClosestLineToFinishWithZeroUncollectedIncome(material);
    if (closest != nullptr && _maximumMaterialAmountInLines == 0)
        SetFirstPartText(_speedUpButton.Get(), std::to_string(model->CalculateLineSpeedUpCost(*closest, now)));

    auto* ad = _videoAdButton.Get();
    const auto* models = context->Services().GameModel;
    const auto* videoAds = models != nullptr ? models->GetReadOnly<Game::Model::VideoAd::IVideoAdModel>() : nullptr;
    System::DateTime availableFrom;
    // The ad bonus is offered when there is nothing to claim, so it does not appear beside the
    // claim button. IsAvailable requires the availableFrom argument, but its value is not used
    // here.
    if (_maximumMaterialAmountInLines > 0 || videoAds == nullptr ||
        !videoAds->IsAvailable(Ids::AdPlacementId::AutomationQuickIncome, availableFrom)) {
        SetShown(ad, false);
    } else if (const auto* highest = model->GetLineWithHeighestIncome(material)) {
        // The label shows the reward of the line that OnVideoAdAnswered would pick at this moment,
        // as both ask the model for the line with the highest income.
        SetFirstPartText(ad, std::to_string(model->GetAdRewardItem(highest->DefinitionId).Amount));
        SetShown(ad, true);
        SetAdButtonInteractable();
    } else {
        // No line can give a bonus, so the old amount is replaced before the button is hidden.
        SetFirstPartText(ad, "-");
        SetShown(ad, false);
    }

    // Finds the earliest collect time still ahead among the running lines; finished cycles are
    // left out. At 12:00, lines due at 11:50, 12:05 and 12:20 give a countdown of five minutes. If
    // none is ahead, the optional stays empty and the timer is hidden.
    std::optional<System::DateTime> next;
    for (const auto& cardLine : _cargoAutomationLinesData) {
        const auto* line = model->GetLineData(cardLine.DefinitionId);
        if (line == nullptr || !line->IsActive() || line->NextCollectAvailableAt <= now) continue;
        if (!next || line->NextCollectAvailableAt < *next) next = line->NextCollectAvailableAt;
    }
    auto* timer = _timer.Get();
    SetShown(timer, next.has_value());
    if (next && timer != nullptr && timer->Text)
        timer->Text->SetText(::Utils::TimeSpanUtils::ToAutoFormattedString(*next - now));
}

// The ad button is usable while the warehouse has room. Without a warehouse model it is disabled
// as well.
void AutomatizationCargoLocationCardBehaviour::SetAdButtonInteractable() {
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (auto* ad = _videoAdButton.Get()) ad->SetInteractable(warehouse != nullptr && !warehouse->IsFull());
}

// Opens the slider and collects nothing itself; that happens in ConfirmClaim once the player
// answers. Both limits, the amount in the lines and the room left in the warehouse, are read from
// the models at the tap rather than taken from the cached total.
void AutomatizationCargoLocationCardBehaviour::OnClaimClicked(bool) {
    PresentationContext* context = Context();
    const auto* model = LineModel(context);
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (model == nullptr || warehouse == nullptr || _materialDefinition == nullptr) return;
    auto* popups = context->Services().NewPopups;
    if (popups == nullptr) return;
    const auto& material = MaterialId();
    const Engine::Ref<AutomatizationCargoLocationCardBehaviour> self(this);
    popups->Open(ClaimMaterialSliderPopupParameters(
        [self](std::int32_t amount) {
            // The popup may answer after the card has gone, so the card is looked up again before
            // the claim goes on.
            if (auto* card = self.Get()) card->ConfirmClaim(amount);
        },
        model->GetMaximumMaterialAmountInLines(material), warehouse->GetRemainingCapacity(material), material));
}

void AutomatizationCargoLocationCardBehaviour::ConfirmClaim(std::int32_t amount) {
    PresentationContext* context = Context();
    const auto* model = LineModel(context);
    if (model == nullptr || _materialDefinition == nullptr) return;
    // The model splits the amount over the lines, and each pair becomes its own command because a
    // collect command names a single line. If 120 is split into 100 and 20, two commands are sent.
    for (const auto& pair : model->GetCollectingIncomePairsFromLinesByAmount(MaterialId(), amount)) {
        Game::Model::CargoAutomation::CargoAutomationLineCollectIncomeInput input;
        input.CargoAutomationLineDefinitionId = pair.LineId;
        input.MaterialAmounts = Game::Model::ValueObjects::MaterialItems(
            Game::Model::ValueObjects::Material(pair.MaterialId, pair.Amount));
        Actions::Process(context, input);
    }
    // Redraws the income per cycle. Stock, claimable total and buttons are the work of
    // OnMaterialChanged and OnIncomeChanged.
    RefreshInfo();
}

// Picks the line and works out the price anew at the tap, so the price checked can differ slightly
// from the label, which dates from the last refresh.
void AutomatizationCargoLocationCardBehaviour::OnSpeedUpClicked(bool) {
    PresentationContext* context = Context();
    const auto* model = LineModel(context);
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (model == nullptr || warehouse == nullptr || _materialDefinition == nullptr) return;
    const auto* closest = model->GetClosestLineToFinishWithZeroUncollectedIncome(MaterialId());
    if (closest == nullptr) return;
    const Game::Model::ValueObjects::Material price(TrainFuel,
                                                    model->CalculateLineSpeedUpCost(*closest, context->Services().ServerNow()));
    // When the fuel does not cover the price, the fuel popup opens where popups are available, and
    // no speed-up command is sent in either case.
    if (!warehouse->HasEnough(price)) {
        if (auto* popups = context->Services().NewPopups)
            popups->Open(::Game::Presentation::Popups::FuelStationConsumablesPopupParameters{});
        return;
    }
    // The command carries the line alone; the price above serves the check on this side.
    Game::Model::CargoAutomation::CargoAutomationLineSpeedUpInput input;
    input.CargoAutomationLineDefinitionId = closest->DefinitionId;
    Actions::Process(context, input);
}

void AutomatizationCargoLocationCardBehaviour::OnVideoAdClicked(bool isEnabled) {
    PresentationContext* context = Context();
    // A disabled button still gives an answer: the tap shows the warehouse-full text, in line with
    // the condition in SetAdButtonInteractable, and no video is requested.
    if (!isEnabled) {
        Actions::ShowFloatingText(context, WarehouseIsFull, 2.0F);
        return;
    }
    Managers::IAdManager* ads = context != nullptr ? context->Ads() : nullptr;
    if (ads == nullptr) return;
    const Engine::Ref<AutomatizationCargoLocationCardBehaviour> self(this);
    // The result comes through a callback, by which time the popup may be closed, hence the lookup
    // of the card before the answer is handled.
    ads->ShowRewardedVideo(Managers::AdPlacementId::AutomationQuickIncome,
                           [self](bool rewarded, bool, Managers::AdFailReason reason) {
                               if (auto* card = self.Get()) card->OnVideoAdAnswered(rewarded, System::Enum::ToString(reason));
                           });
}

// Grants the bonus after a rewarded video. The line is chosen when the answer arrives, not at the
// tap, so a change in the lines during the video counts. An unrewarded answer is logged and
// changes nothing.
void AutomatizationCargoLocationCardBehaviour::OnVideoAdAnswered(bool rewarded, const std::string& failReason) {
    if (!rewarded) {
        Log::Error("ShowRewardedVideo error " + failReason, LogTag);
        return;
    }
    PresentationContext* context = Context();
    const auto* model = LineModel(context);
    if (model == nullptr || _materialDefinition == nullptr) return;
    const auto* highest = model->GetLineWithHeighestIncome(MaterialId());
    if (highest == nullptr) return;
    // Id and amount are copied before the command runs, so nothing after it depends on the model's
    // line pointer or on a reward that the command may have altered.
    const auto lineId = highest->DefinitionId;
    const std::int32_t amount = model->GetAdRewardItem(lineId).Amount;
    Game::Model::CargoAutomation::CargoAutomationLineClaimAdBonusInput input;
    input.CargoAutomationLineDefinitionId = lineId;
    Actions::Process(context, input);
    auto* source = _videoAdButton.Get();
    // The collect effect starts at the ad button, or gets no start transform if the button is
    // missing.
    if (auto* collect = context->Services().CollectManager)
        collect->Play(MaterialId(), source != nullptr ? source->SceneObject()->Transform() : nullptr, nullptr, amount, 0.0F);
}

// The event's content is not examined, so a change in another material also redraws this card.
void AutomatizationCargoLocationCardBehaviour::OnMaterialChanged(const MaterialChanged&) {
    RefreshIncomeAmount();
    RefreshAutomation(false);
}

void AutomatizationCargoLocationCardBehaviour::OnIncomeChanged(const IncomeChanged&) {
    RefreshIncomeAmount();
    RefreshAutomation(false);
    // RefreshAutomation updates the ad button's state just when it shows the button; this call
    // covers the hidden case too.
    SetAdButtonInteractable();
}

// Starts the repeating refresh with an interval of one second. Before a successful Init there is
// no material and nothing is scheduled; Init calls this again itself once the card is ready.
void AutomatizationCargoLocationCardBehaviour::OnEnable() {
    if (_scheduled || _materialDefinition == nullptr || Context() == nullptr || Context()->Scheduler() == nullptr) return;
    _scheduled = true;
    Schedule(Update::Bind<&AutomatizationCargoLocationCardBehaviour::RefreshEachSecond>(this), 0.0, 1.0);
}

// Removes the entry by the same method and object it was bound with in OnEnable, so the two
// bindings must stay alike. OnDestroy calls it again, which the flag turns into a no-op.
void AutomatizationCargoLocationCardBehaviour::OnDisable() {
    if (!_scheduled) return;
    _scheduled = false;
    Unschedule(Update::Bind<&AutomatizationCargoLocationCardBehaviour::RefreshEachSecond>(this));
}

// The handlers must name the same methods and object as in Init for the registrations to be
// matched and dropped.
void AutomatizationCargoLocationCardBehaviour::Unsubscribe() {
    if (!_subscribed) return;
    _subscribed = false;
    UnregisterEvent<MaterialChanged>(MakeHandler<&AutomatizationCargoLocationCardBehaviour::OnMaterialChanged>(this));
    UnregisterEvent<IncomeChanged>(MakeHandler<&AutomatizationCargoLocationCardBehaviour::OnIncomeChanged>(this));
}

// Closing the card records its income as seen under the lead line's id; a card that was never
// filled has no such line and records nothing. Afterwards the schedule, events and click handlers
// are released, so none of them can call into a destroyed card.
void AutomatizationCargoLocationCardBehaviour::OnDestroy() {
    PresentationContext* context = Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (_cargoLineDefinitionLowestTravelTime != nullptr && models != nullptr)
        if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
            storage->SetCargoAutomationLineIncomeClaimSeen(_cargoLineDefinitionLowestTravelTime->Id());
    OnDisable();
    Unsubscribe();
    if (auto* claim = _claimButton.Get()) claim->RemoveAllListeners();
    if (auto* speedUp = _speedUpButton.Get()) speedUp->RemoveAllListeners();
    if (auto* ad = _videoAdButton.Get()) ad->RemoveAllListeners();
}

} // namespace Game::Presentation::UI::Popups

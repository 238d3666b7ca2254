/*
 * Fills the location selection view with cargo or passenger cards, keeps the passenger income
 * button current, and drives the slot cards that buy or select a slot. The selection view copies
 * or passes model lines to freshly made cards, and a click on a passenger card goes back through
 * the callback it was given. For passengers, a scheduled update and an income event both lead to
 * the same refresh, which reads the depot anew; CleanUp has to undo both registrations. Slot cards
 * work out their look from definitions and model data, then report clicks to the popup or buy
 * callback stored by Init. Missing services or widgets mostly lead to an early return or a skipped
 * step.
 */
#include "Scripts/Game/Presentation/UI/Popups/Automatization/AutomatizationLocationSelectionBehaviour.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "Engine/Instantiate.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/AutomationLineDefinitions.h"
#include "Scripts/Definitions/DefinitionExtensions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/GameSettingNames.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Definitions/UISpriteIds.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/CargoAutomation/ICargoAutomationLineModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Job/TrainConditionExtensions.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/PassengerAutomation/PassengerAutomationDepotCommands.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Scripts/Utils/TimeSpanUtils.h"
#include "System/String.h"
#include "Scripts/Utils/SceneObjectExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Quarrowe::Common::MakeHandler;
using IncomeChanged =
    Game::Model::PassengerAutomation::PassengerAutomationDepotEvents::PassengerAutomationLineIncomeChangedEvent;
using Game::Model::CargoAutomation::ICargoAutomationLineModel;
using Game::Model::PassengerAutomation::IPassengerAutomationDepotModel;
namespace Actions = UI::Popup::PopupActions;
namespace Ids = Game::Model::Identifiers;
using ::Utils::NumberExtensions;

// Localization keys. The ones used in this block's Translate calls become text here, while
// NoTrainForSlot is handed to ShowFloatingText as it stands.
constexpr const char* ClaimAll = "GUI235";
constexpr const char* NextIncome = "GUI021";
constexpr const char* YourIncomeIsReadyClaimNow = "GUI562";
constexpr const char* NotVisitedEraYear = "GUI187";
constexpr const char* NotEnoughResources = "GUI165";
constexpr const char* NoTrainForSlot = "GUI237";

// Null when the context, the game model or the cargo model is missing, so callers need to test
// just the one result.
const ICargoAutomationLineModel* CargoLines(PresentationContext* context) {
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    return models != nullptr ? models->GetReadOnly<ICargoAutomationLineModel>() : nullptr;
}

const IPassengerAutomationDepotModel* Depot(PresentationContext* context) {
    return context != nullptr ? context->Services().PassengerAutomationDepotModel : nullptr;
}

// Without an image, a context or loaded assets the call does nothing and the image keeps the
// sprite it had.
void LoadSprite(PresentationContext* context, Engine::Image* image, const std::string& spriteId) {
    if (image == nullptr || context == nullptr || !context->HasAssets()) return;
    context->Assets().LoadSprite(image, spriteId, false);
}

void SetText(Engine::TextComponent* text, const std::string& value) {
    if (text != nullptr) text->SetText(value);
}

// An index past the end gives null instead of reading outside the list. SetText accepts that null,
// so a container with one text simply drops what is meant for index 1.
Engine::TextComponent* TextAt(Quarrowe::Common::UxLibrary::UXLibContainer* container, std::size_t index) {
    return container != nullptr && index < container->Texts.size() ? container->Texts[index].Get() : nullptr;
}

Engine::Image* ImageAt(Quarrowe::Common::UxLibrary::UXLibContainer* container, std::size_t index) {
    return container != nullptr && index < container->Images.size() ? container->Images[index].Get() : nullptr;
}

// An era year without a row cannot have been visited (the era model fails on an unknown row).
bool VisitedEraYear(PresentationContext* context, const Ids::EraYearId& eraYear) {
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* era = context != nullptr ? context->Services().EraModel : nullptr;
    // A missing service counts as not visited, which puts an unbought slot card in its locked
    // state rather than offering the purchase.
    if (definitions == nullptr || era == nullptr) return false;
    if (definitions->Find<::Definitions::EraYearDefinition>(eraYear.Id()) == nullptr) return false;
    return era->VisitedEraYear(eraYear);
}

} // namespace

// ---- passenger location card

void AutomatizationPassengersLocationCardBehaviour::Init(
    const Game::Model::PassengerAutomation::PassengerAutomationLineData& lineData, PassengerLineSelected callback) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* depot = Depot(context);
    // Leaving here keeps the card as it was, with no new texts and no click handlers set.
    if (definitions == nullptr || depot == nullptr) return;
    _lineId = lineData.DefinitionId;
    const auto definition = definitions->Get<::Definitions::PassengerAutomationLineDefinition>(_lineId.Id());

    // Init may run again on the same card, so the earlier preview goes first or two would sit
    // under the parent. It is hidden before the destroy call so that it is out of sight even if
    // the removal takes effect later.
    if (auto* old = _automatizationLocationPreviews.Get()) {
        old->SceneObject()->SetActive(false);
        Engine::Object::Destroy(old->SceneObject());
    }
    if (auto* badge = _notification.Get()) badge->SetUniqueId(_lineId.Id());
    if (_locationPreviewsOneLargeTemplate) {
        _automatizationLocationPreviews = Engine::Instantiate(_locationPreviewsOneLargeTemplate, _locationPreviewsParent);
        _automatizationLocationPreviews->SceneObject()->SetActive(true);
    }
    const auto lineId = _lineId;
    auto* previews = _automatizationLocationPreviews.Get();
    // The card uses the first preview of the instantiated group. With an empty group this is null,
    // and both the texts below and the preview's click handler are skipped.
    auto* preview = previews != nullptr && !previews->_previews.empty() ? previews->_previews[0].Get() : nullptr;
    if (preview != nullptr) {
        SetText(preview->Text.Get(), Actions::Translate(context, definition->NameLocaKey));
        if (!preview->SubComponents.empty()) {
            if (auto* arrow = preview->SubComponents[0].MainHolder.Get()) arrow->SceneObject()->SetActive(false);
            SetText(preview->SubComponents[0].Text.Get(), std::to_string(depot->GetMilestoneProgressInPercent(lineId)) + "%");
        }
        LoadSprite(context, preview->Image.Get(), definition->PreviewSpriteId());
    }

    // The income per shared cycle, in the depot's income material.
    const std::string material =
        ::Definitions::DefinitionExtensions::GetSetting(*definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                                        ::Definitions::GameSettingKey::IncomeMaterialId)
            ->Get(std::string());
    // Held in seconds and shown in whole hours below: 7200 gives "/ 2h", and 5400 gives "/ 1h"
    // because the integer division drops the rest. A setting without a value falls back to 0.
    const std::int32_t travelTime =
        ::Definitions::DefinitionExtensions::GetSetting(*definitions, ::Definitions::GameSettingModule::PassengerAutomationLine,
                                                        ::Definitions::GameSettingKey::TravelTime)
            ->Get(0);
    auto* income = _incomeMoneyPerTime.Get();
    if (const auto materialDefinition = definitions->Find<::Definitions::MaterialDefinition>(material))
        LoadSprite(context, ImageAt(income, 0), materialDefinition->PreviewSpriteId());
    // Stays 0 for a line that has no milestone yet or whose milestone has no row, so the card then
    // shows zero income.
    std::int32_t amount = 0;
    if (lineData.CurrentMilestoneDefinitionId.HasValue()) {
        if (const auto milestone = definitions->Find<::Definitions::PassengerAutomationLineMilestoneDefinition>(
                lineData.CurrentMilestoneDefinitionId.Id()))
            amount = milestone->IncomeAmount();
    }
    SetText(TextAt(income, 0), NumberExtensions::ToCV3Format(amount));
    SetText(TextAt(income, 1), "/ " + std::to_string(travelTime / 3600) + "h");
    const auto* warehouse = context->Services().WarehouseModel;
    // Filled in by IsMoneyReductionActive and needed by ApplyMoneyReduction below, so the activity
    // check has to run before the reduction is applied.
    bool isMax = false;
    // The reduction concerns money alone; income in another material keeps its full amount, icon
    // and color. This step has to follow the normal icon and text above, because it overwrites
    // both.
    if (warehouse != nullptr && warehouse->IsMoneyReductionActive(isMax) &&
        material == Game::Model::Warehouse::MaterialIds::Money.Id()) {
        LoadSprite(context, ImageAt(income, 0), ::Definitions::UISpriteIds::MoneyWarningId.Id());
        bool reduced = false;
        if (auto* text = TextAt(income, 0)) {
            text->SetText(NumberExtensions::ToCV3Format(warehouse->ApplyMoneyReduction(amount, reduced, isMax)));
            text->SetColor(Colors::Warning);
        }
    }
    // Aligned last, since the reduced amount may have replaced the first text and changed its
    // width.
    if (income != nullptr && income->Layout) income->Layout->Align();
    // Warns about a line that has reached a milestone but is not active. A line without a
    // milestone earns nothing yet and gets no warning.
    if (auto* warning = _warningHolder.Get())
        warning->SceneObject()->SetActive(lineData.CurrentMilestoneDefinitionId.HasValue() && !lineData.Active);

    const Engine::Ref<AutomatizationPassengersLocationCardBehaviour> self(this);
    // Captures the callback and the id by value, because the click comes after Init has returned
    // and its parameters are gone. The click's own flag is ignored, so the callback runs for
    // either value.
    const auto select = [callback, lineId](bool) {
        if (callback) callback(lineId, true);
    };
    // Gives the button a name that contains the line id, so that buttons of different cards can be
    // told apart: id "a1" turns "passenger_location_button_{0}" into
    // "passenger_location_button_a1". The component is added just when absent, so a repeated Init
    // does not stack several on one object. Capturing by reference is fine here because the lambda
    // is used within Init and not stored.
    const auto rename = [&](Quarrowe::Common::UxLibrary::UXLibBasicComponent* component, const std::string& name) {
        if (component == nullptr) return;
        Engine::SceneObject* object = component->SceneObject();
        auto* tutorial = object->GetComponent<Tutorial::TutorialButton>();
        if (tutorial == nullptr) tutorial = object->AddComponent<Tutorial::TutorialButton>();
        tutorial->ReName(System::String::Format(name, lineId.Id()));
    };
    if (auto* edit = _editButton.Get()) {
        edit->SetOnClickAction(select);
        rename(edit, "passenger_location_button_edit_{0}");
    }
    // The preview does the same as the edit button, under a different name.
    if (preview != nullptr) {
        preview->SetOnClickAction(select);
        rename(preview, "passenger_location_button_{0}");
    }
}

void AutomatizationPassengersLocationCardBehaviour::OnDestroy() {
    if (auto* edit = _editButton.Get()) edit->RemoveAllListeners();
    // The preview group may never have been made, or may be gone before the card, so it is tested
    // at each step.
    auto* previews = _automatizationLocationPreviews.Get();
    if (previews != nullptr && !previews->_previews.empty())
        if (auto* preview = previews->_previews[0].Get()) preview->RemoveAllListeners();
}

// ---- location selection

void AutomatizationLocationSelectionBehaviour::ClearCards() {
    ::Utils::SceneObjectExtensions::HideAndDestroyChildren(_locationCardsParent.Get());
    // The cards belonged to the children just removed, so the references are dropped with them;
    // otherwise CargoCards and PassengerCards would have to skip ever more dead entries.
    _cargoCards.clear();
    _passengerCards.clear();
}

// Makes one card per income material, not per line. The callback is passed on to each card.
void AutomatizationLocationSelectionBehaviour::InitCargoAutomation(CargoLineSelected callback) {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* model = CargoLines(context);
    ClearCards();
    if (definitions != nullptr && model != nullptr) {
        std::set<std::string> shown;
        for (const auto& line : model->GetData().CargoAutomationLines) {
            const auto definition = definitions->Get<::Definitions::CargoAutomationLineDefinition>(line.DefinitionId.Id());
            const Ids::MaterialId& material = definition->IncomeMaterial();
            // The first line of a material brings in its whole group. With lines paying A, B, A,
            // the first makes a card holding both A lines, the second a card for B, and the third
            // is skipped because A is already in the set.
            if (!shown.insert(material.Id()).second) continue;
            std::vector<AutomatizationCargoLocationCardBehaviour::LineData> lines;
            // Copies the line data, so the card owns its list and does not point into the model.
            for (const auto* same : model->GetLinesDataByMaterialIncome(material)) lines.push_back(*same);
            auto* card = Engine::Instantiate(_cargoLocationCardTemplate, _locationCardsParent);
            card->SceneObject()->SetActive(true);
            card->Init(std::move(lines), callback);
            _cargoCards.emplace_back(card);
        }
    }
    if (auto* layout = _locationCardsLayout.Get()) layout->LateAlign();
    // Claiming and the countdown belong to the passenger view. If that view was open before,
    // CleanUp has to come first, because its scheduled refresh could show these two again.
    if (auto* claim = _claimAllButton.Get()) claim->SceneObject()->SetActive(false);
    if (auto* next = _nextIncomeText.Get()) next->SceneObject()->SetActive(false);
}

// Builds one card per depot line, then starts the income display. It may be called repeatedly: the
// cards are rebuilt, while the two flags keep the schedule and the subscription single.
void AutomatizationLocationSelectionBehaviour::InitPassengerAutomation(PassengerLineSelected callback) {
    PresentationContext* context = Context();
    const auto* depot = Depot(context);
    ClearCards();
    // The old cards are already gone at this point, so without a depot the view is left empty
    // rather than showing outdated lines.
    if (depot == nullptr) return;
    // Points into the depot's own data and owns nothing, so it is usable for as long as the depot
    // keeps that object.
    _passengerLineSessionData = &depot->GetData();
    for (const auto& line : _passengerLineSessionData->Lines) {
        auto* card = Engine::Instantiate(_passengerLocationCardTemplate, _locationCardsParent);
        card->SceneObject()->SetActive(true);
        card->Init(line, callback);
        _passengerCards.emplace_back(card);
    }
    if (auto* layout = _locationCardsLayout.Get()) layout->LateAlign();
    RefreshIncome();
    // The repeated refresh makes the countdown move even when no event arrives. The flag is set
    // just when a scheduler exists, so a later call can still schedule if there was none now.
    if (!_scheduled && context->Scheduler() != nullptr) {
        _scheduled = true;
        Schedule(Update::Bind<&AutomatizationLocationSelectionBehaviour::RefreshIncome>(this), 0.0, 1.0);
    }
    if (auto* claim = _claimAllButton.Get()) {
        claim->SceneObject()->SetActive(true);
        SetText(claim->Text.Get(), Actions::Translate(context, ClaimAll));
        // The handler holds a Ref and tests it at click time, so a click that arrives after this
        // object is gone does nothing.
        const Engine::Ref<AutomatizationLocationSelectionBehaviour> self(this);
        claim->SetOnClickAction([self](bool isValid) {
            if (auto* selection = self.Get()) selection->OnClaimAllClicked(isValid);
        });
    }
    // Without the flag a second call would register the same handler again, while CleanUp
    // unregisters it once.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<IncomeChanged>(MakeHandler<&AutomatizationLocationSelectionBehaviour::OnIncomeChanged>(this));
    }
}

// The event's content is not used; the refresh reads the current state from the depot, so several
// events in a row end in the same display.
void AutomatizationLocationSelectionBehaviour::OnIncomeChanged(const IncomeChanged&) { RefreshIncome(); }

// Shows one of three situations on the claim button: income waiting (clickable, real amount),
// nothing waiting but lines running (not clickable, expected amount), or nothing running (hidden).
void AutomatizationLocationSelectionBehaviour::RefreshIncome() {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* depot = Depot(context);
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    auto* claim = _claimAllButton.Get();
    // The claim button is required too: without it the countdown text below is not updated either.
    if (definitions == nullptr || depot == nullptr || warehouse == nullptr || claim == nullptr) return;
    const auto& data = depot->GetData();
    Engine::Image* icon = !claim->SubComponents.empty() ? claim->SubComponents[0].Image.Get() : nullptr;
    Engine::TextComponent* amountText = !claim->SubComponents.empty() ? claim->SubComponents[0].Text.Get() : nullptr;

    bool isMax = false;
    // Also sets isMax, which ApplyMoneyReduction needs at the end of this method.
    const bool reduction = warehouse->IsMoneyReductionActive(isMax);
    if (reduction) {
        LoadSprite(context, icon, ::Definitions::UISpriteIds::MoneyWarningId.Id());
    } else if (const auto money =
                   definitions->Find<::Definitions::MaterialDefinition>(Game::Model::Warehouse::MaterialIds::Money.Id())) {
        LoadSprite(context, icon, money->PreviewSpriteId());
    }

    if (auto* next = _nextIncomeText.Get()) {
        // With no passengers in use there is nothing to wait for, so the text is hidden and left
        // unchanged.
        next->SceneObject()->SetActive(data.UsedPassengersAmount != 0);
        if (data.UsedPassengersAmount != 0) {
            // Measured against server time, not the device clock. With collection at 12:00, 11:30
            // leaves 30 minutes to show; at exactly 12:00 the rest is zero, which is not greater
            // than Zero, so the ready text appears.
            const System::TimeSpan left = data.NextCollectAvailableAt - context->Services().ServerNow();
            next->SetText(left > System::TimeSpan::Zero
                              ? Actions::Translate(context, NextIncome) + ": " +
                                    ::Utils::TimeSpanUtils::ToAutoFormattedString(left)
                              : Actions::Translate(context, YourIncomeIsReadyClaimNow));
        }
    }

    std::int32_t amount = 0;
    const auto& uncollected = data.UncollectedIncome;
    // The emptiness test has to come first, since front() on an empty list is undefined. The
    // second test also treats a first item below 1 as nothing to claim.
    if (uncollected.IsEmptyOrZeroItems() || uncollected.Items->front().Amount < 1) {
        claim->SetInteractable(false);
        // What one cycle of the running, active lines would bring.
        std::vector<std::pair<std::string, std::int64_t>> sum;
        for (const auto& line : data.Lines) {
            // Skips lines that bring nothing now: those without a milestone and those not active.
            if (!line.CurrentMilestoneDefinitionId.HasValue() || !line.Active) continue;
            const auto milestone = definitions->Find<::Definitions::PassengerAutomationLineMilestoneDefinition>(
                line.CurrentMilestoneDefinitionId.Id());
            if (milestone == nullptr || milestone->IncomeReward().IsEmpty()) continue;
            for (const auto& item : *milestone->IncomeReward().Items()) {
                // Adds up per material in the order first met. Lines paying 100 and 50 of the same
                // material give one entry of 150; an entry for another material would be put
                // behind it.
                auto found = std::find_if(sum.begin(), sum.end(), [&](const auto& entry) { return entry.first == item.Value; });
                if (found == sum.end()) {
                    sum.emplace_back(item.Value, item.Amount);
                } else {
                    found->second += item.Amount;
                }
            }
        }
        // No running line pays anything, so the button goes away. The text is set to 0 so that an
        // old amount does not linger, and the return leaves out the reduction and color below.
        if (sum.empty()) {
            claim->SceneObject()->SetActive(false);
            SetText(amountText, "0");
            return;
        }
        // An earlier refresh may have hidden the button when no line was running, so it is
        // switched on again.
        claim->SceneObject()->SetActive(true);
        // The button has room for one amount, so it shows the first material's sum; further
        // materials are left out.
        amount = static_cast<std::int32_t>(sum.front().second);
    } else {
        claim->SetInteractable(true);
        amount = uncollected.Items->front().Amount;
    }
    bool reduced = false;
    if (amountText != nullptr) {
        amountText->SetText(NumberExtensions::ToCV3Format(warehouse->ApplyMoneyReduction(amount, reduced, isMax)));
        // The color follows whether a reduction is active, not the reduced output, so it matches
        // the warning icon chosen above.
        amountText->SetColor(reduction ? Colors::Warning : Colors::Primary);
    }
}

void AutomatizationLocationSelectionBehaviour::OnClaimAllClicked(bool isValid) {
    if (!isValid) return;
    PresentationContext* context = Context();
    const auto* depot = Depot(context);
    if (depot == nullptr) return;
    const auto& uncollected = depot->GetData().UncollectedIncome;
    // Checked again at click time, because the income may have been collected since the button was
    // last refreshed; front() below needs at least one item.
    if (uncollected.IsEmptyOrZeroItems()) return;
    // Claims the first item, the same one whose amount the button shows.
    Game::Model::PassengerAutomation::PassengerAutomationDepotCollectIncomeInput input{
        Game::Model::ValueObjects::MaterialItems(uncollected.Items->front())};
    Actions::Process(context, input);
    // Updates the button at once instead of leaving the claimed amount visible until the next
    // scheduled run.
    RefreshIncome();
}

// Ends what InitPassengerAutomation started and may be called more than once, or after the cargo
// view, because the flags guard both undo steps. Clearing them lets a later Init register again.
// The cards stay; the next Init removes them.
void AutomatizationLocationSelectionBehaviour::CleanUp() {
    if (_subscribed) {
        _subscribed = false;
        // Has to name the same method and instance as the registration, as that pair identifies
        // the handler.
        UnregisterEvent<IncomeChanged>(MakeHandler<&AutomatizationLocationSelectionBehaviour::OnIncomeChanged>(this));
    }
    if (auto* claim = _claimAllButton.Get()) claim->RemoveAllListeners();
    if (_scheduled) {
        _scheduled = false;
        Unschedule(Update::Bind<&AutomatizationLocationSelectionBehaviour::RefreshIncome>(this));
    }
}

void AutomatizationLocationSelectionBehaviour::CleanUpPassengerAutomation() {
    PresentationContext* context = Context();
    // Records that the player has seen the income claim when the passenger view closes; the cargo
    // view closes through plain CleanUp and leaves the record alone.
    if (auto* storage = context != nullptr ? context->Services().ClientStorage : nullptr)
        storage->SetPassengerAutomationIncomeClaimSeen();
    CleanUp();
}

// Leaves out cards that no longer exist, so the result may be shorter than the stored list. The
// pointers are for immediate use, since the next Init destroys the cards behind them.
std::vector<AutomatizationCargoLocationCardBehaviour*> AutomatizationLocationSelectionBehaviour::CargoCards() const {
    std::vector<AutomatizationCargoLocationCardBehaviour*> cards;
    for (const auto& card : _cargoCards) {
        if (card.Get() != nullptr) cards.push_back(card.Get());
    }
    return cards;
}

std::vector<AutomatizationPassengersLocationCardBehaviour*> AutomatizationLocationSelectionBehaviour::PassengerCards()
    const {
    std::vector<AutomatizationPassengersLocationCardBehaviour*> cards;
    // Same filter as in CargoCards: callers get no null entries.
    for (const auto& card : _passengerCards) {
        if (card.Get() != nullptr) cards.push_back(card.Get());
    }
    return cards;
}

// ---- slot card

void AutomatizationRequirementsCardBehaviour::Start() {
    if (auto* locked = _lockedButton.Get()) {
        // A locked slot has no action, so the button is disabled and its handler is empty.
        locked->SetInteractable(false);
        locked->SetOnClickAction([](bool) {});
    }
}

// Returns the translated reason why the slot cannot be bought, or an empty string when it can;
// callers use emptiness as the permission. The era is tested before the price, so a player who
// lacks both is told about the era.
std::string AutomatizationRequirementsCardBehaviour::ErrorMessage(const Ids::EraYearId& eraYear,
                                                                  const Game::Model::ValueObjects::IPrice& price) const {
    PresentationContext* context = Context();
    const auto* warehouse = context != nullptr ? context->Services().WarehouseModel : nullptr;
    if (!VisitedEraYear(context, eraYear)) return Actions::Translate(context, NotVisitedEraYear);
    const auto& items = price.Items();
    // A price without an item list counts as free. If there is a list but no warehouse to check it
    // against, the answer is not enough resources.
    if (items != nullptr && (warehouse == nullptr || !warehouse->HasEnough(*items)))
        return Actions::Translate(context, NotEnoughResources);
    return std::string();
}

std::string AutomatizationRequirementsCardBehaviour::GetPassengerErrorMessage() const {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto slot = definitions != nullptr ? definitions->Find<::Definitions::PassengerAutomationLineSlotDefinition>(
                                                   _passengerAutomationLineSlotId.Id())
                                             : nullptr;
    // An unknown slot gives an empty string, the same as no obstacle. The id comes from Init, so
    // the method is meaningful after that call.
    return slot != nullptr ? ErrorMessage(slot->RequiredEraYear(), slot->UnlockPrice()) : std::string();
}

std::string AutomatizationRequirementsCardBehaviour::GetCargoErrorMessage() const {
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto slot = definitions != nullptr ? definitions->Find<::Definitions::CargoAutomationLineSlotDefinition>(
                                                   _cargoAutomationLineSlotId.Id())
                                             : nullptr;
    return slot != nullptr ? ErrorMessage(slot->RequiredEraYear(), slot->UnlockPrice()) : std::string();
}

void AutomatizationRequirementsCardBehaviour::Init(const Ids::PassengerAutomationLineSlotId& slotId,
                                                   PassengerBuy onBuyCallback,
                                                   IAutomatizationPassengersLocationPopup* popup) {
    // Stored before the early return, since the error check and the click handlers read these
    // members later and not the parameters.
    _passengerAutomationLineSlotId = slotId;
    _onPassengerBuyCallback = std::move(onBuyCallback);
    // Which popup pointer is set decides how a click is handled, with cargo tested first. Neither
    // Init clears the other kind's pointer, so a card object has to stay with one kind.
    _passengersLocationPopup = popup;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* depot = Depot(context);
    if (definitions == nullptr || depot == nullptr) return;
    const auto slot = definitions->Get<::Definitions::PassengerAutomationLineSlotDefinition>(slotId.Id());
    // A slot counts as bought when the model holds data for it; there is no separate flag.
    const bool bought = depot->GetSlotData(slot->LineId(), slotId) != nullptr;
    if (!bought) {
        // The first item of the price, through the asset manager's item look.
        const auto& items = slot->UnlockPrice().Items();
        // The button shows the first item of the price, whereas ErrorMessage checks the full list.
        // With a price of two materials the button can therefore be blocked by the one not shown.
        if (auto* buy = _buyButton.Get(); buy != nullptr && items != nullptr && !items->empty()) {
            if (buy->Image && context->HasAssets()) {
                ItemVisualData visuals;
                context->Assets().LoadSprite(buy->Image.Get(), items->front(), visuals);
            }
            SetText(buy->Text.Get(), NumberExtensions::ToCV3Format(items->front().Amount));
        }
    }
    ShowCommon(slotId.Id(), slot->RequiredEraYear(), slot->TrainConditions(), bought,
               popup != nullptr && popup->IsAvailableAnyTrainToInsert(slotId));
    // The handler stays attached to a blocked button, so when it is called with false OnBuyClicked
    // can still tell the reason.
    if (auto* buy = _buyButton.Get(); buy != nullptr && !bought) buy->SetInteractable(GetPassengerErrorMessage().empty());
}

// Same flow as the passenger version, with the cargo model and the cargo popup.
void AutomatizationRequirementsCardBehaviour::Init(const Ids::CargoAutomationLineSlotId& slotId, CargoBuy onBuyCallback,
                                                   IAutomatizationCargoLocationPopup* popup) {
    _cargoAutomationLineSlotId = slotId;
    _onCargoBuyCallback = std::move(onBuyCallback);
    _cargoLocationPopup = popup;
    PresentationContext* context = Context();
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* model = CargoLines(context);
    if (definitions == nullptr || model == nullptr) return;
    const auto slot = definitions->Get<::Definitions::CargoAutomationLineSlotDefinition>(slotId.Id());
    const bool bought = model->GetSlotData(slot->LineId(), slotId) != nullptr;
    if (!bought) {
        const auto& items = slot->UnlockPrice().Items();
        if (auto* buy = _buyButton.Get(); buy != nullptr && items != nullptr && !items->empty()) {
            // Here the price icon comes from the material's definition, so the item's value has to
            // be a material id; without a matching row the icon stays unchanged.
            if (const auto material = definitions->Find<::Definitions::MaterialDefinition>(items->front().Value))
                LoadSprite(context, buy->Image.Get(), material->PreviewSpriteId());
            SetText(buy->Text.Get(), NumberExtensions::ToCV3Format(items->front().Amount));
        }
    }
    // Without a popup nobody can say whether a train fits, so the slot is treated as not
    // selectable.
    ShowCommon(slotId.Id(), slot->RequiredEraYear(), slot->TrainConditions(), bought,
               popup != nullptr && popup->IsAvailableAnyTrainToInsert(slotId));
    if (auto* buy = _buyButton.Get(); buy != nullptr && !bought) buy->SetInteractable(GetCargoErrorMessage().empty());
}

// Sets the part both kinds share: visual state, click handlers, the select button's name and the
// requirement list. It takes the slot id as plain text, which lets one method serve two id types.
void AutomatizationRequirementsCardBehaviour::ShowCommon(const std::string& slotIdText, const Ids::EraYearId& eraYear,
                                                         const std::vector<::Definitions::TrainCondition>& conditions,
                                                         bool bought, bool selectable) {
    PresentationContext* context = Context();
    const std::size_t count = conditions.size();
    const Engine::Ref<AutomatizationRequirementsCardBehaviour> self(this);
    auto* states = _stateManager.Get();
    if (bought) {
        // Two conditions and one condition have their own look; any other count, such as 0 or 3,
        // uses the plain empty slot.
        if (states != nullptr)
            states->ChangeStateTo(count == 2   ? _emptySlotTwoRequirementsState
                                  : count == 1 ? _emptySlotOneRequirementState
                                               : _emptySlotState);
        if (auto* select = _selectButton.Get()) select->SetOnClickAction([self](bool enabled) {
                if (auto* card = self.Get()) card->OnSelectClicked(enabled);
            });
    } else {
        if (VisitedEraYear(context, eraYear)) {
            // Unlike the bought case there is no state without requirements here, so a count of 0
            // or 3 ends up in the one-requirement state.
            if (states != nullptr)
                states->ChangeStateTo(count == 2 ? _buySlotTwoRequirementsState : _buySlotOneRequirementState);
        } else {
            SetLockedState(eraYear);
        }
        // Attached in the locked state as well, where a click leads to the message that the era
        // has not been visited.
        if (auto* buy = _buyButton.Get()) buy->SetOnClickAction([self](bool enabled) {
                if (auto* card = self.Get()) card->OnBuyClicked(enabled);
            });
    }
    if (auto* select = _selectButton.Get()) {
        // Set for unbought slots too, although their select button gets no handler in this call.
        select->SetInteractable(selectable);
        Engine::SceneObject* object = select->SceneObject();
        auto* tutorial = object->GetComponent<Tutorial::TutorialButton>();
        if (tutorial == nullptr) tutorial = object->AddComponent<Tutorial::TutorialButton>();
        // The slot id makes the name differ from card to card: slot "s3" gives
        // "requirement_card_select_s3".
        tutorial->ReName(System::String::Format("requirement_card_select_{0}", slotIdText));
    }
    ShowRequirements(conditions);
}

void AutomatizationRequirementsCardBehaviour::ShowRequirements(const std::vector<::Definitions::TrainCondition>& conditions) {
    auto* container = _requirementsContainer.Get();
    if (container == nullptr) return;
    PresentationContext* context = Context();
    // Hidden first and shown again just when a text was written, so a slot without conditions, or
    // a container without texts, leaves no empty box.
    container->SceneObject()->SetActive(false);
    bool written = false;
    // Shows at most three conditions, each at the icon and text of the same index. A fourth is
    // left out, and with two texts in the container the third condition gets no amount.
    for (std::size_t i = 0; i < conditions.size() && i < 3; ++i) {
        const auto& condition = conditions[i];
        LoadSprite(context, ImageAt(container, i),
                   Game::Model::Job::TrainConditionExtensions::GetStatNameSprite(condition.stat_name.value_or("")));
        if (auto* text = TextAt(container, i)) {
            text->SetText(NumberExtensions::ToCV3Format(condition.amount));
            written = true;
        }
    }
    if (written) container->SceneObject()->SetActive(true);
    // Runs after the texts are filled in, because their widths decide the layout.
    if (container->Layout) container->Layout->Align();
}

void AutomatizationRequirementsCardBehaviour::SetLockedState(const Ids::EraYearId& eraYear) {
    if (auto* states = _stateManager.Get()) states->ChangeStateTo(_lockedState);
    // The badge names the era year the player has to reach before the slot can be bought.
    if (auto* badge = _lockedEraBadge.Get()) badge->SetBadge(eraYear);
}

void AutomatizationRequirementsCardBehaviour::OnSelectClicked(bool isEnabled) {
    // A disabled select button means no train can go in, so the player gets a message and the
    // popup is not called.
    if (!isEnabled) {
        Actions::ShowFloatingText(Context(), NoTrainForSlot, 2.0F);
        return;
    }
    if (_cargoLocationPopup != nullptr) {
        _cargoLocationPopup->SelectSlot(_cargoAutomationLineSlotId);
    } else if (_passengersLocationPopup != nullptr) {
        _passengersLocationPopup->SelectSlot(_passengerAutomationLineSlotId);
    }
}

// Works out the error afresh, as resources or the visited era may have changed since Init set the
// button. The message comes before the isEnabled test; the other way round, a click on a blocked
// button would end without an explanation.
void AutomatizationRequirementsCardBehaviour::OnBuyClicked(bool isEnabled) {
    PresentationContext* context = Context();
    const bool cargo = _cargoLocationPopup != nullptr;
    const std::string error = cargo ? GetCargoErrorMessage() : GetPassengerErrorMessage();
    if (!error.empty()) {
        // The error is already translated, so it goes straight to the notifications instead of
        // through the key-based helper used in OnSelectClicked.
        if (context != nullptr && context->Services().Notifications != nullptr)
            context->Services().Notifications->ShowFloatingText(error, 2.0F);
        return;
    }
    if (!isEnabled) return;
    // The card just reports the slot id; the purchase is up to the callback, and the card keeps
    // its look until it is set up again.
    if (cargo) {
        if (_onCargoBuyCallback) _onCargoBuyCallback(_cargoAutomationLineSlotId);
    } else if (_onPassengerBuyCallback) {
        _onPassengerBuyCallback(_passengerAutomationLineSlotId);
    }
}

void AutomatizationRequirementsCardBehaviour::OnDestroy() {
    // Drops the handlers together with the card, so the buttons do not hold on to them afterwards.
    if (auto* select = _selectButton.Get()) select->RemoveAllListeners();
    if (auto* buy = _buyButton.Get()) buy->RemoveAllListeners();
}

// ---- detail base

void BaseAutomatizationLocationDetailBehaviour::CleanUp() {
    // Buttons that are not assigned come out null and are skipped. The braced list needs the same
    // pointer type from all three, so a button of another type has to be handled separately.
    // Whoever shows the view again has to set the click actions anew.
    for (auto* button : {_backButton.Get(), _confirmButton.Get(), _startLineButton.Get()}) {
        if (button != nullptr) button->RemoveAllListeners();
    }
}

} // namespace Game::Presentation::UI::Popups

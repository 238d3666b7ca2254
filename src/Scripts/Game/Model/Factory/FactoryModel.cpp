/*
 * Keeps the player's factory records moving with server time and answers questions about them.
 * Init sorts the records and starts the tick, which adds workers and flags finished slots;
 * PostInit arms a single timer for the nearest upgrade end. Starting or speeding up an upgrade
 * stores its end time and then picks the timer's target again, so the records decide and the timer
 * just follows. The end of an upgrade is announced by an event, while the level itself changes in
 * LevelUpFactory. Changes to a record are made before the matching event is triggered, so handlers
 * read the new state.
 */
#include "Scripts/Game/Model/Factory/FactoryModel.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Backend/Json/BackendJson.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/DefinitionNotFoundException.h"
#include "Scripts/Definitions/EventRunDefinition.h"
#include "Scripts/Definitions/FactoryDefinitions.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/UnlockableContentDefinitions.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/IActiveEventRuns.h"
#include "Scripts/Game/Model/Factory/FactoryModelEvents.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/String.h"

namespace Game::Model::Factory {

using ::Definitions::FactoryDefinition;
using ::Definitions::FactoryDefinitionExtension;
using ::Definitions::FactoryLevelDefinition;
using ::Definitions::FactoryRecipeDefinition;
using Identifiers::FactoryId;
using Identifiers::FactorySlotId;
using System::DateTime;

namespace {

constexpr std::string_view LogTag = "FactoryModel";
// Bounds the search in GetFreeSlotId: slot ids run from "0" to "999".
constexpr int SlotIdCount = 1000;

// Two stored values mean that no upgrade is set: zero ticks, which LevelUpFactory writes, and the
// Unix epoch. Both lie in the past, so without this test CanFinishUpgrade would report a finished
// upgrade for a factory that has none.
bool IsUpgradeSet(DateTime time) {
    return time.Ticks() != 0 && time != DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

// Whole seconds from `from` to `to`, the fraction cut off toward zero, held within 32 bits.
std::int64_t WholeSeconds(DateTime from, DateTime to) {
    // Truncation turns 90.9 into 90 and -1.5 into -1. A start time left at zero ticks lies tens of
    // billions of seconds back, and the clamp below cuts such a span to 2147483647.
    const double seconds = std::trunc((to - from).TotalSeconds());
    return static_cast<std::int64_t>(std::clamp(seconds, -2147483648.0, 2147483647.0));
}

} // namespace

void FactoryModel::Init() {
    auto& definitions = Context()->RequireDefinitions();
    auto& factories = Data().Factories;
    std::vector<std::pair<std::int32_t, FactoryData>> sorted;
    sorted.reserve(factories.size());
    // Each record is paired with its sorting value first, so the comparison below needs no
    // definition lookups. The lookup can use the record in the same call because std::move is just
    // a cast; the record is moved from inside emplace_back, after both arguments are evaluated.
    for (auto& factory : factories)
        sorted.emplace_back(definitions.Get<FactoryDefinition>(factory.DefinitionId.Id())->Sorting, std::move(factory));
    // The stable sort leaves factories with equal sorting in their previous order: sortings 1, 3,
    // 3 become 3, 3, 1 with the two 3s not swapped.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    factories.clear();
    for (auto& [sorting, factory] : sorted) factories.push_back(std::move(factory));
    if (auto* scheduler = ApplicationScheduler())
        scheduler->Schedule(System::Delegate<void()>::Bind<&FactoryModel::Tick>(this), 1.0, 1.0);
}

// An upgrade that ended before this point arms no timer and triggers no event here;
// CanFinishUpgrade still reports it from the stored time.
void FactoryModel::PostInit() { RefreshUpdateEndScheduler(); }

void FactoryModel::Dispose() {
    auto* scheduler = ApplicationScheduler();
    // The scheduler may be gone or already disposed at shutdown, and then there is nothing to take
    // back. Otherwise both callbacks must be removed, because they are bound to this object and
    // would call into it after its end.
    if (scheduler == nullptr || scheduler->IsDisposed()) return;
    scheduler->Unschedule(System::Delegate<void()>::Bind<&FactoryModel::Tick>(this));
    scheduler->Unschedule(System::Delegate<void()>::Bind<&FactoryModel::OnUpgradeEnd>(this));
}

// Returns a pointer into the list itself, so it must not be held across a change of the list such
// as the append in UnlockFactory. If a factory has two records, the first one is found.
FactoryData* FactoryModel::FindFactory(const FactoryId& factoryId) {
    for (auto& factory : Data().Factories) {
        if (factory.DefinitionId == factoryId) return &factory;
    }
    return nullptr;
}

const FactoryData* FactoryModel::FindFactory(const FactoryId& factoryId) const {
    for (const auto& factory : Data().Factories) {
        if (factory.DefinitionId == factoryId) return &factory;
    }
    return nullptr;
}

FactoryData& FactoryModel::RequireFactory(const FactoryId& factoryId) {
    FactoryData* factory = FindFactory(factoryId);
    if (factory == nullptr) throw System::NullReferenceException();
    return *factory;
}

const FactoryData& FactoryModel::RequireFactory(const FactoryId& factoryId) const {
    const FactoryData* factory = FindFactory(factoryId);
    if (factory == nullptr) throw System::NullReferenceException();
    return *factory;
}

std::optional<FactoryData> FactoryModel::GetFactory(const FactoryId& factoryId) const {
    const FactoryData* factory = FindFactory(factoryId);
    if (factory == nullptr) return std::nullopt;
    return *factory;
}

// A recipe without a product name gives a default MaterialId, which callers receive like any other
// product.
Identifiers::MaterialId FactoryModel::ProductOf(const Identifiers::FactoryRecipeId& recipeId) const {
    const auto recipe = Context()->RequireDefinitions().Get<FactoryRecipeDefinition>(recipeId.Id());
    const std::string product = ::Definitions::FactoryRecipeDefinitionExtensions::GetProductName(*recipe);
    return product.empty() ? Identifiers::MaterialId() : Identifiers::MaterialId(product);
}

// Counts finished slots per product, in the order in which the products first appear. Finished
// slots with products A, B, A give (A, 2), (B, 1); slots still producing are left out.
std::vector<std::pair<Identifiers::MaterialId, std::int32_t>> FactoryModel::GetFactoryMarkerData(
    const FactoryId& factoryId) const {
    std::vector<std::pair<Identifiers::MaterialId, std::int32_t>> markers;
    for (const FactorySlotData& slot : RequireFactory(factoryId).Slots) {
        if (!slot.IsProductionCompleted) continue;
        const Identifiers::MaterialId product = ProductOf(slot.RecipeDefinitionId);
        auto found = std::find_if(markers.begin(), markers.end(), [&](const auto& m) { return m.first == product; });
        if (found == markers.end()) {
            markers.emplace_back(product, 1);
        } else {
            ++found->second;
        }
    }
    return markers;
}

std::vector<FactoryData> FactoryModel::GetFactoriesFromLevelOne() const {
    std::vector<FactoryData> result;
    for (const auto& factory : Data().Factories) {
        if (GetLevelDefinition(factory)->Level >= 1) result.push_back(factory);
    }
    return result;
}

// Goes by the completed flag, not by the clock: a slot past its finish time counts as producing
// until the next tick flags it. A factory with no slots in use is not in production.
bool FactoryModel::IsInProduction(const FactoryId& factoryId) const {
    const auto& slots = RequireFactory(factoryId).Slots;
    return std::any_of(slots.begin(), slots.end(), [](const FactorySlotData& s) { return !s.IsProductionCompleted; });
}

// Slots still producing count here as well as finished ones.
bool FactoryModel::AnyProductInFactory(const FactoryId& factoryId) const {
    return !RequireFactory(factoryId).Slots.empty();
}

const FactorySlotData* FactoryModel::GetEarliestFinishTimeSlot(const FactoryId& factoryId, DateTime gameTime) const {
    const FactorySlotData* earliest = nullptr;
    for (const auto& factory : Data().Factories) {
        if (factory.DefinitionId != factoryId) continue;
        for (const FactorySlotData& slot : factory.Slots) {
            // A slot finishing exactly at the given time counts as done and is passed over. Of
            // slots with equal times the first one stays. The result points into the slot list and
            // is null when nothing is left to finish.
            if (slot.FinishAt > gameTime && (earliest == nullptr || slot.FinishAt < earliest->FinishAt))
                earliest = &slot;
        }
    }
    return earliest;
}

const FactorySlotData* FactoryModel::GetLastFinishTimeSlot(const FactoryId& factoryId, DateTime gameTime) const {
    const FactoryData* factory = FindFactory(factoryId);
    if (factory == nullptr) return nullptr;
    const FactorySlotData* last = nullptr;
    for (const FactorySlotData& slot : factory->Slots) {
        if (slot.FinishAt > gameTime && (last == nullptr || slot.FinishAt > last->FinishAt)) last = &slot;
    }
    return last;
}

DateTime FactoryModel::GetEarliestFinishTime(DateTime gameTime) const {
    DateTime result = DateTime::MinValue;
    for (const auto& factory : Data().Factories) {
        const FactorySlotData* slot = GetEarliestFinishTimeSlot(factory.DefinitionId, gameTime);
        if (slot != nullptr && slot->FinishAt > result) result = slot->FinishAt;
    }
    return result;
}

// Takes the latest of the factories' last unfinished slots; DateTime::MinValue means that no
// factory has a slot finishing after the given time.
DateTime FactoryModel::GetLastFinishTime(DateTime gameTime) const {
    DateTime result = DateTime::MinValue;
    for (const auto& factory : Data().Factories) {
        const FactorySlotData* slot = GetLastFinishTimeSlot(factory.DefinitionId, gameTime);
        if (slot != nullptr && slot->FinishAt > result) result = slot->FinishAt;
    }
    return result;
}

const FactorySlotData* FactoryModel::GetSlot(const FactoryId& factoryId, const FactorySlotId& factorySlotId) const {
    const FactoryData* factory = FindFactory(factoryId);
    if (factory == nullptr) return nullptr;
    for (const FactorySlotData& slot : factory->Slots) {
        if (slot.Id == factorySlotId) return &slot;
    }
    return nullptr;
}

const FactorySlotData* FactoryModel::GetSlotByIndex(const FactoryId& factoryId, std::int32_t index) const {
    const FactoryData* factory = FindFactory(factoryId);
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // number.
    if (factory == nullptr || index < 0 || static_cast<std::size_t>(index) >= factory->Slots.size()) return nullptr;
    return &factory->Slots[static_cast<std::size_t>(index)];
}

// The slot list holds the slots in use and SlotsCount is how many the factory may have, so this is
// true when no further production fits. A factory the player does not own gives false.
bool FactoryModel::HasMaxSlots(const FactoryId& factoryId) const {
    const FactoryData* factory = FindFactory(factoryId);
    return factory != nullptr && static_cast<std::int64_t>(factory->Slots.size()) >= factory->SlotsCount;
}

bool FactoryModel::CanFactoryFinishUpgrade(const FactoryId& factoryId) const {
    return CanFinishUpgrade(RequireFactory(factoryId));
}

// Gives 0 for a factory the player does not own, so 0 alone does not prove that a slot is free of
// charge.
std::int32_t FactoryModel::GetSlotGemPriceAmount(const FactoryId& factoryId) const {
    const FactoryData* factory = FindFactory(factoryId);
    if (factory == nullptr) return 0;
    const auto row = Context()->RequireDefinitions().Get<FactoryDefinition>(factoryId.Id());
    // The price list starts at the first slot beyond the default ones. With 2 default slots and 3
    // owned, the index is 1 and the second price applies. Having fewer slots than the default, or
    // having used up the prices, ends in the exception below.
    const std::int64_t index = static_cast<std::int64_t>(factory->SlotsCount) - row->DefaultSlotCount;
    const auto& prices = row->SlotGemPriceAmount();
    if (index < 0 || index >= static_cast<std::int64_t>(prices.size()))
        throw System::ArgumentOutOfRangeException("The factory has no price for another slot.");
    return prices[static_cast<std::size_t>(index)];
}

// UpdateWorkers waits until more than this time has passed, so the worker arrives on a tick
// shortly after the returned time. While a factory is full, the tick keeps moving the base time
// forward, and this result moves with it.
DateTime FactoryModel::GetNearestTimeToRegenerateWorker(const FactoryId& factoryId) const {
    const FactoryData& factory = RequireFactory(factoryId);
    return factory.WorkersRegeneratedAt.AddSeconds(GetLevelDefinition(factory)->GetSecondsToGenerateOneWorker());
}

std::optional<FactorySlotId> FactoryModel::GetFreeSlotId(const FactoryId& factoryId) const {
    const auto& slots = RequireFactory(factoryId).Slots;
    // Takes the lowest number not in use: with "0" and "2" taken the result is "1". Ids are
    // therefore reused once RemoveSlot has freed them, and no value is returned when all the
    // numbers are taken.
    for (int number = 0; number < SlotIdCount; ++number) {
        const std::string text = std::to_string(number);
        const bool taken = std::any_of(slots.begin(), slots.end(), [&](const FactorySlotData& slot) {
            return slot.Id.HasValue() && slot.Id.Id() == text;
        });
        if (!taken) return FactorySlotId(text);
    }
    return std::nullopt;
}

std::int32_t FactoryModel::GetMaxWorkers(const FactoryData& data) const {
    const LevelRow level = GetLevelDefinition(data);
    // The boost model is optional; without it the plain maximum of the level row applies. The call
    // requires the flag argument, but its value is not used here.
    if (const auto* boosts = Context()->GetReadOnly<Boost::IBoostModel>()) {
        bool isBoosted = false;
        return boosts->GetBoostValueFactoryWorkers(*level, isBoosted);
    }
    return level->MaxWorkers;
}

bool FactoryModel::HasMaxWorkers(const FactoryId& factoryId) const {
    const FactoryData* factory = FindFactory(factoryId);
    return factory != nullptr && factory->Workers >= GetMaxWorkers(*factory);
}

IFactoryDefinitions::Names FactoryModel::GetFactoryNames(const Identifiers::FactoryId& factoryId) const {
    const auto factory = Context()->RequireDefinitions().Find<::Definitions::FactoryDefinition>(factoryId.Id());
    if (factory == nullptr) return {};
    return {factory->NameLocaKey, factory->DescLocaKey};
}

std::vector<Identifiers::MaterialId> FactoryModel::GetFactoryLevelProducts(const Identifiers::FactoryId& factoryId,
                                                                            int level) const {
    const auto row = ::Definitions::FactoryDefinitionExtension::GetFactoryLevelDefinition(
        Context()->RequireDefinitions(), factoryId, level);
    std::vector<Identifiers::MaterialId> products;
    if (row == nullptr) return products;
    for (const auto& product : row->Diff().Products) products.push_back(product.DefinitionId);
    return products;
}

FactoryModel::LevelRow FactoryModel::GetLevelDefinition(const FactoryData& data) const {
    return Context()->RequireDefinitions().Get<FactoryLevelDefinition>(data.LevelDefinitionId.Id());
}

FactoryModel::LevelRow FactoryModel::GetNextLevelDefinition(const FactoryData& data) const {
    const LevelRow current = GetLevelDefinition(data);
    // The wrapping add keeps the step from the largest 32-bit level defined, where a plain signed
    // addition would overflow.
    return FactoryDefinitionExtension::GetFactoryLevelDefinition(Context()->RequireDefinitions(), data.DefinitionId,
                                                                 ValueObjects::Detail::WrappingAdd(current->Level, 1));
}

Trainyard::BuildingLevelDefinition FactoryModel::LevelDefinition(const FactoryData& data) const {
    const std::int32_t level = GetLevelDefinition(data)->Level;
    return Trainyard::BuildingLevelDefinition{level, level};
}

std::optional<Trainyard::BuildingNextLevelDefinition> FactoryModel::NextLevelDefinition(const FactoryData& data) const {
    const LevelRow next = GetNextLevelDefinition(data);
    if (!next) return std::nullopt;
    return Trainyard::BuildingNextLevelDefinition{
        ValueObjects::ItemCollectionVO(next->UpgradePrice().Items()), next->UpgradeDuration, next->RequiredEraYear(),
        ValueObjects::ItemCollectionVO(next->GemPrice().Items()), next->GemRequiredEraYear()};
}

// Needs a next level, the full material price in the warehouse and a visited era year. It says
// nothing about an upgrade already running; IsUpgrading answers that.
bool FactoryModel::CanUpgrade(const FactoryData& data) const {
    const LevelRow next = GetNextLevelDefinition(data);
    if (!next) return false;
    if (!Context()->Require<Warehouse::IWarehouseModel>().HasEnough(*next->UpgradePrice().Items())) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(next->RequiredEraYear());
}

bool FactoryModel::CanGemUpgrade(const FactoryData& data) const {
    const LevelRow next = GetNextLevelDefinition(data);
    if (!next) return false;
    // Just the gem amount of the gem price is compared with the stock. The era year tested below
    // is the one for gem upgrades, separate from the one CanUpgrade uses.
    const std::int32_t gems = next->GemPrice().GetMaterialAmount(Warehouse::MaterialIds::Gems);
    if (!Context()->Require<Warehouse::IWarehouseModel>().HasEnough(
            ValueObjects::Material(Warehouse::MaterialIds::Gems, gems)))
        return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(next->GemRequiredEraYear());
}

// At the exact end time this is already false and CanFinishUpgrade becomes true, so a set upgrade
// is in one state or the other. With no upgrade set, both are false.
bool FactoryModel::IsUpgrading(const FactoryData& data) const {
    return data.UpgradeFinishedAt > Context()->ServerTime();
}

bool FactoryModel::CanFinishUpgrade(const FactoryData& data) const {
    return IsUpgradeSet(data.UpgradeFinishedAt) && data.UpgradeFinishedAt <= Context()->ServerTime();
}

// Changes no record directly; the request goes through the command processor.
void FactoryModel::FinishUpgrade(const FactoryId& factoryId) {
    Context()->CommandProcessor().Process(Trainyard::FactoryFinishUpgradeInput{factoryId});
}

// Changes the amounts in place, so a second call on the same values would scale them again.
// Without the event model or a running event for the factory, both arguments stay as they were.
void FactoryModel::ApplyEventFactoryScalingCoef(const FactoryId& factoryId, std::int32_t& recipeAmount,
                                                std::vector<ValueObjects::Item>& price) const {
    // The first run (in table order) listing the factory whose event runs now.
    const auto* events = Context()->GetReadOnly<Event::IActiveEventRuns>();
    if (events == nullptr) return;
    const std::vector<Identifiers::EventRunId> active = events->GetActiveOrInExpirationEventRuns();
    auto& definitions = Context()->RequireDefinitions();
    bool running = false;
    for (const auto& run : *definitions.Get<::Definitions::EventRunDefinition>()) {
        if (!run->FactoryIds().contains(factoryId)) continue;
        // A run that lists the factory but is not active does not end the search, since a later
        // row may still match.
        if (std::find(active.begin(), active.end(), run->Id()) != active.end()) {
            running = true;
            break;
        }
    }
    if (!running) return;
    const auto& eras = Context()->Require<Era::IEraModel>();
    const float coefficient =
        definitions.Get<::Definitions::EraYearDefinition>(eras.GetCurrentEraYear().Id())->RecipeCoefficient;
    recipeAmount = Utils::MathfExtensions::CeilToNearestFive(coefficient * static_cast<float>(recipeAmount));
    // The loop must take each item by reference, or the scaled amounts would be lost. The price
    // uses the same coefficient and rounding as the recipe amount.
    for (ValueObjects::Item& item : price)
        item.Amount = Utils::MathfExtensions::CeilToNearestFive(coefficient * static_cast<float>(item.Amount));
}

void FactoryModel::UnlockFactory(const FactoryId& factoryId) {
    auto& definitions = Context()->RequireDefinitions();
    const auto first = FactoryDefinitionExtension::GetFirstFactoryLevelDefinition(definitions, factoryId);
    // The check comes before the append, so a factory without levels leaves the list unchanged.
    if (!first)
        throw ::Definitions::DefinitionNotFoundException(FactoryLevelDefinition::QuarroweFullTypeName, factoryId.Id());
    const auto row = definitions.Get<FactoryDefinition>(factoryId.Id());
    // The new record goes to the end whatever its sorting value; the order made in Init is not
    // applied again here.
    Data().Factories.push_back(
        FactoryData::Make(factoryId, first->Id(), row->DefaultSlotCount, first->MaxWorkers, Context()->ServerTime()));
}

// An unknown slot id changes nothing, while an unknown factory throws. Erasing moves later slots
// down by one, so an index used with GetSlotByIndex may then name a different slot.
void FactoryModel::RemoveSlot(const FactoryId& factoryId, const FactorySlotId& factorySlotId) {
    auto& slots = RequireFactory(factoryId).Slots;
    const auto found =
        std::find_if(slots.begin(), slots.end(), [&](const FactorySlotData& s) { return s.Id == factorySlotId; });
    if (found != slots.end()) slots.erase(found);
}

// Sets the end time alone: it takes no payment and does not ask CanUpgrade, and the level stays as
// it is. Started at 12:00:00 with a duration of 90, the upgrade ends at 12:01:30.
void FactoryModel::StartUpgradeFactory(const FactoryId& factoryId) {
    FactoryData& factory = RequireFactory(factoryId);
    const LevelRow next = GetNextLevelDefinition(factory);
    if (!next) {
        Log::Error(System::String::Format("Cant upgrade factory to next level {0}", factory.LevelDefinitionId.Id()),
                   LogTag);
        return;
    }
    factory.UpgradeFinishedAt = Context()->ServerTime().AddSeconds(next->UpgradeDuration);
    TriggerEvent(FactoryModelEvents::FactoryChangedEvent{factoryId});
    // Must follow the new end time, because the timer's target is chosen from the stored times and
    // this upgrade may now be the earliest.
    RefreshUpdateEndScheduler();
}

void FactoryModel::SpeedUpFactoryUpgrade(const FactoryId& factoryId) {
    RequireFactory(factoryId).UpgradeFinishedAt = Context()->ServerTime();
    // The timer may have been waiting for another factory, and the event in OnUpgradeEnd carries
    // this field. The refresh that follows the event picks the waiting factory again from the
    // records.
    _upgradeEndFactory = factoryId;
    OnUpgradeEnd();
}

void FactoryModel::LevelUpFactory(const FactoryId& factoryId) {
    FactoryData& factory = RequireFactory(factoryId);
    const LevelRow current = GetLevelDefinition(factory);
    // Both rows are read before the level id changes below; read afterwards, they would be one
    // level too far on.
    const LevelRow next = GetNextLevelDefinition(factory);
    if (!next) {
        Log::Error(System::String::Format("Cant level up factory from level {0}", factory.LevelDefinitionId.Id()),
                   LogTag);
        return;
    }
    factory.LevelDefinitionId = next->Id();
    // Zero ticks mark the upgrade as not set, so CanFinishUpgrade is false again.
    factory.UpgradeFinishedAt = DateTime();
    // Adds the growth of the maximum rather than filling up, so the number of missing workers
    // stays the same. With 7 workers and a maximum rising from 10 to 15, the result is 7 + 5 = 12,
    // with 3 missing before and after. The maxima come from the level rows, without boosts.
    factory.Workers = ValueObjects::Detail::WrappingAdd(
        factory.Workers, ValueObjects::Detail::WrappingAdd(next->MaxWorkers, -current->MaxWorkers));
    TriggerEvent(FactoryModelEvents::FactoryUpgradedEvent{factoryId, next});
}

void FactoryModel::Tick() {
    UpdateWorkers();
    UpdateProduction();
}

void FactoryModel::UpdateWorkers() {
    const DateTime now = Context()->ServerTime();
    for (FactoryData& factory : Data().Factories) {
        const std::int32_t max = GetMaxWorkers(factory);
        if (factory.Workers >= max) {
            // A full factory builds up no regeneration time.
            factory.WorkersRegeneratedAt = now;
            continue;
        }
        const std::int64_t spw = GetLevelDefinition(factory)->GetSecondsToGenerateOneWorker();
        // A level without a positive time per worker regenerates nothing.
        if (spw <= 0) continue;
        const std::int64_t elapsed = WholeSeconds(factory.WorkersRegeneratedAt, now);
        // Exactly one interval is not yet enough: at 60 seconds per worker, the first one comes at
        // 61. Time goes on adding up because the base time is not touched here, and a base time in
        // the future also ends here.
        if (elapsed <= spw) continue;
        // Keeps the started interval. With 125 seconds elapsed and 60 per worker, two workers are
        // added and the base becomes 5 seconds ago, so those 5 seconds count toward the next
        // worker. The sum below is made in 64 bits and cut to the maximum.
        factory.WorkersRegeneratedAt = now.AddSeconds(static_cast<double>(-(elapsed % spw)));
        factory.Workers =
            static_cast<std::int32_t>(std::min<std::int64_t>(max, std::int64_t{factory.Workers} + elapsed / spw));
        TriggerEvent(FactoryModelEvents::FactoryWorkersChangedEvent{factory.DefinitionId});
    }
}

void FactoryModel::UpdateProduction() {
    const DateTime now = Context()->ServerTime();
    // Indexes are used, and the sizes read again at each step, because the event below may lead to
    // changes in the lists, which would break iterators.
    for (std::size_t f = 0; f < Data().Factories.size(); ++f) {
        for (std::size_t s = 0; s < Data().Factories[f].Slots.size(); ++s) {
            FactorySlotData& slot = Data().Factories[f].Slots[s];
            if (slot.IsProductionCompleted || slot.FinishAt > now) continue;
            // Set before the event, so the slot is announced once even if a handler causes another
            // pass.
            slot.IsProductionCompleted = true;
            // Copies: a handler may change the lists.
            const FactoryId factoryId = Data().Factories[f].DefinitionId;
            const Identifiers::MaterialId product = ProductOf(slot.RecipeDefinitionId);
            TriggerEvent(FactoryModelEvents::FactoryProductionCompletedEvent{factoryId, product});
            // The inner loop condition reads this factory again, so the pass must end if the list
            // has become too short for the index.
            if (f >= Data().Factories.size()) return;
        }
    }
}

void FactoryModel::RefreshUpdateEndScheduler() {
    auto* scheduler = ApplicationScheduler();
    if (scheduler == nullptr) return;
    const auto callback = System::Delegate<void()>::Bind<&FactoryModel::OnUpgradeEnd>(this);
    // Removing the old entry first keeps at most one timer armed. It also leaves none when no
    // upgrade is running and the method returns early below.
    scheduler->Unschedule(callback);
    const DateTime now = Context()->ServerTime();
    const FactoryData* earliest = nullptr;
    for (const FactoryData& factory : Data().Factories) {
        // Ended and unset times are not after now, so they drop out. With ends at 12:05 and 12:02
        // and the time at 12:00, the timer is armed for two minutes.
        if (factory.UpgradeFinishedAt > now &&
            (earliest == nullptr || factory.UpgradeFinishedAt < earliest->UpgradeFinishedAt))
            earliest = &factory;
    }
    if (earliest == nullptr) return;
    // The id is stored instead of the pointer, since the list may change before the timer fires.
    _upgradeEndFactory = earliest->DefinitionId;
    scheduler->ScheduleOnce(callback, earliest->UpgradeFinishedAt - now);
}

void FactoryModel::OnUpgradeEnd() {
    // The event must come before the refresh, which may overwrite the stored factory id with the
    // next one due.
    TriggerEvent(FactoryModelEvents::FactoryUpgradeEndEvent{_upgradeEndFactory});
    RefreshUpdateEndScheduler();
}

} // namespace Game::Model::Factory

/*
 * Holds the player's materials in an insertion-ordered map and keeps a running occupancy and a
 * cached capacity beside it. Init loads the stock and the level rows from the session data;
 * PostInit must follow, as it works out the capacity and hands the stored upgrade time to the
 * timer. Add and Remove lead to Change, which adjusts the occupancy and the entry, copies the
 * amount back to the session data and queues an event; only the Remove for a list of ids edits the
 * map itself. An upgrade runs from BeginUpgrade through the timer's end event to LevelUpBuilding,
 * which swaps the level row and recomputes the capacity.
 */
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"

#include <algorithm>
#include <limits>

#include "Quarrowe.Common.Application/Commands/CommandProcessor.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Game/Model/Boost/BoostModel.h"
#include "Scripts/Game/Model/Boost/IBoostModel.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Model/RollingStockServices.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Trainyard/UpgradeTimer.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseEvents.h"
#include "Scripts/Game/Presentation/Trainyard/Buildings/BuildingEvents.h"
#include "Scripts/Utils/MathfExtensions.h"
#include "System/Decimal.h"
#include "System/String.h"

namespace Game::Model::Warehouse {

using ::Definitions::ItemCategoryEnum;
using ::Definitions::MaterialDefinition;
using ::Definitions::MaterialDefinitionExtension;
using ::Definitions::MaterialTypeEnum;
using ::Definitions::WarehouseLevelDefinition;
using ValueObjects::Item;
using ValueObjects::ItemCollectionVO;
using ValueObjects::Material;
using namespace Identifiers;

namespace {

constexpr std::string_view LogTag = "Warehouse";
// Stands for the room of a material that takes none, so every 32-bit amount compares as fitting.
constexpr std::int32_t Unlimited = std::numeric_limits<std::int32_t>::max();

// The material types whose amounts count against the storage limit.
constexpr MaterialTypeEnum CountedTypes[] = {MaterialTypeEnum::resource};

// A price in one of these ids is always met and costs nothing: HasEnough accepts it and Change
// ignores it.
bool IsPriceMarker(const MaterialId& id) { return id == MaterialIds::Free || id == MaterialIds::VideoReward; }

// Both the default time and the Unix epoch mean that no upgrade is stored. Both lie in the past,
// so without this test CanFinishUpgrade would offer a claim for an upgrade that was never begun.
bool IsNoUpgradeTime(System::DateTime time) {
    return time.Ticks() == 0 || time == System::DateTime(1970, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
}

// ceil((shortage / amount) x cap) in the runtime's decimal: the quotient is rounded half to even to
// 28 decimal places first, so 2 / 3 x 3 is 2.0000000000000000000000000001 and costs 3.
std::int64_t CappedShare(std::int32_t shortage, std::int32_t amount, std::int32_t cap) {
    // The shortage exceeds the wanted amount only when the held amount is negative. Wanted 3 with
    // -2 held is a shortage of 5; with a cap of 10 that is 50 / 3, so 17. The amount is not 0
    // here, because the caller asks for a share only when the full price exceeds the cap.
    if (shortage > amount) {
        // A quotient of 1 or more keeps fewer places; the exact share is the same whole number here.
        const std::int64_t numerator = static_cast<std::int64_t>(shortage) * cap;
        return numerator / amount + (numerator % amount != 0 ? 1 : 0);
    }
    // The scale of 10^28 does not fit in 64 bits. In this branch the quotient is at most 1, that
    // is 10^28 scaled, so its product with a 32-bit cap stays near 2 x 10^37, well inside 128
    // bits.
    __extension__ using Wide = unsigned __int128;
    Wide scale = 1;
    for (int i = 0; i < 28; ++i) scale *= 10;
    const Wide numerator = static_cast<Wide>(static_cast<std::uint32_t>(shortage)) * scale;
    const Wide divisor = static_cast<std::uint32_t>(amount);
    Wide quotient = numerator / divisor;
    const Wide remainder = numerator % divisor;
    // Doubling the remainder compares it with half the divisor without a fraction; an exact half
    // goes up only when the quotient is odd.
    if (remainder * 2 > divisor || (remainder * 2 == divisor && quotient % 2 == 1)) ++quotient;
    const Wide product = quotient * static_cast<std::uint32_t>(cap);
    // Any part left below the scale costs one more. A quotient rounded down still ends right: 1 /
    // 3 x 3 is 0.999... and gives 1.
    return static_cast<std::int64_t>(product / scale + (product % scale != 0 ? 1 : 0));
}

} // namespace

// Leaves the capacity as it was, 0 on a new model, since the boosted value is only worked out from
// PostInit on.
void WarehouseModel::Init() {
    auto& definitions = Context()->RequireDefinitions();
    _materials.clear();
    for (const Material& material : Data().Materials) {
        const auto definition = definitions.Get<MaterialDefinition>(material.DefinitionId.Id());
        // If the data lists a material twice, the later amount replaces the earlier one; they are
        // not summed.
        _materials.insert_or_assign(material.DefinitionId, MaterialData(definition, material.Amount));
    }
    RecalculateOccupancy();
    // Every model starts from default data when the player's data has no block: without a level
    // row the warehouse is at level 0 with no room for counted materials.
    const WarehouseLevelId& levelId = Data().LevelDefinitionId;
    _levelDefinition = levelId ? definitions.Find<WarehouseLevelDefinition>(levelId.Id()) : nullptr;
    // Must come after the level row is set, because the search starts from Level(). With no row it
    // looks for level 1.
    _nextLevelDefinition = FindNextLevel();
    // Cleared first so that a second Init does not leave the handler subscribed twice.
    _subscriptions.Clear();
    if (auto* bus = SubscriptionEventAggregator())
        _subscriptions.Add<&WarehouseModel::OnBoostCategoryChanged>(*bus, this);
}

// Needs the level row from Init and the boost model. The occupancy is counted anew because it
// depends on the event model's view of which events are running.
void WarehouseModel::PostInit() {
    RecalculateOccupancy();
    RecalculateCapacity();
    RefreshUpgradeTimer();
}

// The timer's delegate is bound to this object, so it has to leave the scheduler before the model
// goes, or a later tick would call into a dead model. It must name the same method and object as
// the one in RefreshUpgradeTimer. The scheduler itself may already be gone or disposed.
void WarehouseModel::Dispose() {
    if (auto* scheduler = ApplicationScheduler(); scheduler != nullptr && !scheduler->IsDisposed())
        scheduler->Unschedule(System::Delegate<void()>::Bind<&WarehouseModel::OnUpgradeTimer>(this));
    _subscriptions.Clear();
}

bool WarehouseModel::IsCounted(const MaterialDefinition& definition) const {
    const MaterialTypeEnum type = definition.MaterialType();
    return std::find(std::begin(CountedTypes), std::end(CountedTypes), type) != std::end(CountedTypes);
}

// Sums the counted materials from scratch, leaving out those of an event that is neither active
// nor in expiration. With 30 of a plain resource and 20 of one whose event is over, the result is
// 30.
void WarehouseModel::RecalculateOccupancy() {
    const auto* events = Context()->GetReadOnly<RollingStock::IRollingStockEventModel>();
    std::int32_t occupancy = 0;
    for (const auto& [id, material] : _materials) {
        if (!IsCounted(*material.Definition)) continue;
        const EventId& eventId = material.Definition->EventId();
        // Without an event model no event counts as running.
        if (eventId && (events == nullptr || !events->IsEventActiveOrInExpiration(eventId))) continue;
        occupancy = ValueObjects::Detail::WrappingAdd(occupancy, material.Amount);
    }
    _occupancy = occupancy;
}

// Const because queries refresh the cached value through it. The result depends on the server time
// as well as on the level, so a stored capacity can go out of date without any change in this
// model. The boosted flag is required by the call but not used.
void WarehouseModel::RecalculateCapacity() const {
    bool isBoosted = false;
    _capacity = Context()->Require<Boost::IBoostModel>().GetBoostedValue(
        Boost::BoostCategory::WarehouseCapacity, Boost::BoostAffectionFactory::CreateAffectedEmpty(),
        Context()->ServerTime(), static_cast<float>(_levelDefinition ? _levelDefinition->Capacity : 0), isBoosted);
}

// Gives null when no row exists for the next level, which is how the last level is recognised.
// Every caller must therefore set _levelDefinition first.
std::shared_ptr<const WarehouseLevelDefinition> WarehouseModel::FindNextLevel() const {
    return Context()->RequireDefinitions().Find<WarehouseLevelDefinition>(
        ValueObjects::Detail::WrappingAdd(Level(), 1));
}

void WarehouseModel::OnBoostCategoryChanged(const Boost::BoostModelEvents::OnBoostCategoryChanged& event) {
    if (event.Category == Boost::BoostCategory::WarehouseCapacity) RecalculateCapacity();
}

// A material without an entry counts as 0. The result can be negative, since removals are not
// checked against the stock.
std::int32_t WarehouseModel::GetAmount(const MaterialId& materialId) const {
    const auto found = _materials.find(materialId);
    return found == _materials.end() ? 0 : found->second.Amount;
}

bool WarehouseModel::CanAdd(const Material& material, bool isDoubled) const {
    // Doubled in 64 bits: 1,500,000,000 becomes 3,000,000,000, which would overflow a 32-bit
    // integer.
    const std::int64_t amount = isDoubled ? 2LL * material.Amount : material.Amount;
    return GetRemainingCapacity(material.DefinitionId) >= amount;
}

bool WarehouseModel::CanAdd(const MaterialId& materialId, std::int32_t amount) const {
    return GetRemainingCapacity(materialId) >= amount;
}

bool WarehouseModel::HasEnough(const Material& material) const {
    return HasEnough(material.DefinitionId, material.Amount);
}

bool WarehouseModel::HasEnough(const MaterialId& materialId, std::int32_t amount) const {
    // An amount of 0 passes even when the held amount is negative.
    if (amount == 0 || IsPriceMarker(materialId)) return true;
    return GetAmount(materialId) >= amount;
}

// Each entry is tested on its own against the whole stock, so amounts of a material listed twice
// are not added up. An empty list passes.
bool WarehouseModel::HasEnough(const std::vector<Material>& materials) const {
    return std::all_of(materials.begin(), materials.end(), [this](const Material& m) { return HasEnough(m); });
}

bool WarehouseModel::HasEnough(const std::vector<Item>& items) const {
    for (const Item& item : items) {
        // Items of other categories are not the warehouse's to judge and are skipped, so a list
        // without materials passes.
        if (item.Id != ItemCategoryEnum::material) continue;
        if (!HasEnough(MaterialId(item.Value), item.Amount)) return false;
    }
    return true;
}

// Has three outcomes: nothing when no gems are needed, a default MissingMaterials when a missing
// material has no gem price, and otherwise the shortages with their total price. Callers must tell
// the first two apart.
std::optional<Production::MissingMaterials> WarehouseModel::GetMissingPurchasableMaterials(
    const std::vector<Material>& materials) const {
    auto& definitions = Context()->RequireDefinitions();
    std::vector<Material> missing;
    System::Decimal gems;
    for (const Material& wanted : materials) {
        const std::int32_t shortage =
            ValueObjects::Detail::WrappingSubtract(wanted.Amount, GetAmount(wanted.DefinitionId));
        if (shortage < 1) continue;
        missing.emplace_back(wanted.DefinitionId, shortage);
        const auto definition = definitions.Get<MaterialDefinition>(wanted.DefinitionId.Id());
        // One material that cannot be bought voids the whole offer, including the shortages
        // gathered so far.
        if (definition->GemPrice.IsZero()) return Production::MissingMaterials{};
        // Rounded up for each material before summing, not once on the total. At 0.3 gems with 10
        // wanted and 6 held, the shortage of 4 costs 1.2, so 2.
        System::Decimal price = System::Decimal::Ceiling(definition->GemPrice * System::Decimal(shortage));
        const System::Decimal full = System::Decimal::Ceiling(definition->GemPrice * System::Decimal(wanted.Amount));
        // The cap applies to the price of the full wanted amount, and the shortage pays its share
        // of it. In the same example with a cap of 2, the full price of 3 is over it, so 4 / 10 x
        // 2 is 0.8 and the price is 1. A maximum below 1 means no cap.
        if (definition->MaxGemPrice >= 1 && full > System::Decimal(definition->MaxGemPrice))
            price =
                System::Decimal(static_cast<long long>(CappedShare(shortage, wanted.Amount, definition->MaxGemPrice)));
        gems += price;
    }
    if (gems.IsZero()) return std::nullopt;
    return Production::MissingMaterials{std::move(missing), gems.ToInt32()};
}

// Appends to the result without clearing it. The pointers lead into the model's own entries, so
// they must not be kept past Init or the Remove for a list of ids, which drop entries. An empty
// predicate accepts everything.
void WarehouseModel::GetMaterials(std::vector<const MaterialData*>& result,
                                  const std::function<bool(const MaterialData&)>& predicate) const {
    for (const auto& [id, material] : _materials) {
        if (!predicate || predicate(material)) result.push_back(&material);
    }
}

std::int32_t WarehouseModel::GetRemainingCapacity(const MaterialId& materialId) const {
    const auto definition = Context()->RequireDefinitions().Get<MaterialDefinition>(materialId.Id());
    if (!IsCounted(*definition)) return Unlimited;
    // Computed anew because a boost may have started or run out since the last calculation.
    RecalculateCapacity();
    // Over capacity the answer is 0, not a negative number: 120 held with room for 100 gives 0.
    return std::max(0, ValueObjects::Detail::WrappingSubtract(_capacity, _occupancy));
}

bool WarehouseModel::IsCountedForStorageLimit(const MaterialId& materialId) const {
    return IsCounted(*Context()->RequireDefinitions().Get<MaterialDefinition>(materialId.Id()));
}

// Needs a next level, its full price in stock and a visit to the required era. Whether an upgrade
// is already running is not part of the answer; IsUpgrading tells that.
bool WarehouseModel::CanUpgrade() const {
    if (!_nextLevelDefinition) return false;
    if (!HasEnough(*_nextLevelDefinition->UpgradePrice().Items())) return false;
    return Context()->Require<RollingStock::IRollingStockEraModel>().VisitedEraYear(
        _nextLevelDefinition->RequiredEraYear());
}

bool WarehouseModel::IsUpgrading() const { return Data().UpgradeFinishedAt > Context()->ServerTime(); }

bool WarehouseModel::CanFinishUpgrade() const {
    const System::DateTime end = Data().UpgradeFinishedAt;
    // The end moment itself counts as finished, while IsUpgrading asks for a strictly later time,
    // so at any instant a stored upgrade is either running or claimable.
    return !IsNoUpgradeTime(end) && end <= Context()->ServerTime();
}

// Only submits the command input. The level itself changes in LevelUpBuilding.
void WarehouseModel::FinishUpgrade() {
    Context()->CommandProcessor().Process(Trainyard::WarehouseFinishUpgradeInput{});
}

std::int32_t WarehouseModel::GetMaxAvailableCapacityToFit(const Material& material) const {
    return GetMaxAvailableCapacityToFit(material.DefinitionId, material.Amount);
}

std::int32_t WarehouseModel::GetMaxAvailableCapacityToFit(const MaterialId& materialId, std::int32_t amount) const {
    return std::min(GetRemainingCapacity(materialId), amount);
}

bool WarehouseModel::CanMaterialFitIntoCapacity(const Material& material) const {
    return GetRemainingCapacity(material.DefinitionId) >= material.Amount;
}

// A null argument gives no collection, while one without items gives an empty collection. The
// materials are turned into items so that both overloads share one filter.
std::optional<ItemCollectionVO> WarehouseModel::FilterObtainableRewards(
    const ValueObjects::MaterialItems* allRewards) const {
    if (allRewards == nullptr) return std::nullopt;
    std::vector<Item> items;
    if (allRewards->Items) {
        for (const Material& material : *allRewards->Items)
            items.emplace_back(ItemCategoryEnum::material, material.DefinitionId.Id(), material.Amount, false, 0);
    }
    return FilterObtainableRewards(ItemCollectionVO(std::move(items)));
}

ItemCollectionVO WarehouseModel::FilterObtainableRewards(const ItemCollectionVO& allRewards) const {
    auto& definitions = Context()->RequireDefinitions();
    // Taken from the cached capacity and widened to 64 bits, so the difference cannot overflow.
    // The rewards share this room in list order: with room for 10, rewards of 6, 7 and 2 come out
    // as 6, 4 and 0.
    std::int64_t room = static_cast<std::int64_t>(_capacity) - _occupancy;
    std::vector<Item> result;
    if (!allRewards.Items()) return ItemCollectionVO(std::move(result));
    for (const Item& item : *allRewards.Items()) {
        if (item.Id != ItemCategoryEnum::material) continue;
        const auto definition = definitions.Get<MaterialDefinition>(item.Value);
        // Currency passes whole and uses no room. The test is not IsCounted, so a material of any
        // other type does use room here.
        if (definition->MaterialType() == MaterialTypeEnum::currency) {
            result.emplace_back(ItemCategoryEnum::material, item.Value, item.Amount, false, 0);
        } else if (room >= item.Amount) {
            result.push_back(item);
            room -= item.Amount;
        } else {
            // Over capacity the room is negative, and so is the amount that passes.
            result.emplace_back(ItemCategoryEnum::material, item.Value, static_cast<std::int32_t>(room), false, 0);
            room = 0;
        }
    }
    return ItemCollectionVO(std::move(result));
}

bool WarehouseModel::IsMaterialThatFillsWarehouse(const Item& item) const {
    return item.Id == ItemCategoryEnum::material && IsCountedForStorageLimit(MaterialId(item.Value));
}

std::vector<std::shared_ptr<const ::Definitions::MoneyReductionDefinition>> WarehouseModel::MoneyReductions() const {
    // Without an era model there is no current era and so no reduction.
    const auto* eras = Context()->GetReadOnly<Rewards::IEraRewardTarget>();
    if (eras == nullptr) return {};
    return MaterialDefinitionExtension::GetMoneyReductionsForEra(Context()->RequireDefinitions(),
                                                                 eras->GetCurrentEra());
}

// Returns the 1-based position of the highest milestone reached, or 0 for none. The scan runs from
// the end and relies on rows in ascending order: with milestones 100, 500 and 1000, holding 600
// gives 2.
std::int32_t WarehouseModel::GetMoneyReductionIndex() const {
    const auto rows = MoneyReductions();
    const std::int32_t money = GetAmount(MaterialIds::Money);
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (rows[i]->Milestone <= money) return static_cast<std::int32_t>(i + 1);
    }
    return 0;
}

bool WarehouseModel::IsMoneyReductionActive(bool& isMax) const {
    const auto rows = MoneyReductions();
    isMax = false;
    // Guards the reads of the first and last row below, which an empty list does not have.
    if (rows.empty()) return false;
    const std::int32_t money = GetAmount(MaterialIds::Money);
    isMax = money >= rows.back()->Milestone;
    return money >= rows.front()->Milestone;
}

// The money already held picks the row, and its reduction applies to the amount passed in. Both
// flags are set on every path.
std::int32_t WarehouseModel::ApplyMoneyReduction(std::int32_t moneyAmount, bool& isReduced,
                                                 bool& isMaxReduction) const {
    const auto rows = MoneyReductions();
    const std::int32_t money = GetAmount(MaterialIds::Money);
    isReduced = false;
    isMaxReduction = false;
    for (std::size_t i = rows.size(); i-- > 0;) {
        if (rows[i]->Milestone > money) continue;
        isReduced = true;
        isMaxReduction = i + 1 == rows.size();
        // The clamp keeps a reduction above 1 from turning the amount negative and a negative one
        // from raising it. A reduction of 0.25 on 200 gives 0.75 x 200, so 150.
        const float share = std::clamp(1.0f - rows[i]->Reduction, 0.0f, 1.0f);
        return Utils::MathfExtensions::RoundLikePHP(share * static_cast<float>(moneyAmount));
    }
    return moneyAmount;
}

ItemCollectionVO WarehouseModel::ScaleItems(const ItemCollectionVO& allRewards, bool isSOPack) const {
    return GameModelExtensions::ScaleRewards(*Context(), allRewards, isSOPack);
}

std::vector<Item> WarehouseModel::ScaleItems(const std::vector<Item>& items, bool isSOPack) const {
    std::vector<Item> scaled;
    scaled.reserve(items.size());
    for (const Item& item : items) scaled.push_back(GameModelExtensions::ScaleReward(*Context(), item, isSOPack));
    return scaled;
}

Item WarehouseModel::ScaleItem(const Item& item, bool isSOPack) const {
    return GameModelExtensions::ScaleReward(*Context(), item, isSOPack);
}

ItemCollectionVO WarehouseModel::ScaleConsumableItemsOnly(const ItemCollectionVO& allRewards) const {
    return GameModelExtensions::ScaleConsumableRewards(*Context(), allRewards);
}

std::shared_ptr<const MaterialDefinition> WarehouseModel::GetScaledMaterialDefinition(
    const std::shared_ptr<const MaterialDefinition>& materialToScale, const EraId& era) const {
    // A material without a scale type stands for no other.
    if (!era || !materialToScale->ScaleTypeId()) return materialToScale;
    // The era, then each previous era in turn; without an era model only the era itself.
    std::vector<EraId> eras{era};
    if (const auto* eraModel = Context()->GetReadOnly<RollingStock::IRollingStockEraModel>())
        eras = eraModel->GetEraAndAllPreviousEras(era);
    const auto rows = Context()->RequireDefinitions().Get<MaterialDefinition>();
    // The eras form the outer loop so that a match in the requested or a nearer era wins over a
    // row that merely stands earlier in the table. With no match the material stands for itself.
    for (const EraId& current : eras) {
        for (const auto& row : *rows) {
            if (row->ScaleTypeId() == materialToScale->ScaleTypeId() && row->EraId() == current) return row;
        }
    }
    return materialToScale;
}

// Looks for the exact era only and does not fall back to previous ones, unlike
// GetScaledMaterialDefinition.
std::optional<Rewards::MaterialScaleCoefficient> WarehouseModel::GetMaterialScaleDefinition(
    const MaterialId& materialId, const EraId& era) const {
    for (const auto& row : *Context()->RequireDefinitions().Get<::Definitions::MaterialScaleDefinition>()) {
        if (row->Id() == materialId && row->EraId() == era)
            return Rewards::MaterialScaleCoefficient{row->Coefficient, row->PackCoefficient};
    }
    return std::nullopt;
}

bool WarehouseModel::HasMaterialScaleDefinition(const MaterialId& materialId) const {
    for (const auto& row : *Context()->RequireDefinitions().Get<::Definitions::MaterialScaleDefinition>()) {
        if (row->Id() == materialId) return true;
    }
    return false;
}

// Takes a signed amount, negative for a removal. A change of 0 leaves no trace: no entry, no write
// and no event. Removing a material that has no entry creates one with a negative amount.
void WarehouseModel::Change(const std::shared_ptr<const MaterialDefinition>& definition, std::int32_t amount) {
    if (amount == 0) return;
    const MaterialId& id = definition->Id();
    if (IsPriceMarker(id)) return;
    if (IsCounted(*definition)) _occupancy = ValueObjects::Detail::WrappingAdd(_occupancy, amount);
    auto found = _materials.find(id);
    std::int32_t total = amount;
    if (found == _materials.end()) {
        _materials.insert({id, MaterialData(definition, amount)});
    } else {
        // The map's iterators give the mapped value as const, so value() is needed to change it in
        // place.
        found.value().Amount = ValueObjects::Detail::WrappingAdd(found->second.Amount, amount);
        total = found->second.Amount;
    }
    // Reads the amount from _materials, so it must follow the update above.
    WriteBack(id);
    TriggerEventAsync(WarehouseEvents::MaterialChangedEvent{id, amount, total});
    // The player model gets the new total, not the difference, and it is asked after removals too.
    if (id == MaterialIds::LevelPoint) {
        if (auto* player = Context()->Get<Player::PlayerModel>()) player->CheckAndTriggerPlayerLevelUp(total);
    }
}

void WarehouseModel::Add(const Material& material) {
    if (!material.IsValid()) {
        Log::Warning(System::String::Format("Invalid Material id={0}",
                                            material.DefinitionId.HasValue() ? material.DefinitionId.Id() : ""),
                     LogTag);
        return;
    }
    Change(Context()->RequireDefinitions().Get<MaterialDefinition>(material.DefinitionId.Id()), material.Amount);
}

void WarehouseModel::Add(const MaterialId& materialId, std::int32_t amount) { Add(Material(materialId, amount)); }

void WarehouseModel::Add(const std::vector<Material>& materials) {
    for (const Material& material : materials) Add(material);
}

void WarehouseModel::Add(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.Id == ItemCategoryEnum::material) Add(item.ToMaterial());
    }
}

// Negates with wrapping arithmetic, as the smallest 32-bit value has no positive counterpart. A
// negative amount therefore adds to the stock.
void WarehouseModel::Remove(const Material& material) {
    Change(Context()->RequireDefinitions().Get<MaterialDefinition>(material.DefinitionId.Id()),
           ValueObjects::Detail::WrappingSubtract(0, material.Amount));
}

void WarehouseModel::Remove(const MaterialId& materialId, std::int32_t amount) { Remove(Material(materialId, amount)); }

// When nothing is held the change is 0, so no event is sent.
void WarehouseModel::Remove(const MaterialId& materialId) {
    Change(Context()->RequireDefinitions().Get<MaterialDefinition>(materialId.Id()),
           ValueObjects::Detail::WrappingSubtract(0, GetAmount(materialId)));
}

// Reads the value as a material id without looking at the category, so the caller must pass a
// material item. The list overload filters before it calls this one.
void WarehouseModel::Remove(const Item& item) { Remove(MaterialId(item.Value), item.Amount); }

void WarehouseModel::Remove(const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (item.Id == ItemCategoryEnum::material) Remove(item);
    }
}

void WarehouseModel::Remove(const std::vector<Material>& materials) {
    for (const Material& material : materials) Remove(material);
}

// Does not go through Change, so it has to keep the occupancy, the session data and the event in
// step itself. Ids without an entry are skipped, which also covers an id listed twice. An entry
// holding 0 is still deleted and announced.
void WarehouseModel::Remove(const std::vector<MaterialId>& materials) {
    for (const MaterialId& id : materials) {
        const auto found = _materials.find(id);
        if (found == _materials.end()) continue;
        // Amount and definition are read before the erase, which ends the entry they come from.
        const std::int32_t amount = found->second.Amount;
        if (IsCounted(*found->second.Definition))
            _occupancy = ValueObjects::Detail::WrappingSubtract(_occupancy, amount);
        _materials.erase(found);
        // Runs after the erase: finding no entry in the map is what makes WriteBack drop the
        // stored one.
        WriteBack(id);
        TriggerEventAsync(
            WarehouseEvents::MaterialChangedEvent{id, ValueObjects::Detail::WrappingSubtract(0, amount), 0});
    }
}

// The session data's list follows the stock, one entry a material, so whoever reads the warehouse
// data reads the live amounts.
void WarehouseModel::WriteBack(const MaterialId& id) {
    auto& stored = Data().Materials;
    const auto same = [&id](const Material& m) { return m.DefinitionId == id; };
    const auto first = std::find_if(stored.begin(), stored.end(), same);
    const auto found = _materials.find(id);
    if (first == stored.end()) {
        if (found != _materials.end()) stored.emplace_back(id, found->second.Amount);
        return;
    }
    const auto index = first - stored.begin();
    // Keeps the first entry in its place and drops later duplicates. If the list is A 5, B 2, A 3
    // and A now stands at 9, it becomes A 9, B 2.
    stored.erase(std::remove_if(first + 1, stored.end(), same), stored.end());
    if (found != _materials.end()) {
        stored[static_cast<std::size_t>(index)].Amount = found->second.Amount;
    } else {
        stored.erase(stored.begin() + index);
    }
}

// Uses the cached capacity as it stands, without the fresh calculation that GetRemainingCapacity
// makes.
std::int32_t WarehouseModel::GetRemainingOccupancy() const {
    return ValueObjects::Detail::WrappingSubtract(_capacity, _occupancy);
}

bool WarehouseModel::HasEnoughStorageForUnload(const MaterialId& materialId) const {
    return GetRemainingCapacity(materialId) > 0;
}

// Appends only real shortages and leaves what the list already holds. The overload for one
// material instead returns an amount of 0 when enough is held.
void WarehouseModel::GetMissing(const std::vector<Material>& materials, std::vector<Material>& missing) const {
    for (const Material& material : materials) {
        const std::int32_t shortage =
            ValueObjects::Detail::WrappingSubtract(material.Amount, GetAmount(material.DefinitionId));
        if (shortage >= 1) missing.emplace_back(material.DefinitionId, shortage);
    }
}

Material WarehouseModel::GetMissing(const Material& material) const {
    return Material(material.DefinitionId, std::max(0, ValueObjects::Detail::WrappingSubtract(
                                                           material.Amount, GetAmount(material.DefinitionId))));
}

const MaterialData* WarehouseModel::GetMaterial(const MaterialId& materialId) const {
    const auto found = _materials.find(materialId);
    return found == _materials.end() ? nullptr : &found->second;
}

// Neither takes the price nor asks CanUpgrade; both are up to the caller.
void WarehouseModel::BeginUpgrade() {
    if (!_nextLevelDefinition) {
        Log::Error("WarehouseModel.BeginUpgrade: NextLevelDefinition is null", LogTag);
        return;
    }
    // Stored before the event so that a handler reading the upgrade state already sees it running,
    // and before the timer refresh, which reads this time.
    Data().UpgradeFinishedAt = Context()->ServerTime().AddSeconds(_nextLevelDefinition->UpgradeDuration);
    TriggerEvent(Presentation::Trainyard::Buildings::BuildingEvents::BuildingUpgradeStartedEvent{
        Trainyard::TrainYardBuildingIds::Warehouse});
    RefreshUpgradeTimer();
}

// Moving the end to the current time makes the upgrade claimable at once. The timer's handler is
// called directly so that the end event goes out as after a normal wait.
void WarehouseModel::SpeedUpUpgrade() {
    Data().UpgradeFinishedAt = Context()->ServerTime();
    OnUpgradeTimer();
}

// Does not check that the upgrade time is over; callers ask CanFinishUpgrade for that.
void WarehouseModel::LevelUpBuilding() {
    // The claim is only offered below the last level.
    if (!_nextLevelDefinition) {
        Log::Error("WarehouseModel.LevelUpBuilding: NextLevelDefinition is null", LogTag);
        return;
    }
    // The new row has to be in place before the next level and the capacity are worked out, as
    // both start from it. Going from level 3 to 4, the next search is for level 5.
    _levelDefinition = _nextLevelDefinition;
    Data().LevelDefinitionId = _levelDefinition->LevelId();
    // The default time marks that no upgrade is stored, so the same upgrade cannot be claimed
    // twice.
    Data().UpgradeFinishedAt = System::DateTime();
    _nextLevelDefinition = FindNextLevel();
    RecalculateCapacity();
    TriggerEvent(WarehouseEvents::WarehouseUpgradedEvent{_levelDefinition});
}

void WarehouseModel::RefreshUpgradeTimer() {
    Trainyard::UpgradeTimer::Refresh(ApplicationScheduler(), Context(),
                                     System::Delegate<void()>::Bind<&WarehouseModel::OnUpgradeTimer>(this),
                                     Data().UpgradeFinishedAt);
}

// Announces the end but leaves the level alone; the upgrade then waits for its claim. The refresh
// comes last and passes on the end time as it stands after the event.
void WarehouseModel::OnUpgradeTimer() {
    TriggerEvent(WarehouseEvents::WarehouseUpgradeEndEvent{});
    RefreshUpgradeTimer();
}

} // namespace Game::Model::Warehouse

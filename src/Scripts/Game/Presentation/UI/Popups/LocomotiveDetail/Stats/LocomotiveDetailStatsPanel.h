/*
 * Declares the panel that turns one popup entry into a short list of stats. Init stores the entry,
 * makes the rows and fills them when the entry has a reference id; SetupStatsFromDefinition works
 * on the same rows and has to follow it. The price getters and CanUpgradeStat read the stored
 * entry too, so their answers belong to the last Init. GoToTrainManagement carries the stored
 * record over to the stats manager.
 */
#pragma once
// The stat summary of the detail view: compact rows rebuilt from the template for every entry
// shown, with live values for an owned vehicle (and a button into the stat upgrade manager) or the
// base values of its stat row for one not owned.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Ref.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibVerticalLayout.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveSessionData.h"
#include "Scripts/Game/Model/PassengerTrain/PassengerTrainSessionData.h"
#include "Scripts/Game/Presentation/Popups/TrainPopupParameters.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailSimpleStatBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatsManagerBehaviour.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailStatsPanel final
    : public Engine::Cloneable<LocomotiveDetailStatsPanel, Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    using Price = LocomotiveDetailStatBehaviour::Price;
    using LocomotiveData = Game::Model::Locomotive::LocomotiveData;
    using PassengerTrainData = Game::Model::PassengerTrain::PassengerTrainData;

    LocomotiveDetailStatsPanel() = default;
    // Copies the five scene references and nothing else. The entry, records, callback and rows
    // belong to one shown panel, so a clone starts without them and needs its own Init.
    LocomotiveDetailStatsPanel(const LocomotiveDetailStatsPanel& other)
        : Cloneable(other), _upgradeButton(other._upgradeButton), _statsHolder(other._statsHolder),
          _contentHolder(other._contentHolder), _statTemplate(other._statTemplate), _statsManager(other._statsManager) {}

    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _upgradeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _statsHolder;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibVerticalLayout> _contentHolder;
    // Instantiated once per row by CreateRow. If it is not set, the panel shows no rows but the
    // rest of Init still runs.
    Engine::Ref<LocomotiveDetailSimpleStatBehaviour> _statTemplate;
    Engine::Ref<LocomotiveDetailStatsManagerBehaviour> _statsManager;

    // The records are read now; goToTrainManagement switches the popup to the upgrade manager.
    void Init(const Game::Presentation::Popups::LocomotiveDetailData& detailData, const LocomotiveData* locomotiveData,
              const PassengerTrainData* passengerTrainData, std::function<void()> goToTrainManagement,
              bool ownsLocomotive);
    void SetupStatsFromDefinition();
    void SetupStatsFromData(const Game::Model::Identifiers::LocomotiveReferenceId& reference);
    void SetupStatsFromData(const Game::Model::Identifiers::PassengerTrainReferenceId& reference);
    // Pass true for isAdvanced with power and capacity, the stats that have an advanced range. It
    // adds the vehicle level gate to the check on price and materials.
    bool CanUpgradeStat(const Price& price, bool isAdvanced) const;
    void GoToTrainManagement(bool isEnabled);
    void CleanUp();
    std::int32_t CalculateLevel() const;
    // Returns -1 when the entry has no stat row, so check for that before comparing levels.
    std::int32_t GetBasicStatMaxOutLevel() const;

    Price GetStatPowerPrice(std::int32_t level) const;
    Price GetStatCapacityPrice(std::int32_t level) const;
    Price GetStatSpeedPrice(std::int32_t level) const;
    Price GetStatFuelCostPrice(std::int32_t level) const;
    Price GetStatDurabilityPrice(std::int32_t level) const;

    // The rows now shown, in order.
    std::vector<LocomotiveDetailSimpleStatBehaviour*> Rows() const;

    // The stat rows are left out on purpose: the copy constructor does not copy them, so a clone
    // has none to redirect.
    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_upgradeButton);
        map(_statsHolder);
        map(_contentHolder);
        map(_statTemplate);
        map(_statsManager);
    }
    std::string TypeName() const override { return "LocomotiveDetailStatsPanel"; }

private:
    LocomotiveDetailSimpleStatBehaviour* CreateRow();

    // Entry and records are held by value. Upgrades made after Init do not reach these copies, and
    // the panel shows them only when Init is called again with fresh records.
    Game::Presentation::Popups::LocomotiveDetailData _detailData;
    std::optional<LocomotiveData> _locomotiveData;
    std::optional<PassengerTrainData> _passengerTrainData;
    std::function<void()> _goToTrainManagement;
    // These refer to instances that sit under _statsHolder, and Init destroys whatever is there
    // before it makes new ones. Capacity is set only for an entry with a passenger train stat row,
    // and power only for one with a locomotive stat row.
    Engine::Ref<LocomotiveDetailSimpleStatBehaviour> _capacityStat;
    Engine::Ref<LocomotiveDetailSimpleStatBehaviour> _powerStat;
    Engine::Ref<LocomotiveDetailSimpleStatBehaviour> _speedStat;
    Engine::Ref<LocomotiveDetailSimpleStatBehaviour> _fuelStat;
    Engine::Ref<LocomotiveDetailSimpleStatBehaviour> _durabilityStat;
};

} // namespace Game::Presentation::UI::Popups

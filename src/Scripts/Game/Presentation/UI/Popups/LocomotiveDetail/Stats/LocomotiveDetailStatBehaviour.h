#pragma once
// One stat row of the stat upgrade manager: value and maximum, progress in upgrade levels, the
// price of the next upgrade with each item coloured by whether the warehouse holds it, and the
// upgrade (or, at the first advanced upgrade, transform) button. Power and capacity rows have an
// advanced range after the basic one; the other rows are basic only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Component.h"
#include "Engine/Ref.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibBasicComponent.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibObjectPoolManager.h"
#include "Quarrowe.Common.UxLibrary/Layouts/UXLibHorizontalLayout.h"
#include "Quarrowe.Common.UxLibrary/ProgressBar/UXLibProgressBar.h"
#include "Quarrowe.Common.UxLibrary/UIStates/UXLibUIStateManager.h"
#include "Scripts/Definitions/LocomotiveStatDefinition.h"
#include "Scripts/Game/Model/ValueObjects/Item.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

namespace Game::Presentation::UI::Popups {

class LocomotiveDetailStatBehaviour final
    : public Engine::Cloneable<LocomotiveDetailStatBehaviour,
                               Quarrowe::Common::NuvoEngineBehavior<PresentationContext>> {
public:
    static constexpr const char* CanUpgradeState = "CanUpgrade";
    static constexpr const char* CanNotUpgradeState = "CanNotUpgrade";
    static constexpr const char* MaxLevelState = "MaxLevel";
    static constexpr const char* CanTransformState = "CanTransform";
    static constexpr const char* CanNotTransformState = "CanNotTransform";
    static constexpr const char* DefaultType = "Default";
    static constexpr const char* AdvancedType = "Advanced";
    static constexpr const char* NotEnoughLevelText = "You need level {0} to upgrade {1}";

    using Price = std::optional<std::vector<Game::Model::ValueObjects::Item>>;

    LocomotiveDetailStatBehaviour() = default;
    // The template's fields; the pool of a running row is not copied.
    LocomotiveDetailStatBehaviour(const LocomotiveDetailStatBehaviour& other)
        : Cloneable(other), _statComponent(other._statComponent), _progressBar(other._progressBar),
          _infoText(other._infoText), _notEnoughLevelText(other._notEnoughLevelText),
          _advancedAvailableText(other._advancedAvailableText), _upgradeButton(other._upgradeButton),
          _transformButton(other._transformButton), _costItems(other._costItems),
          _costItemsLayout(other._costItemsLayout), _stateManager(other._stateManager),
          _typeStateManager(other._typeStateManager) {}

    // Icon and label text.
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent> _statComponent;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibProgressBar> _progressBar;
    Engine::Ref<Engine::TextComponent> _infoText;
    Engine::Ref<Engine::TextComponent> _notEnoughLevelText;
    Engine::Ref<Engine::TextComponent> _advancedAvailableText;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _upgradeButton;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibButton> _transformButton;
    // The prepared cost items (icon and amount), the pool's first objects.
    std::vector<Engine::Ref<Quarrowe::Common::UxLibrary::UXLibBasicComponent>> _costItems;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibHorizontalLayout> _costItemsLayout;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _stateManager;
    Engine::Ref<Quarrowe::Common::UxLibrary::UXLibUIStateManager> _typeStateManager;

    // valueInfo: the label; maxValue: the maximum's text (empty: none); value: the value compared
    // with the maximum.
    void Init(const std::string& spriteDefinition, const std::string& valueInfo, const std::string& maxValue,
              float value);
    void SetManagementData(const std::string& statName, std::int32_t statLevel);
    // maxLevelBasic and maxLevelAdvanced are the maximum values of the two ranges (0: none).
    void SetUpgradeInfo(Price upgradePrice, float upgradeValue, std::function<void()> upgradeStatCallback,
                        float maxLevelBasic, float maxLevelAdvanced);
    void SetAsAdvancedStat(std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> statDefinition,
                           std::int32_t currentLevel, bool isAdvancedStat);
    void SetAsAdvancedStat(std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> statDefinition,
                           std::int32_t currentLevel, bool isAdvancedStat);
    void SetStatDefinitions(std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> locomotiveStatDefinition,
                            std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> passengerTrainStatDefinition);
    void RefreshUpgradeConditions();
    bool CanAffordToUpgradeStat() const noexcept { return _canAfford; }
    // -1 without a stat row.
    std::int32_t GetBasicStatMaxOutLevel() const;
    std::int32_t GetAdvancedStatMaxOutLevel() const;
    std::int32_t GetAllBasicStatsMaxedOutLevel() const;

    bool IsMaxed() const noexcept { return _isMaxed; }
    // The cost items now shown, in price order.
    std::vector<Quarrowe::Common::UxLibrary::UXLibBasicComponent*> ShownCostItems() const;

    void RemapReferences(const Engine::ReferenceMap& map) override {
        map(_statComponent);
        map(_progressBar);
        map(_infoText);
        map(_notEnoughLevelText);
        map(_advancedAvailableText);
        map(_upgradeButton);
        map(_transformButton);
        map(_costItems);
        map(_costItemsLayout);
        map(_stateManager);
        map(_typeStateManager);
    }
    std::string TypeName() const override { return "LocomotiveDetailStatBehaviour"; }

protected:
    void OnDisable() override;

private:
    std::int32_t UpgradesBasic() const;
    std::int32_t UpgradesAdvanced() const;
    bool HasStatRow() const { return _locomotiveStatDefinition != nullptr || _passengerTrainStatDefinition != nullptr; }
    void SetStatText(bool withMaximum);
    void CheckForMaximum();
    void SetupUpgradeInformation();
    void SetInfoText();
    void SetupCostItems();
    void OnUpgradeClicked(bool interactable);
    void ChangeState(const char* state);
    void ChangeType(const char* type);

    std::unique_ptr<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<Quarrowe::Common::UxLibrary::UXLibBasicComponent>>
        _costItemsPool;
    bool _isMaxed = false;
    std::string _statName;
    std::int32_t _statLevel = 0;
    std::int32_t _basicStatMaxOutLevel = -1;
    std::int32_t _advancedStatMaxOutLevel = -1;
    // Known once SetUpgradeInfo gave them; the maximum is not checked before.
    bool _hasMaxValues = false;
    float _maxValueBasic = 0.0F;
    float _maxValueAdvanced = 0.0F;
    float _currentValue = 0.0F;
    float _upgradeValue = 0.0F;
    Price _upgradePrice;
    std::function<void()> _upgradeStatCallback;
    bool _canAfford = true;
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> _locomotiveStatDefinition;
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> _passengerTrainStatDefinition;
    bool _isAdvancedStat = false;
    std::int32_t _vehicleLevel = 1;
    std::string _label;
    std::string _maxText;
};

} // namespace Game::Presentation::UI::Popups

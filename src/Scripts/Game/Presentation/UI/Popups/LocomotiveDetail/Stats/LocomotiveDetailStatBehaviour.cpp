/*
 * Drives one upgradable stat row: label, progress bar, price, buttons and the states that say
 * whether the next step can be bought. The setters feed fields that later calls read, so order
 * matters: the definition and advanced flag come first, then Init, then SetManagementData, and
 * SetUpgradeInfo last, which draws the row. SetupUpgradeInformation makes the decisions, using
 * CheckForMaximum for the end of the range and SetupCostItems for whether the price can be paid. A
 * click runs the stored callback, and disabling the row drops its click handlers.
 */
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/Stats/LocomotiveDetailStatBehaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Scripts/CV2Application/Utils/StringExtensions.h"
#include "Scripts/Game/Model/GameModelExtensions.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveUtils.h"
#include "Scripts/Game/Presentation/Colors.h"
#include "Scripts/Game/Presentation/Managers/ItemVisualData.h"
#include "Scripts/Game/Presentation/UI/Popups/LocomotiveDetail/LocomotiveDetailSupport.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "System/NumberFormat.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

namespace Support = LocomotiveDetailSupport;
using Quarrowe::Common::UxLibrary::UXLibBasicComponent;

// Equal within one millionth of the larger magnitude.
bool NearlyEqual(float a, float b) {
    // The tolerance scales with the values, about 0.0001 at 100, so rounding left by adding up
    // upgrade steps does not hide a maximum. Two zeros compare equal because the test is <=.
    return std::fabs(a - b) <= 1e-6F * std::max(std::fabs(a), std::fabs(b));
}

} // namespace

void LocomotiveDetailStatBehaviour::Init(const std::string& spriteDefinition, const std::string& valueInfo,
                                         const std::string& maxValue, float value) {
    ChangeState(CanUpgradeState);
    // SetupCostItems only ever lowers this flag, so it has to start out true here.
    _canAfford = true;
    _basicStatMaxOutLevel = GetBasicStatMaxOutLevel();
    // Reads the flag and definition left by SetAsAdvancedStat, so that call must precede Init. The
    // -1 tells CheckForMaximum to use the basic maximum.
    _advancedStatMaxOutLevel = _isAdvancedStat ? GetAdvancedStatMaxOutLevel() : -1;
    _label = valueInfo;
    _maxText = maxValue;
    // Maxima from an earlier setup no longer count; CheckForMaximum does nothing until
    // SetUpgradeInfo delivers new ones.
    _hasMaxValues = false;
    if (auto* stat = _statComponent.Get(); stat != nullptr && stat->Image) {
        Support::LoadSprite(Context(), stat->Image.Get(), spriteDefinition);
    }
    SetStatText(true);
    _currentValue = value;
    CheckForMaximum();
}

// Name and level must be in place before SetUpgradeInfo, which uses them for the progress bar, the
// choice of branch and the level texts.
void LocomotiveDetailStatBehaviour::SetManagementData(const std::string& statName, std::int32_t statLevel) {
    _statName = statName;
    _statLevel = statLevel;
    CheckForMaximum();
}

// An upgradePrice without a value means there is no price row and blocks buying, while an empty
// list is a price that can always be paid. upgradeValue is the gain added to the current value,
// not the resulting value.
void LocomotiveDetailStatBehaviour::SetUpgradeInfo(Price upgradePrice, float upgradeValue,
                                                   std::function<void()> upgradeStatCallback, float maxLevelBasic,
                                                   float maxLevelAdvanced) {
    _upgradePrice = std::move(upgradePrice);
    _upgradeValue = upgradeValue;
    _upgradeStatCallback = std::move(upgradeStatCallback);
    _maxValueBasic = maxLevelBasic;
    _maxValueAdvanced = maxLevelAdvanced;
    _hasMaxValues = true;
    SetupUpgradeInformation();
    // The handler holds a Ref and looks the row up at click time, so a click does nothing once the
    // Ref yields null. Both buttons share it, since transforming is bought like any other upgrade.
    const auto onClick = [self = Engine::Ref<LocomotiveDetailStatBehaviour>(this)](bool interactable) {
        if (auto* row = self.Get()) row->OnUpgradeClicked(interactable);
    };
    if (auto* button = _upgradeButton.Get()) {
        button->SetOnClickAction(onClick);
        if (button->Text) button->Text->SetText(Support::Translate(Context(), "GUI008"));
    }
    if (auto* button = _transformButton.Get()) button->SetOnClickAction(onClick);
}

void LocomotiveDetailStatBehaviour::SetAsAdvancedStat(
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> statDefinition, std::int32_t currentLevel,
    bool isAdvancedStat) {
    _locomotiveStatDefinition = std::move(statDefinition);
    _passengerTrainStatDefinition = nullptr;
    _vehicleLevel = currentLevel;
    _isAdvancedStat = isAdvancedStat;
}

void LocomotiveDetailStatBehaviour::SetAsAdvancedStat(
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> statDefinition, std::int32_t currentLevel,
    bool isAdvancedStat) {
    _passengerTrainStatDefinition = std::move(statDefinition);
    // The getters ask the locomotive definition first, so one left from an earlier use of the row
    // would hide the passenger train's.
    _locomotiveStatDefinition = nullptr;
    _vehicleLevel = currentLevel;
    _isAdvancedStat = isAdvancedStat;
}

// Sets the definitions without touching the vehicle level or the advanced flag. If both are given,
// the locomotive's wins in UpgradesBasic and UpgradesAdvanced.
void LocomotiveDetailStatBehaviour::SetStatDefinitions(
    std::shared_ptr<const ::Definitions::LocomotiveStatDefinition> locomotiveStatDefinition,
    std::shared_ptr<const ::Definitions::PassengerTrainStatDefinition> passengerTrainStatDefinition) {
    _locomotiveStatDefinition = std::move(locomotiveStatDefinition);
    _passengerTrainStatDefinition = std::move(passengerTrainStatDefinition);
}

std::int32_t LocomotiveDetailStatBehaviour::UpgradesBasic() const {
    if (_locomotiveStatDefinition != nullptr) return _locomotiveStatDefinition->UpgradesBasic;
    if (_passengerTrainStatDefinition != nullptr) return _passengerTrainStatDefinition->UpgradesBasic;
    return 0;
}

std::int32_t LocomotiveDetailStatBehaviour::UpgradesAdvanced() const {
    if (_locomotiveStatDefinition != nullptr) return _locomotiveStatDefinition->UpgradesAdvanced;
    if (_passengerTrainStatDefinition != nullptr) return _passengerTrainStatDefinition->UpgradesAdvanced;
    return 0;
}

// Levels count from 1, so 10 basic upgrades end at level 11. Without a stat row the result is -1.
std::int32_t LocomotiveDetailStatBehaviour::GetBasicStatMaxOutLevel() const {
    return HasStatRow() ? UpgradesBasic() + 1 : -1;
}

// The advanced range continues the same level count: 10 basic and 5 advanced upgrades end at level
// 16.
std::int32_t LocomotiveDetailStatBehaviour::GetAdvancedStatMaxOutLevel() const {
    return HasStatRow() ? UpgradesBasic() + UpgradesAdvanced() + 1 : -1;
}

// The vehicle level at which every stat has used up its basic upgrades, taking each stat to have
// as many as this one.
std::int32_t LocomotiveDetailStatBehaviour::GetAllBasicStatsMaxedOutLevel() const {
    return HasStatRow() ? UpgradesBasic() * Game::Model::Locomotive::LocomotiveUtils::NUMBER_OF_LOCOMOTIVE_STATS + 1
                        : -1;
}

void LocomotiveDetailStatBehaviour::SetStatText(bool withMaximum) {
    auto* stat = _statComponent.Get();
    if (stat == nullptr || !stat->Text) return;
    // The maximum stays outside the highlight tags, so only the label is set off by size and
    // colour.
    const std::string text = withMaximum && !_maxText.empty()
                                 ? "<highlight>" + _label + "</highlight> / " + _maxText
                                 : "<highlight>" + _label + "</highlight>";
    stat->Text->SetText(
        Quarrowe::CV2::Utils::StringExtensions::HighlightSizeAndColorInString(text, 36, Colors::Primary, true));
}

void LocomotiveDetailStatBehaviour::CheckForMaximum() {
    if (!_hasMaxValues) return;
    // Without an advanced range, reaching or passing the basic maximum is enough. With one, only
    // the advanced maximum counts, so a stat at its basic maximum is not yet maxed.
    _isMaxed = _advancedStatMaxOutLevel < 1 ? _currentValue >= _maxValueBasic
                                            : NearlyEqual(_currentValue, _maxValueAdvanced);
    if (!_isMaxed) return;
    SetStatText(false);
    ChangeState(MaxLevelState);
    if (_isAdvancedStat) ChangeType(AdvancedType);
}

void LocomotiveDetailStatBehaviour::SetInfoText() {
    if (auto* info = _infoText.Get()) {
        info->SetText(System::String::Format("{0} {1}", Support::Translate(Context(), "GUI213"),
                                             System::ToString(_currentValue + _upgradeValue)));
    }
}

void LocomotiveDetailStatBehaviour::SetupUpgradeInformation() {
    auto* bar = _progressBar.Get();
    // With 10 basic upgrades the advanced branch starts at level 11, where the basic range is used
    // up; below that, an advanced stat is handled like a basic one.
    const bool advancedBranch = _isAdvancedStat && _statLevel >= UpgradesBasic() + 1;
    if (!advancedBranch) {
        CheckForMaximum();
        if (bar != nullptr) bar->SetProgress(_statLevel, _basicStatMaxOutLevel);
        // CheckForMaximum has already set the final text and state; going on would overwrite them
        // with an upgrade offer.
        if (_isMaxed) return;
        ChangeType(DefaultType);
        SetInfoText();
        SetupCostItems();
        ChangeState(_canAfford ? CanUpgradeState : CanNotUpgradeState);
        return;
    }
    CheckForMaximum();
    if (bar != nullptr) {
        // At the turning point the bar shows the basic range as full. After that it restarts for
        // the advanced range: with limits 11 and 16, level 13 shows 2 of 5.
        if (_statLevel == _basicStatMaxOutLevel) {
            bar->SetProgress(1, 1);
        } else {
            bar->SetProgress(_statLevel - _basicStatMaxOutLevel, _advancedStatMaxOutLevel - _basicStatMaxOutLevel);
        }
    }
    if (_isMaxed) return;
    const std::int32_t neededLevel = UpgradesBasic() * Game::Model::Locomotive::LocomotiveUtils::NUMBER_OF_LOCOMOTIVE_STATS + 1;
    // Advanced upgrades wait until the vehicle level covers the basic upgrades of all stats. The
    // price is still shown, but the state stays CanNotTransform even if it could be paid.
    if (_vehicleLevel < neededLevel) {
        if (auto* text = _notEnoughLevelText.Get()) {
            text->SetText(System::String::Format(NotEnoughLevelText, neededLevel, _statName));
        }
        ChangeState(CanNotTransformState);
        ChangeType(DefaultType);
        SetupCostItems();
        return;
    }
    SetInfoText();
    SetupCostItems();
    if (_canAfford) {
        // The first advanced step is the transformation and keeps the default look; later steps
        // are ordinary upgrades in the advanced look.
        if (_statLevel == UpgradesBasic() + 1) {
            ChangeState(CanTransformState);
            ChangeType(DefaultType);
        } else {
            ChangeState(CanUpgradeState);
            ChangeType(AdvancedType);
        }
        if (auto* text = _advancedAvailableText.Get()) {
            const std::string format = Support::Translate(Context(), "GUI519");
            text->SetText(System::String::Format(format, _statName));
        }
    } else {
        ChangeState(CanNotUpgradeState);
        ChangeType(AdvancedType);
    }
}

void LocomotiveDetailStatBehaviour::SetupCostItems() {
    // The pool is built once, on first use, from the cost items that are set. If none are, it
    // stays null and the loop below still works out whether the price can be paid.
    if (_costItemsPool == nullptr) {
        std::vector<UXLibBasicComponent*> prepared;
        for (const auto& item : _costItems) {
            if (item) prepared.push_back(item.Get());
        }
        if (!prepared.empty()) {
            _costItemsPool = std::make_unique<Quarrowe::Common::UxLibrary::UXLibObjectPoolManager<UXLibBasicComponent>>(
                prepared);
        }
    }
    // Clears the previous price first, so repeated calls redraw the items instead of adding more.
    if (_costItemsPool != nullptr) _costItemsPool->DeactivateAll();
    // No price row: nothing to pay with, so nothing to buy.
    if (!_upgradePrice.has_value()) {
        _canAfford = false;
        return;
    }
    PresentationContext* context = Context();
    const PresentationServices* services = Support::Services(context);
    const Game::Model::IGameModelContext* models = services != nullptr ? services->GameModel : nullptr;
    for (const auto& item : *_upgradePrice) {
        // Each item is coloured by its own stock, but one short item makes the whole price
        // unaffordable. Without a game model nothing counts as held.
        const bool held = models != nullptr && Game::Model::GameModelExtensions::HasEnoughMaterials(*models, item);
        _canAfford = _canAfford && held;
        if (_costItemsPool == nullptr) continue;
        UXLibBasicComponent* component = _costItemsPool->Get();
        if (component->Text) {
            component->Text->SetText(Utils::NumberExtensions::ToCV3Format(item.Amount));
            component->Text->SetColor(held ? Colors::Primary : Colors::Warning);
        }
        if (component->Image && context != nullptr && context->HasAssets()) {
            ItemVisualData visuals;
            context->Assets().LoadSprite(component->Image.Get(), item, visuals);
        }
        if (component->Layout) component->Layout->Align();
    }
    if (auto* layout = _costItemsLayout.Get()) layout->Align();
}

// Checks the price again against current stock. The button must be set after SetupCostItems, which
// updates _canAfford; SetupUpgradeInformation then picks the state from the same flag.
void LocomotiveDetailStatBehaviour::RefreshUpgradeConditions() {
    SetupCostItems();
    if (auto* button = _upgradeButton.Get()) button->SetInteractable(_canAfford);
    SetupUpgradeInformation();
}

// Returns the pooled items that are switched on, which are those of the last price drawn; empty
// before the pool exists.
std::vector<UXLibBasicComponent*> LocomotiveDetailStatBehaviour::ShownCostItems() const {
    std::vector<UXLibBasicComponent*> shown;
    if (_costItemsPool == nullptr) return shown;
    for (const auto& item : _costItemsPool->PoolObjects()) {
        if (item && item->SceneObject()->ActiveSelf()) shown.push_back(item.Get());
    }
    return shown;
}

void LocomotiveDetailStatBehaviour::OnUpgradeClicked(bool interactable) {
    // _canAfford is tested as well because RefreshUpgradeConditions disables only the upgrade
    // button, while the transform button leads here too.
    if (!interactable || !_canAfford) return;
    // Copied: the callback sets this row up anew.
    const std::function<void()> callback = _upgradeStatCallback;
    if (callback) callback();
    const PresentationServices* services = Support::Services(Context());
    if (services != nullptr && services->GamePopups.PlayUISound) {
        services->GamePopups.PlayUISound(Game::Model::ValueObjects::UISoundEffects::ui_train_upgrade);
    }
}

// Empties the bar without animation. With the handlers gone, the row needs SetUpgradeInfo again
// before its buttons react.
void LocomotiveDetailStatBehaviour::OnDisable() {
    if (auto* bar = _progressBar.Get()) bar->SetProgressImmediately(0, 100);
    if (auto* button = _upgradeButton.Get()) button->SetOnClickAction({});
    if (auto* button = _transformButton.Get()) button->SetOnClickAction({});
}

void LocomotiveDetailStatBehaviour::ChangeState(const char* state) {
    if (auto* manager = _stateManager.Get()) manager->ChangeStateTo(state);
}

void LocomotiveDetailStatBehaviour::ChangeType(const char* type) {
    if (auto* manager = _typeStateManager.Get()) manager->ChangeStateTo(type);
}

} // namespace Game::Presentation::UI::Popups

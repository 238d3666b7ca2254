/*
 * Shows the warehouse contents as tabs of material tiles, with a capacity bar and an upgrade
 * button. Init loads the models, builds the tabs and fills the selected one, then subscribes to
 * events and starts a one-second refresh; OnClosed takes both down. A tab click or rebuild goes
 * through RefreshItems, which filters the material definitions with IsListed and creates one tile
 * for each match. Tiles are found again by material id, so a stock change updates a single tile
 * instead of the list. The current tab id outlives the tab buttons and lets a rebuild or reopening
 * return to the same tab.
 */
#include "Scripts/Game/Presentation/UI/Popups/Warehouse/WarehousePopupBehaviour.h"

#include <algorithm>

#include "Engine/Instantiate.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Quarrowe.Common.UxLibrary/Extensions/TransformExtensions.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/Definitions/EventDefinition.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/Trainyard/BuildingUpgradeInputs.h"
#include "Scripts/Game/Model/Trainyard/TrainYardBuildingIds.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/WarehouseSessionData.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/BuildingLevelDefinitions.h"
#include "System/Enum.h"
#include "System/String.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Quarrowe::Common::MakeHandler;
using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using ::Game::Presentation::Popups::WarehouseTabTypeEnum;
using WarehouseEvents = Game::Model::Warehouse::WarehouseEvents;
using EventModelEvents = Game::Model::Event::EventModelEvents;

// Ids of the three fixed tabs. Init turns the SelectedTab parameter into text by its enum name, so
// a name that matches no tab id falls back to the raw material tab.
const std::string RawMaterialTab = "RawMaterial";
const std::string ProductTab = "Product";
const std::string ConsumableTab = "Consumable";

bool HasTag(const ::Definitions::MaterialDefinition& material, std::string_view tag) {
    const auto& tags = material.Tags();
    return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

void SetActive(const Engine::Ref<Engine::UIRect>& rect, bool active) {
    if (auto* holder = rect.Get()) holder->SceneObject()->SetActive(active);
}

} // namespace

WarehousePopupBehaviour::WarehousePopupBehaviour(const WarehousePopupBehaviour& other)
    : Cloneable(other), _progressBar(other._progressBar), _uprgadeProgressHolder(other._uprgadeProgressHolder),
      _consumablesInfoHolder(other._consumablesInfoHolder), _upgradeButton(other._upgradeButton),
      _warehouseScrollRect(other._warehouseScrollRect), _warehouseItemTemplate(other._warehouseItemTemplate),
      _tabParent(other._tabParent), _tabButtonTemplate(other._tabButtonTemplate),
      _specificAnimations(other._specificAnimations) {}

void WarehousePopupBehaviour::RemapReferences(const Engine::ReferenceMap& map) {
    Base::RemapReferences(map);
    map(_progressBar);
    map(_uprgadeProgressHolder);
    map(_consumablesInfoHolder);
    map(_upgradeButton);
    map(_warehouseScrollRect);
    map(_warehouseItemTemplate);
    map(_tabParent);
    map(_tabButtonTemplate);
    map(_specificAnimations.GraphController);
}

// Creates the tab manager that InitializeTabButtons relies on, so this has to run before Init. The
// callback can capture this directly because the popup itself holds the manager.
void WarehousePopupBehaviour::Awake() {
    Base::Awake();
    _tabButtonsUIManager = std::make_unique<TabsManager>();
    _tabButtonsUIManager->OnClickTabAction = [this](const std::string& id, Quarrowe::Common::UxLibrary::UXLibTabButton& tab) {
        OnClickTabAction(id, tab);
    };
    _items.reserve(ItemsCapacity);
}

// Also runs when the popup is reopened, so each step has to tolerate earlier state: tabs are
// rebuilt, the bar handler is removed before it is added, and the last tab id is kept. Missing
// models end it early, before any event or timer is registered.
void WarehousePopupBehaviour::Init() {
    PresentationContext* context = Base::Context();
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    if (models == nullptr) return;
    _warehouseModel = models->GetReadOnly<Game::Model::Warehouse::IWarehouseModel>();
    _eraModel = models->GetReadOnly<Game::Model::Era::IEraModel>();
    if (auto* definitions = context->Services().Definitions) {
        const auto rows = definitions->Get<::Definitions::MaterialDefinition>();
        _allMaterialDefinitions.assign(rows->begin(), rows->end());
    }
    if (auto* storage = models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>())
        storage->SetTrainYardBuildingSeen(Game::Model::Trainyard::TrainYardBuildingIds::Warehouse);
    if (_warehouseModel == nullptr || _eraModel == nullptr) return;
    // An upgrade that is ready to be finished closes the popup before its tabs are built or events
    // subscribed; the finishing command is sent by ClaimUpgrade, not here.
    if (_warehouseModel->CanFinishUpgrade()) {
        this->CloseSelf();
        return;
    }
    std::string tab = std::string(System::Enum::ToString(Parameters().SelectedTab));
    // _currentTabId holds the tab last filled by RefreshItems. While it is still empty, the raw
    // material tab is used instead.
    if (Parameters().OpenLastTab) tab = _currentTabId;
    if (tab.empty()) {
        tab = RawMaterialTab;
        _currentTabId = tab;
    }
    if (auto* bar = _progressBar.Get()) {
        bar->OnChangeProgress -= System::Action<int, int>::Handler::Bind<&WarehousePopupBehaviour::OnChangeProgress>(this);
        bar->OnChangeProgress += System::Action<int, int>::Handler::Bind<&WarehousePopupBehaviour::OnChangeProgress>(this);
    }
    if (auto* button = _upgradeButton.Get()) {
        button->SetOnClickAction([self = Engine::Ref<WarehousePopupBehaviour>(this)](bool isEnabled) {
            if (auto* popup = self.Get()) popup->OnUpgradeButtonClicked(isEnabled);
        });
        button->SetInteractable(_warehouseModel->HasAnotherLevel());
    }
    InitializeTabButtons(tab);
    RefreshProgressBar(true);
    RefreshUpgradeButton();
    // Taken off first: a reopen after a covering popup runs Init again.
    UnregisterEvents();
    RegisterEvents();
    // The remaining upgrade time counts down, so the button state is refreshed each second.
    // OnClosed must unschedule with the same binding.
    ScheduleEachSecond(Update::Bind<&WarehousePopupBehaviour::RefreshUpgradeButton>(this));
}

void WarehousePopupBehaviour::RegisterEvents() {
    RegisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&WarehousePopupBehaviour::OnMaterialChanged>(this));
    RegisterEvent<WarehouseEvents::WarehouseUpgradedEvent>(MakeHandler<&WarehousePopupBehaviour::OnWarehouseUpgraded>(this));
    RegisterEvent<EventModelEvents::EventChangedEvent>(MakeHandler<&WarehousePopupBehaviour::OnEventChanged>(this));
}

void WarehousePopupBehaviour::UnregisterEvents() {
    UnregisterEvent<WarehouseEvents::MaterialChangedEvent>(MakeHandler<&WarehousePopupBehaviour::OnMaterialChanged>(this));
    UnregisterEvent<WarehouseEvents::WarehouseUpgradedEvent>(MakeHandler<&WarehousePopupBehaviour::OnWarehouseUpgraded>(this));
    UnregisterEvent<EventModelEvents::EventChangedEvent>(MakeHandler<&WarehousePopupBehaviour::OnEventChanged>(this));
}

// Undoes Init: bar handler, button listeners, events and timer. Each is tied to this popup and
// would otherwise keep calling into it after closing.
void WarehousePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (auto* bar = _progressBar.Get())
        bar->OnChangeProgress -= System::Action<int, int>::Handler::Bind<&WarehousePopupBehaviour::OnChangeProgress>(this);
    if (auto* button = _upgradeButton.Get()) button->RemoveAllListeners();
    UnregisterEvents();
    Unschedule(Update::Bind<&WarehousePopupBehaviour::RefreshUpgradeButton>(this));
}

void WarehousePopupBehaviour::Refresh() {
    RefreshProgressBar(true);
    RefreshUpgradeButton();
}

// Adds nothing when the template or its parent is unset. The id is recorded in _tabIds only for a
// tab that exists, which is what the selection check in InitializeTabButtons relies on.
void WarehousePopupBehaviour::AddTab(const std::string& id, const std::string& sprite, const std::string& text) {
    if (!_tabButtonTemplate || !_tabParent) return;
    auto* tab = Engine::Instantiate(_tabButtonTemplate, _tabParent);
    tab->SceneObject()->SetActive(true);
    PresentationContext* context = Base::Context();
    if (tab->Image && context != nullptr && context->HasAssets()) context->Assets().LoadSprite(tab->Image.Get(), sprite, false);
    if (auto* label = tab->Text.Get()) label->SetText(text);
    _tabButtonsUIManager->RegisterTabButton(id, *tab);
    _tabIds.push_back(id);
}

// Clears the manager before destroying the buttons, so it does not keep tabs that are gone, then
// rebuilds the fixed tabs followed by the event tabs. Selecting the tab and filling its tiles
// comes last, once the ids are known.
void WarehousePopupBehaviour::InitializeTabButtons(const std::string& selectedTabId) {
    _tabButtonsUIManager->CleanUp();
    _tabIds.clear();
    if (auto* parent = _tabParent.Get()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*parent);
    PresentationContext* context = Base::Context();
    // Without localization the key itself becomes the label, e.g. GUI135.
    const auto translate = [context](std::string_view key) {
        return context != nullptr && context->HasLocalization() ? context->Localization().Translate(key) : std::string(key);
    };
    AddTab(RawMaterialTab, "ui_raw_materials_icon", translate("GUI135"));
    AddTab(ProductTab, "ui_products_icon", translate("GUI133"));
    AddTab(ConsumableTab, "ui_consumables_mix_icon", translate("GUI134"));
    const auto* models = context != nullptr ? context->Services().GameModel : nullptr;
    auto* definitions = context != nullptr ? context->Services().Definitions : nullptr;
    const auto* events = models != nullptr ? models->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
    if (events != nullptr && definitions != nullptr) {
        for (const auto& data : events->GetVisibleEvents()) {
            // Only events the player has joined and that have a definition id get a tab.
            if (!data.JoinedAt.has_value() || !data.EventDefinitionId.HasValue()) continue;
            std::string sprite;
            if (definitions->Has<::Definitions::EventDefinition>(data.EventDefinitionId.Id()))
                sprite = definitions->Get<::Definitions::EventDefinition>(data.EventDefinitionId.Id())->PreviewSpriteId();
            std::string name;
            if (definitions->Has<::Definitions::EventRunDefinition>(data.EventRunDefinitionId.Id()))
                name = translate(definitions->Get<::Definitions::EventRunDefinition>(data.EventRunDefinitionId.Id())->NameLocaKey);
            // The event definition id doubles as the tab id, and IsListed later matches it against
            // each material's event id.
            AddTab(data.EventDefinitionId.Id(), sprite, name);
        }
    }
    // The requested tab may no longer exist, for instance once its event is not visible any more;
    // the raw material tab then takes its place.
    const bool known = std::find(_tabIds.begin(), _tabIds.end(), selectedTabId) != _tabIds.end();
    const std::string selected = known ? selectedTabId : RawMaterialTab;
    _tabButtonsUIManager->SetTab(selected);
    RefreshItems(selected, true);
}

void WarehousePopupBehaviour::OnClickTabAction(const std::string& tabId, Quarrowe::Common::UxLibrary::UXLibTabButton&) {
    RefreshItems(tabId, false);
}

// Each rule can only reject, and a material passing all of them is listed. On the product tab, a
// resource tagged "product" from an unlocked era shows even at amount 0, while on the consumable
// tab an amount of 0 hides the material. Both models must be set, which RefreshItems checks before
// calling.
bool WarehousePopupBehaviour::IsListed(const ::Definitions::MaterialDefinition& material, const std::string& tabId) const {
    using ::Definitions::MaterialTypeEnum;
    const MaterialTypeEnum type = material.MaterialType();
    if (!_eraModel->IsEraUnlocked(material.EraId())) return false;
    if (tabId == ConsumableTab && type != MaterialTypeEnum::consumable) return false;
    if (tabId == ProductTab && !(type == MaterialTypeEnum::resource && HasTag(material, "product"))) return false;
    if (tabId == RawMaterialTab && !(type == MaterialTypeEnum::resource && HasTag(material, "raw_material"))) return false;
    if (type == MaterialTypeEnum::consumable && _warehouseModel->GetAmount(material.Id()) == 0) return false;
    // Any id other than the three fixed ones is treated as an event tab and lists only resources
    // whose event id equals it.
    const bool isEventTab = tabId != ConsumableTab && tabId != ProductTab && tabId != RawMaterialTab;
    if (isEventTab && !(type == MaterialTypeEnum::resource && material.EventId().HasValue() && material.EventId().Id() == tabId))
        return false;
    return true;
}

// The id is stored first, so it is right even when missing models end the method without tiles.
// With isInit the matching holder is shown at once; a tab click may play an animation instead.
void WarehousePopupBehaviour::RefreshItems(const std::string& tabId, bool isInit) {
    _currentTabId = tabId;
    if (tabId == ConsumableTab) {
        ActivateConsumablesInfoHolder(isInit);
    } else {
        ActivateUpgradeProgressHolder(isInit);
    }
    if (auto* scroll = _warehouseScrollRect.Get()) {
        if (auto* content = scroll->Content()) Quarrowe::Common::UxLibrary::TransformExtensions::DestroyChildObjects(*content);
        scroll->SetVerticalNormalizedPosition(1.0F);
    }
    _items.clear();
    _tiles.clear();
    if (_warehouseModel == nullptr || _eraModel == nullptr) return;
    for (const auto& material : _allMaterialDefinitions) {
        if (material == nullptr || !IsListed(*material, tabId)) continue;
        AddMaterialItem(Game::Model::MaterialData(material, _warehouseModel->GetAmount(material->Id())));
    }
}

// Keeps the tile twice: _items finds it by material id for stock updates, _tiles holds the tiles
// in the order they were added.
void WarehousePopupBehaviour::AddMaterialItem(const Game::Model::MaterialData& materialData) {
    auto* scroll = _warehouseScrollRect.Get();
    if (scroll == nullptr || scroll->Content() == nullptr || !_warehouseItemTemplate) return;
    auto* tile = Engine::Instantiate(_warehouseItemTemplate, Engine::Ref<Engine::Transform>(scroll->Content()));
    tile->SceneObject()->SetActive(true);
    tile->Init(materialData);
    _items[materialData.MaterialId.Id()] = tile;
    _tiles.emplace_back(tile);
}

// Null when the material has no tile on the current tab, e.g. when it is listed only on another
// one.
WarehouseItemBehaviour* WarehousePopupBehaviour::Tile(const Game::Model::Identifiers::MaterialId& materialId) const {
    const auto found = _items.find(materialId.Id());
    return found != _items.end() ? found->second.Get() : nullptr;
}

// Hides the other holder directly, then shows this one: at once on init, else through the
// animation event, which is skipped when the holder is already active so it does not replay.
// ActivateUpgradeProgressHolder is the mirror image.
void WarehousePopupBehaviour::ActivateConsumablesInfoHolder(bool isInit) {
    SetActive(_uprgadeProgressHolder, false);
    if (isInit) {
        SetActive(_consumablesInfoHolder, true);
        return;
    }
    const bool shown = _consumablesInfoHolder && _consumablesInfoHolder->SceneObject()->ActiveSelf();
    if (!shown) _specificAnimations.Play(ShowConsumablesInfoTextEvent);
}

void WarehousePopupBehaviour::ActivateUpgradeProgressHolder(bool isInit) {
    SetActive(_consumablesInfoHolder, false);
    if (isInit) {
        SetActive(_uprgadeProgressHolder, true);
        return;
    }
    const bool shown = _uprgadeProgressHolder && _uprgadeProgressHolder->SceneObject()->ActiveSelf();
    if (!shown) _specificAnimations.Play(ShowUpgradeEvent);
}

// Shows occupancy against capacity, e.g. 80 of 100. The full-state look needs sub components on
// the bar and is skipped without them. Callers pass false for stock changes, where the bar jumps,
// and true when opening or after an upgrade, where it animates.
void WarehousePopupBehaviour::RefreshProgressBar(bool isProgressAnimation) {
    auto* bar = _progressBar.Get();
    if (bar == nullptr || _warehouseModel == nullptr) return;
    const int current = _warehouseModel->Occupancy();
    const int max = _warehouseModel->Capacity();
    if (!bar->SubComponents.empty())
        Quarrowe::Common::UxLibrary::UXLibProgressBarExtensions::SetFullStateOrRestore(*bar, current, max, true, 0);
    if (isProgressAnimation) {
        bar->SetProgress(current, max, true);
    } else {
        bar->SetProgressImmediately(current, max, true);
    }
}

// Ignores the reported values and asks the model again, so the full state follows actual occupancy
// rather than a step of the animation.
void WarehousePopupBehaviour::OnChangeProgress(int, int) {
    auto* bar = _progressBar.Get();
    if (bar == nullptr || _warehouseModel == nullptr || bar->SubComponents.empty()) return;
    Quarrowe::Common::UxLibrary::UXLibProgressBarExtensions::SetFullStateOrRestore(
        *bar, _warehouseModel->Occupancy(), _warehouseModel->Capacity(), true, 0);
}

// Remaining time is finish time minus server time: finishing at 100 with the server at 70 leaves
// 30. Server time is read on each call, so the countdown moves only as often as this runs.
void WarehousePopupBehaviour::RefreshUpgradeButton() {
    auto* button = _upgradeButton.Get();
    PresentationContext* context = Base::Context();
    if (button == nullptr || _warehouseModel == nullptr || context == nullptr) return;
    button->ShowUpgradeState({_warehouseModel->IsUpgrading(), _warehouseModel->UpgradeFinishedAt() - context->Services().ServerNow(), _warehouseModel->CanFinishUpgrade(),
                              _warehouseModel->HasAnotherLevel(), _warehouseModel->Level()});
}

void WarehousePopupBehaviour::OnUpgradeButtonClicked(bool isEnabled) {
    if (!isEnabled) return;
    PresentationContext* context = Base::Context();
    if (auto* popups = context != nullptr ? context->Services().NewPopups : nullptr)
        popups->Open(::Game::Presentation::Popups::WarehouseUpgradePopupParameters{}, Quarrowe::Common::Popups::PopupOptions::HideCoveredInstantly);
}

void WarehousePopupBehaviour::ClaimUpgrade() {
    PresentationContext* context = Base::Context();
    if (auto* commands = context != nullptr ? context->Services().CommandProcessor : nullptr)
        commands->Process(Game::Model::Trainyard::WarehouseFinishUpgradeInput{});
    this->CloseSelf();
}

// Writes the event's new total to the one tile and moves the bar without animation; the list
// itself is not rebuilt.
void WarehousePopupBehaviour::OnMaterialChanged(const WarehouseEvents::MaterialChangedEvent& evt) {
    RefreshProgressBar(false);
    if (auto* tile = Tile(evt.MaterialId)) tile->SetAmount(evt.TotalAmount);
}

// An upgrade can reach the last level, so whether the button stays interactable is asked again.
void WarehousePopupBehaviour::OnWarehouseUpgraded(const WarehouseEvents::WarehouseUpgradedEvent&) {
    RefreshProgressBar(true);
    RefreshUpgradeButton();
    if (auto* button = _upgradeButton.Get(); button != nullptr && _warehouseModel != nullptr)
        button->SetInteractable(_warehouseModel->HasAnotherLevel());
}

// Rebuilds only while an event tab is open. If that event's tab is gone, the selection falls back
// to raw materials.
void WarehousePopupBehaviour::OnEventChanged(const EventModelEvents::EventChangedEvent&) {
    if (_currentTabId == RawMaterialTab || _currentTabId == ProductTab || _currentTabId == ConsumableTab) return;
    InitializeTabButtons(_currentTabId);
}

} // namespace Game::Presentation::UI::Popups

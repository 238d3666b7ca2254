/*
 * Drives the upgrade screen of one factory from the model and the definitions. Init subscribes to
 * event changes and calls SetupPopupData, which resolves the current and next level, fills each
 * section and starts the periodic refresh. Refresh then rereads the factory so that the button
 * state and the finish time follow the model. The resolved definitions, factory data and event run
 * are kept in members that the section methods and the overrides read, so SetupPopupData has to
 * come before them. Setup may also end early, by closing the popup or by handing over to the
 * finished factory.
 */
#include "Scripts/Game/Presentation/UI/Popups/FactoryUpgrade/FactoryUpgradePopupBehaviour.h"

#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Definitions/GameDefinitions.h"
#include "Scripts/Definitions/MaterialDefinition.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Event/IEventModel.h"
#include "Scripts/Game/Model/Factory/FactoryCommands.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/IGameModelContext.h"
#include "Scripts/Game/Model/ValueObjects/Material.h"
#include "Scripts/Game/Model/Warehouse/IWarehouseModel.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Utils/NumberExtensions.h"

namespace Game::Presentation::UI::Popups {

namespace {

using Update = Quarrowe::Common::UpdateScheduler::ScheduledUpdate;
using Game::Model::ValueObjects::UISoundEffects;
using Quarrowe::Common::MakeHandler;
using EventChanged = Game::Model::Event::EventModelEvents::EventChangedEvent;
namespace Actions = UI::Popup::PopupActions;
using ::Utils::NumberExtensions;

void SetShown(const Engine::Ref<Engine::UIRect>& rect, bool shown) {
    if (auto* holder = rect.Get()) holder->SceneObject()->SetActive(shown);
}

} // namespace

void FactoryUpgradePopupBehaviour::Init() {
    BindUpgradeButtons();
    // The flag keeps the handler registered once even if Init runs again, and tells OnClosed
    // whether there is anything to unregister. It is set before SetupPopupData because that call
    // may already close the popup.
    if (!_subscribed) {
        _subscribed = true;
        RegisterEvent<EventChanged>(MakeHandler<&FactoryUpgradePopupBehaviour::OnEventChanged>(this));
    }
    SetupPopupData();
}

// Runs at Init and again whenever the factory's own event changes, so each step must be
// repeatable: the section methods hide their holder before deciding whether to show it. Without
// definitions, model, factory data or factory definition it returns before touching the screen.
void FactoryUpgradePopupBehaviour::SetupPopupData() {
    PresentationContext* context = Base::Context();
    if (context == nullptr) return;
    const auto& services = context->Services();
    auto* definitions = services.Definitions;
    _factoryModel = services.FactoryModel;
    if (definitions == nullptr || _factoryModel == nullptr) return;
    const auto& factoryId = Parameters().FactoryId;
    _factoryData = _factoryModel->GetFactory(factoryId);
    if (!_factoryData || !definitions->Has<::Definitions::FactoryDefinition>(factoryId.Id())) return;
    _factoryDefinition = definitions->Get<::Definitions::FactoryDefinition>(factoryId.Id());
    _levelDefinition = definitions->Has<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())
                           ? definitions->Get<::Definitions::FactoryLevelDefinition>(_factoryData->LevelDefinitionId.Id())
                           : nullptr;
    // The next level is looked up by number: at level 4 the definition for level 5 is sought. A
    // null result means there is nothing to upgrade to, and the later code tests for that.
    _nextLevelDefinition = _levelDefinition != nullptr
                               ? ::Definitions::FactoryDefinitionExtension::GetFactoryLevelDefinition(
                                     *definitions, factoryId, _levelDefinition->Level + 1)
                               : nullptr;
    const auto* models = services.GameModel;
    if (auto* storage = models != nullptr ? models->GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>()
                                          : nullptr)
        storage->SetFactoryBuildingUpgradeSeen(factoryId, _factoryData->LevelDefinitionId);
    if (auto* name = _buildingName.Get()) name->SetText(Actions::Translate(context, _factoryDefinition->NameLocaKey));
    const std::int32_t level = _levelDefinition != nullptr ? _levelDefinition->Level : 0;
    // Without a next level the target repeats the current one, so a factory at level 7 shows 7 and
    // 7. An unknown current level counts as 0.
    const std::int32_t nextLevel = _nextLevelDefinition != nullptr ? _nextLevelDefinition->Level : level;
    SetFromTo(_levelFromTo.Get(), NumberExtensions::ToCV3Format(level), NumberExtensions::ToCV3Format(nextLevel));

    const auto* events = models != nullptr ? models->GetReadOnly<Game::Model::Event::IEventModel>() : nullptr;
    _eventRun = events != nullptr ? events->GetEventRunByFactory(factoryId) : nullptr;
    if (_eventRun != nullptr) {
        if (auto* hud = context->HUDManager(); hud != nullptr && _nextLevelDefinition != nullptr) {
            std::vector<Game::Model::Identifiers::MaterialId> currencies;
            // Only the event currencies that the upgrade price names go to the HUD panel. If the
            // event has currencies A and B and the price asks for B and wood, the list holds B
            // alone. The inner break adds a currency once even if the price repeats it, and a null
            // price leaves the list empty.
            const auto& price = _nextLevelDefinition->UpgradePrice().Items();
            for (const auto& material : ::Definitions::MaterialDefinitionExtension::GetMaterialDefinitionsByEventId(
                     *definitions, _eventRun->EventId(), ::Definitions::MaterialTypeEnum::currency)) {
                if (price == nullptr) break;
                for (const auto& item : *price) {
                    if (item.Value == material->IdRaw) {
                        currencies.push_back(material->Id());
                        break;
                    }
                }
            }
            hud->SetUniversalPanel(currencies);
        }
        // An event that is neither active nor in its expiration phase ends the setup here, before
        // any section is filled or a refresh is scheduled.
        if (!events->IsEventActiveOrInExpiration(_eventRun->EventId())) {
            this->CloseSelf();
            return;
        }
    }
    // An upgrade that is ready to finish skips the level comparison altogether and goes back to
    // the factory.
    if (_factoryModel->CanFactoryFinishUpgrade(factoryId)) {
        FinishUpgrade();
        return;
    }
    SetupUpgradeItemsHolder();
    SetupNewProductsHolder();
    if (_nextLevelDefinition != nullptr) SetupRequirements();
    SetupWorkersProgressBar();
    SetupPremiumUpgradeButton();
    // Alignment comes after the sections have been shown or hidden, since those calls change which
    // children take up room.
    if (auto* layout = _mainContentLayout.Get()) layout->Align();
    if (auto* layout = _contentHolderLayout.Get()) layout->Align();
    ScheduleRefresh(FirstRefresh::AtOnce);
}

void FactoryUpgradePopupBehaviour::SetupUpgradeItemsHolder() {
    // Hidden first, so that both early returns below leave the block hidden, also when an earlier
    // setup had shown it.
    SetShown(_batchChangeInfo, false);
    if (_nextLevelDefinition == nullptr) return;
    const auto& amounts = _nextLevelDefinition->Diff().Amounts;
    if (amounts.empty()) return;
    SetShown(_batchChangeInfo, true);
    // The tiles are a fixed pool. With four tiles and two amounts, tiles 0 and 1 are filled and 2
    // and 3 are switched off; amounts beyond the pool's size are not shown.
    for (std::size_t i = 0; i < _upgradeItems.size(); ++i) {
        auto* item = _upgradeItems[i].Get();
        if (item == nullptr) continue;
        item->SceneObject()->SetActive(i < amounts.size());
        if (i < amounts.size()) item->Init(_nextLevelDefinition->FactoryId(), amounts[i]);
    }
    if (auto* layout = _batchChangeLayout.Get()) layout->Align();
}

void FactoryUpgradePopupBehaviour::SetupNewProductsHolder() {
    SetShown(_newProductHolder, false);
    PresentationContext* context = Base::Context();
    if (_nextLevelDefinition == nullptr || context == nullptr) return;
    const auto& products = _nextLevelDefinition->Diff().Products;
    if (products.empty()) return;
    SetShown(_newProductHolder, true);
    auto* definitions = context->Services().Definitions;
    // Same pooling as for the batch tiles: element i shows product i, and surplus elements are
    // switched off. A product without a material definition is passed over before its sprite and
    // name are set.
    for (std::size_t i = 0; i < _newProducts.size(); ++i) {
        auto* element = _newProducts[i].Get();
        if (element == nullptr) continue;
        element->SceneObject()->SetActive(i < products.size());
        if (i >= products.size() || definitions == nullptr ||
            !definitions->Has<::Definitions::MaterialDefinition>(products[i].DefinitionId.Id()))
            continue;
        const auto material = definitions->Get<::Definitions::MaterialDefinition>(products[i].DefinitionId.Id());
        if (element->Image && context->HasAssets())
            context->Assets().LoadSprite(element->Image.Get(), material->PreviewSpriteId(), false);
        if (auto* text = element->Text.Get()) text->SetText(Actions::Translate(context, material->NameLocaKey));
    }
    if (auto* layout = _newProductsLayout.Get()) layout->Align();
}

void FactoryUpgradePopupBehaviour::SetupWorkersProgressBar() {
    PresentationContext* context = Base::Context();
    // The two branches differ in type, so the conditional yields a temporary optional. Binding it
    // to a const reference keeps it alive to the end of the method.
    const auto& workers = _nextLevelDefinition != nullptr ? _nextLevelDefinition->Diff().Workers : std::nullopt;
    SetShown(_workersCapacityHolder, workers.has_value());
    if (!workers) return;
    SetFromTo(_workersCapacityFromTo.Get(), std::to_string(workers->From),
              std::to_string(workers->To) + " " + Actions::Translate(context, "GUI046"));
}

void FactoryUpgradePopupBehaviour::Refresh() {
    PresentationContext* context = Base::Context();
    if (_factoryModel == nullptr || context == nullptr) return;
    // IsUpgrading and UpgradeFinishedAt read this stored copy, not the model, so it has to be
    // renewed before anything that depends on them.
    _factoryData = _factoryModel->GetFactory(Parameters().FactoryId);
    if (!_factoryData) return;
    SetupPremiumUpgradeButton();
    if (_nextLevelDefinition != nullptr) {
        const System::DateTime finishAt = _factoryData->UpgradeFinishedAt;
        // A default DateTime stands for no upgrade time. Without the first comparison the server
        // time would be past that default and the popup would close on its first refresh.
        if (finishAt > System::DateTime() && context->Services().ServerNow() >= finishAt) {
            OnUpgradeTimeReached();
            return;
        }
        if (auto* button = _upgradeButton.Get()) button->SetInteractable(CanUpgrade());
    }
    SetPopupState();
}

// The comparison is strict while Refresh uses at-or-after, so the two meet without overlap: with a
// finish time of 12:00:00 the upgrade counts as running at 11:59:59 and as over at 12:00:00.
bool FactoryUpgradePopupBehaviour::IsUpgrading() const {
    PresentationContext* context = Base::Context();
    return _factoryData && context != nullptr && _factoryData->UpgradeFinishedAt > context->Services().ServerNow();
}

System::DateTime FactoryUpgradePopupBehaviour::UpgradeFinishedAt() const {
    return _factoryData ? _factoryData->UpgradeFinishedAt : System::DateTime();
}

bool FactoryUpgradePopupBehaviour::CanUpgrade() const {
    PresentationContext* context = Base::Context();
    if (_nextLevelDefinition == nullptr || context == nullptr) return false;
    const auto& services = context->Services();
    const auto* era = services.GameModel != nullptr ? services.GameModel->GetReadOnly<Game::Model::Era::IEraModel>() : nullptr;
    const auto& price = _nextLevelDefinition->UpgradePrice().Items();
    // A null item list means there is no price to pay and passes. A missing warehouse model fails
    // even then, as does a missing era model in the return below.
    const bool held = services.WarehouseModel != nullptr &&
                      (price == nullptr || services.WarehouseModel->HasEnough(*price));
    return held && era != nullptr && era->VisitedEraYear(_nextLevelDefinition->RequiredEraYear());
}

void FactoryUpgradePopupBehaviour::SendUpgrade() {
    Actions::Process(Base::Context(), Game::Model::Factory::FactoryUpgradeInput{Parameters().FactoryId});
}

void FactoryUpgradePopupBehaviour::SendUpgradeForGems() {
    Actions::Process(Base::Context(), Game::Model::Factory::FactoryUpgradeForGemsInput{Parameters().FactoryId});
}

void FactoryUpgradePopupBehaviour::SendSpeedUp() {
    Actions::Process(Base::Context(), Game::Model::Factory::FactorySpeedUpUpgradeInput{Parameters().FactoryId});
}

// CloseAll goes first so that it cannot also close what the zone manager opens for the factory
// afterwards.
void FactoryUpgradePopupBehaviour::FinishUpgrade() {
    PresentationContext* context = Base::Context();
    Actions::CloseAll();
    if (auto* zone = context != nullptr ? context->Services().IndustrialZoneManager : nullptr)
        zone->OpenFactoryWithId(Parameters().FactoryId);
}

void FactoryUpgradePopupBehaviour::OnEventChanged(const EventChanged& evt) {
    // Changes of other events are ignored, as are all changes while the factory belongs to no
    // event run. A match repeats the whole setup, which closes the popup if the event has ended.
    if (_eventRun != nullptr && evt.EventId == _eventRun->EventId()) SetupPopupData();
}

void FactoryUpgradePopupBehaviour::OnClosed() {
    Base::OnClosed();
    if (_subscribed) {
        _subscribed = false;
        // The handler is built from the same method and object as in Init, so that it identifies
        // the registration to remove.
        UnregisterEvent<EventChanged>(MakeHandler<&FactoryUpgradePopupBehaviour::OnEventChanged>(this));
    }
}

} // namespace Game::Presentation::UI::Popups

/*
 * Builds the presentation layer around the game model and takes it down again. Init creates the
 * managers listed in the registry and subscribes to the model's initialised event; that event
 * leads to LateInit, which fills the shared services record and then walks the managers through
 * Init and PostInit. The managers sit in one list in creation order, and the three walks over it
 * follow that order. Small accessors look a manager up by type at each call and may give null.
 * Dispose ends the managers first, and only then withdraws the global context pointers and lets go
 * of the model.
 */
#include "Scripts/Game/Presentation/WorldCamera/MouseDragDetector.h"
#include "Scripts/Game/Presentation/PresentationContext.h"

#include <memory>
#include <unordered_map>

#include "Scripts/Game/Presentation/City/CV3GridVisualizer.h"

#include <exception>
#include <string>

#include "Engine/Localization/LocalizationSettings.h"
#include "Quarrowe.Common.Localization/EngineLocalization.h"
#include "Quarrowe.Common.Localization/ILocalization.h"
#include "Quarrowe.Common.Localization/LocalizationConfig.h"
#include "Quarrowe.Common.Localization/LocalizationUtils.h"
#include "Quarrowe.Common.Logger/Log.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Scripts/Game/Model/LocomotiveDepot/LocomotiveDepotModel.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Model/ClientStorage/IClientStorageDataModel.h"
#include "Scripts/Game/Model/Era/IEraModel.h"
#include "Scripts/Game/Model/Job/JobModel.h"
#include "Scripts/Game/Model/Locomotive/LocomotiveModel.h"
#include "Scripts/Game/Model/PassengerAutomation/IPassengerAutomationDepotModel.h"
#include "Scripts/Game/Model/Player/IPlayerModel.h"
#include "Scripts/Game/Model/SpecialOffer/ISpecialOfferModel.h"
#include "Scripts/Game/Model/Factory/IFactoryModel.h"
#include "Scripts/Game/Model/TrainRoute/TrainRouteModel.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobModel.h"
#include "Scripts/Game/Model/PassengerTrain/IPassengerTrainModel.h"
#include "Scripts/Game/Model/WagonDepot/WagonDepotModel.h"
#include "Scripts/Game/Model/SupplyDepot/SupplyDepotModel.h"
#include "Scripts/Game/Model/PassengerStation/PassengerStationModel.h"
#include "Scripts/Game/Model/CargoCrane/CargoCraneModel.h"
#include "Scripts/Game/Model/CargoCrane/ICargoCraneModel.h"
#include "Scripts/Game/Model/PassengerStation/IPassengerStationModel.h"
#include "Scripts/Game/Model/TrainCargo/TrainCargoModel.h"
#include "Scripts/Game/Model/FuelStation/FuelStationModel.h"
#include "Scripts/CV2Application/Networking/MainContext.h"
#include "Quarrowe.Common.Popups/IPopupManager.h"
#include "Scripts/Game/Model/RateBox/RateBoxModel.h"
#include "Scripts/Game/Presentation/UI/Popups/RateBox/RateBoxPopupParameters.h"
#include "Scripts/Game/Presentation/TrainCardOperations.h"
#include "Scripts/Game/Presentation/Managers/ActionQueue.h"
#include "Scripts/Game/Presentation/Managers/AssetManager.h"
#include "Scripts/Game/Presentation/Managers/AutoPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Fonts/FontManager.h"
#include "Scripts/Game/Presentation/Managers/ForcedPopupManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/GrayscaleManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/PostProcessingManager.h"
#include "Scripts/Game/Presentation/Managers/Grayscale/SharedMaterialManager.h"
#include "Scripts/Game/Presentation/Managers/InitManager.h"
#include "Scripts/Game/Presentation/Managers/Logo/LogoManager.h"
#include "Scripts/Game/Presentation/Managers/LowMemory/LowMemoryManager.h"
#include "Scripts/Game/Presentation/Managers/GameNotifications/GameNotificationsManager.h"
#include "Scripts/Game/Presentation/Managers/HUDManager.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/MaterialSpriteManager.h"
#include "Scripts/Game/Presentation/Managers/MusicManager.h"
#include "Scripts/Game/Presentation/Managers/NotificationManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentConfirmationManager.h"
#include "Scripts/Game/Presentation/Managers/PreferencesManager.h"
#include "Scripts/Game/Presentation/Managers/RenderTexture/RenderTextureManager.h"
#include "Scripts/Game/Presentation/Managers/Behaviours/ScreenManagerBehaviour.h"
#include "Scripts/Game/Presentation/Screens/UIScreenBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/Managers/ScreenManager.h"
#include "Scripts/Game/Presentation/Managers/SettingsManager.h"
#include "Scripts/Game/Presentation/Managers/SoundManager.h"
#include "Scripts/Game/Other/AutomaticGameReloaderManager.h"
#include "Scripts/Game/Presentation/Managers/Gestures/InputGestureManager.h"
#include "Scripts/Game/Presentation/Managers/InputManager.h"
#include "Scripts/Game/Presentation/Managers/SplinesManager.h"
#include "Scripts/Game/Presentation/Managers/CameraManager.h"
#include "Scripts/Game/Presentation/Managers/CollectManager.h"
#include "Scripts/Game/Presentation/Managers/CrateManager.h"
#include "Scripts/Game/Presentation/Managers/ItemAnimator/ItemAnimatorManager.h"
#include "Scripts/Game/Presentation/Managers/ScreenNavigatorManager.h"
#include "Scripts/Game/Presentation/Managers/PaymentsManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/Popups/ShopPopupParameters.h"
#include "Scripts/Game/Presentation/Managers/ItemPresenter.h"
#include "Scripts/Game/Presentation/Managers/PlayerPresenter.h"
#include "Scripts/Game/Presentation/Managers/CarManager.h"
#include "Scripts/Game/Presentation/Managers/PathFindingManager.h"
#include "Scripts/Game/Presentation/Managers/PathRegulationManager.h"
#include "Scripts/Game/Presentation/Managers/AdManagers/AdManager.h"
#include "Scripts/Game/Presentation/Managers/TrackingAuthorizationManager.h"
#include "Scripts/Game/Presentation/Managers/VisualFeedbackManager.h"
#include "Scripts/Game/Presentation/Managers/PassengerTrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainBuilderManager.h"
#include "Scripts/Game/Presentation/Managers/TrainyardManager.h"
#include "Scripts/Game/Presentation/Managers/PoolManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/IndustrialZoneManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/MapManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/RegionManager.h"
#include "Scripts/Game/Presentation/Managers/TestTrackManager.h"
#include "Scripts/Game/Presentation/Managers/TooltipManager.h"
#include "Scripts/Game/Presentation/Managers/Vfx/VfxManager.h"
#include "Scripts/Game/Presentation/PresentationContextNonComponent.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialManager.h"
#include "Quarrowe.Common.Popups/Popup.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupMetadataHandler.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"

namespace Game::Presentation {

namespace {
// The market's default tabs for the openers that take them from the services record; one per
// context, read from its definitions at each call.
class ContextShopCategories final : public Managers::IShopCategories {
public:
    // Holds the context by reference, so an entry may not outlive its context; the context's
    // destructor erases it from the map below.
    explicit ContextShopCategories(const PresentationContext& context) : _context(context) {}
    std::vector<Popups::ShopCategoryItem> GetDefaultCategories() const override {
        return Popups::ShopCategoryItem::GetDefaultCategories(_context);
    }

private:
    const PresentationContext& _context;
};

// One map for the whole process, keyed by the context's address. An entry left behind would hold a
// reference to a destroyed context, and a new context created at the same address would find it.
// There is no lock here, so callers have to stay on one thread.
std::unordered_map<const PresentationContext*, std::unique_ptr<ContextShopCategories>>& ShopCategoriesOfContexts() {
    static std::unordered_map<const PresentationContext*, std::unique_ptr<ContextShopCategories>> categories;
    return categories;
}
} // namespace

using Managers::ManagerBase;
using Managers::ManagerRegistry;
using SchedulerType = Quarrowe::Common::UpdateScheduler::Scheduler;

// Forwards the rate box's requests: its prompt waits in the forced-popup queue.
class PresentationContext::RateBoxPresentation final : public Game::Model::RateBox::IRateBoxPresentation {
public:
    // Runs while the context itself is still under construction, so it may only store the
    // reference and not call into the context.
    explicit RateBoxPresentation(PresentationContext& context) : _context(context) {}
    // The manager is looked up when the prompt is queued, not at construction, when no manager
    // exists yet. A missing manager throws, so the request is not lost silently. The delay is in
    // seconds: 1.5 becomes a TimeSpan of one and a half seconds.
    void AddForcedPopup(std::function<void()> open, double delaySeconds) override {
        Managers::ForcedPopupManager* forced = _context.ForcedPopupManager();
        if (forced == nullptr) throw System::NullReferenceException();
        forced->AddForcedPopup(std::move(open), System::TimeSpan::FromSeconds(delaySeconds));
    }
    // The rate box asks for its own popup by name, with empty parameters; no other name is asked for.
    void OpenPopup(std::string_view popupName) override {
        // Taken from the services record, which LateInit fills and Dispose empties. A request
        // outside that time finds no popup manager and ends in the warning below, just as an
        // unknown name does.
        Quarrowe::Common::Popups::IPopupManager* popups = _context.Services().NewPopups;
        if (popupName == UI::Popups::RateBoxPopupParameters::PopupId && popups != nullptr) {
            popups->Open(UI::Popups::RateBoxPopupParameters{});
            return;
        }
        Log::Warning("No popup can be opened by its name here: " + std::string(popupName), LogTag);
    }

private:
    PresentationContext& _context;
};

// No model, manager or popup manager is there yet: Init and LateInit bring them. The two helpers
// made in the initialiser list can therefore not use any of these in their constructors.
// Localization is created before the context is injected, so whoever reaches the context through
// the non-component access already finds its texts.
PresentationContext::PresentationContext()
    : _rateBoxPresentation(std::make_unique<RateBoxPresentation>(*this)),
      _trainCardOperations(std::make_unique<Game::Presentation::TrainCardOperations>(_services)) {
    CreateLocalization();
    PresentationContextNonComponent::Inject(this);
}

// Leaves the same service under two pointers: _localization, which the rest of the context reads,
// and _ownLocalization, which marks the service as made here and so to be disposed here. After the
// early return below neither is set, and readers have to cope with null.
void PresentationContext::CreateLocalization() {
    using namespace Quarrowe::Common::Localization;
    // Without the shipped configuration (a program that registered no language data) the context
    // has no localization of its own.
    if (LocalizationConfig::LoadConfigDefinition() == nullptr) return;
    const LocalizationConfig config;
    // The settings are a member, not a local, because the service made from them on the next
    // statement goes on listening to them and must not outlive them.
    _localizationSettings = std::make_unique<Engine::LocalizationSettings>(
        EngineLocalization::LanguageFileSource(), config.GetLocales(), std::string(DefaultLocale),
        LocalizationUtils::GetLanguageByDevice());
    _ownLocalization = config.CreateLocalization(*_localizationSettings);
    _localization = _ownLocalization;
}

// Null has two meanings here: there is no localization, or the object in use does not implement
// ILocalization. A dynamic_cast of a null pointer gives null, so the first case needs no test of
// its own.
Quarrowe::Common::Localization::ILocalization* PresentationContext::LocalizationService() const noexcept {
    return dynamic_cast<Quarrowe::Common::Localization::ILocalization*>(_localization.get());
}

// Repeats the parts of Dispose that would leave dangling pointers, for a context that is destroyed
// without having been disposed. It does not dispose the managers.
PresentationContext::~PresentationContext() {
    ShopCategoriesOfContexts().erase(this);
    // The service goes before the settings it listens to.
    _localization.reset();
    // Both pointers share one service, which lives on as long as either is set. Both have to be
    // reset here for the service to go before the settings.
    _ownLocalization.reset();
    // Each global pointer is cleared only while it still points here. If context B was injected
    // after context A, destroying A must leave B in place; an unconditional clear would cut B off.
    if (PresentationContextNonComponent::Context() == this) PresentationContextNonComponent::Inject(nullptr);
    if (City::CV3GridVisualizer::Context() == this) City::CV3GridVisualizer::InjectContext(nullptr);
    if (ManagerBase<>::Context() == this) ManagerBase<>::Inject(nullptr);
}

// First of two start phases. It needs the application and its model context, but not a finished
// model: what depends on the model's data waits for LateInit.
void PresentationContext::Init() {
    Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    _gameModel = &application->GetContext<Game::Model::GameModelContext>();
    // The list takes several registries, although a single one is passed here. With more, a later
    // registry could replace managers of an earlier one, as CreateManagers shows.
    const std::vector<const ManagerRegistry*> modules{&Managers::GameManagers()};
    CreateManagers(&modules);
    // Has to follow CreateManagers, since the preferences manager is found among the managers made
    // there. Null is stored when there is none.
    _storage = Preferences();
    // Settings is the one manager initialised before the model is ready. Its Init therefore cannot
    // use the definitions or the services record, both still unset. LateInit skips it in its Init
    // walk so that this does not happen twice.
    if (Game::Presentation::SettingsManager* settings = Settings()) {
        settings->NoteStepCalled(ManagerBase<>::InitStep);
        settings->Init();
    }
    // The subscription is the only thing here that leads to LateInit. Without a bus the managers
    // are created but, apart from settings, not initialised.
    if (Quarrowe::Common::EventAggregator* bus = _gameModel->EventAggregator()) {
        bus->Register<Game::Model::GameModelContext::OnInitialized>(
            Quarrowe::Common::MakeHandler<&PresentationContext::OnInitialized>(this), 0);
    }
    Log::Debug("Initialised", LogTag);
}

// A null list is reported and nothing else happens: the context is not injected and no popup
// manager is set up. An empty list is valid and still gets both.
void PresentationContext::CreateManagers(const std::vector<const ManagerRegistry*>* modules) {
    if (modules == nullptr) {
        Log::Error("Error constructing managers: no assemblies were specified", LogTag);
        return;
    }
    // Before the first constructor, which may reach the context and the managers made before it.
    ManagerBase<>::Inject(this);
    for (const ManagerRegistry* module : *modules) {
        if (module != nullptr) CreateManagers(*module);
    }
    // A popup manager handed in beforehand (a test's) stays.
    if (_newPopups == nullptr) {
        // The shared instance is used by the whole process, so it is bound here to this context's
        // bus and pool, and Dispose has to detach it again.
        std::shared_ptr<Quarrowe::Common::Popups::PopupManager> popups =
            Quarrowe::Common::Popups::PopupManager::SharedInstance();
        // The pool is itself a manager, so this step must come after the loop above. Without a
        // pool manager the popups are injected with a null object pool.
        Managers::PoolManager* pool = Pool();
        popups->Inject(EventAggregator(), pool != nullptr ? &pool->GetSceneObjectPool() : nullptr,
                       UI::Popup::GamePopupModules());
        _newPopups = std::move(popups);
    }
}

// The order of the registry's entries becomes the order of _managers, and with it the order of
// Init, PostInit and Dispose. Reordering a registry thus changes the start and the end of the
// program.
void PresentationContext::CreateManagers(const ManagerRegistry& module) {
    for (const ManagerRegistry::Entry& entry : module.Types()) {
        // An entry without a factory is skipped; it gets no slot and no notification.
        if (entry.Create == nullptr) continue;
        std::unique_ptr<ManagerBase<>> manager = entry.Create();
        // The current size is the slot a new type will get. With three managers present, a new
        // type is indexed as 3 and the push_back below puts it there. A type already known, say at
        // slot 1, keeps its index, and added is false.
        const auto [slot, added] = _managerIndex.try_emplace(entry.Type, _managers.size());
        if (added) {
            // The entry's address is kept next to the manager, because Notify passes the entry on
            // in later steps. The registry must therefore outlive this list.
            _managers.push_back({&entry, std::move(manager)});
        } else {
            // A class listed by two modules: the later instance takes the first one's place.
            _managers[slot->second] = {&entry, std::move(manager)};
        }
        // Reads the manager from its slot, as the local pointer has been moved from by now. For a
        // class listed twice the listener hears Created twice, once for each instance.
        Notify(ManagerStep::Created, _managers[slot->second]);
    }
}

// Unsubscribes before doing the work. If the model announced itself a second time, LateInit would
// run again and initialise every manager twice.
void PresentationContext::OnInitialized(Game::Model::GameModelContext::OnInitialized) {
    UnregisterOnInitialized();
    LateInit();
}

// Builds a handler from the same method and object as Init did, which is how the bus can tell
// which subscription to drop. It is called when the event arrives and again from Dispose, which
// covers a context closed before the model was ready. Without a model there was no subscription,
// so it returns at once.
void PresentationContext::UnregisterOnInitialized() {
    if (_gameModel == nullptr) return;
    if (Quarrowe::Common::EventAggregator* bus = _gameModel->EventAggregator()) {
        bus->Unregister<Game::Model::GameModelContext::OnInitialized>(
            Quarrowe::Common::MakeHandler<&PresentationContext::OnInitialized>(this));
    }
}

// Copies pointers into one record, so code that holds the record need not know the context. Most
// are raw and own nothing, which is why Dispose empties the record before it lets the owners go.
// LateInit must set _definitions first, as its value is copied here. Throws when there is no
// model.
void PresentationContext::FillServices() {
    Game::Model::GameModelContext& model = RequireGameModel();
    _services.EventAggregator = model.EventAggregator();
    _services.Scheduler = Scheduler();
    // The cast to the const interface selects the CommandProcessor that IGameModelContext offers,
    // whatever overload the concrete class has for itself.
    _services.CommandProcessor = &static_cast<const Game::Model::IGameModelContext&>(model).CommandProcessor();
    _services.Definitions = _definitions;
    _services.GameModel = &model;
    // Asks the model at each call, so the time is never a stale copy. It captures this context and
    // throws once the model is gone.
    _services.ServerTime = [this] { return ServerTime(); };
    _services.NewPopups = _newPopups.get();
    _services.Localization = _localization.get();
    // The same choice as in Notifications(): an instance handed in wins over the registered
    // manager. Here a missing one is stored as null, where the accessor would throw.
    _services.Notifications =
        _notifications != nullptr ? _notifications.get() : GetManager<Game::Presentation::NotificationManager>();
    _services.LowMemoryManager = LowMemoryManager();
    _services.Settings = Settings();
    const Game::Model::IGameModelContext& models = model;
    _services.ClientStorage = models.GetReadOnly<Game::Model::ClientStorageData::IClientStorageDataModel>();
    _services.JobModel = models.GetReadOnly<Game::Model::Job::IJobModel>();
    _services.TrainRouteModel = models.GetReadOnly<Game::Model::TrainRoute::ITrainRouteModel>();
    _services.LocomotiveModel = models.GetReadOnly<Game::Model::Locomotive::ILocomotiveModel>();
    _services.PassengerTrainModel = models.GetReadOnly<Game::Model::PassengerTrain::IPassengerTrainModel>();
    _services.MegaJobModel = models.GetReadOnly<Game::Model::MegaJob::ILocomotiveMegaJobModel>();
    _services.WagonDepotModel = models.GetReadOnly<Game::Model::WagonDepot::IWagonDepotModel>();
    _services.GiftsModel = models.GetReadOnly<Game::Model::Gifts::IGiftsModel>();
    _services.PassengerAutomationDepotModel =
        models.GetReadOnly<Game::Model::PassengerAutomation::IPassengerAutomationDepotModel>();
    _services.WarehouseModel = models.GetReadOnly<Game::Model::Warehouse::IWarehouseModel>();
    _services.CargoCraneModel = models.GetReadOnly<Game::Model::CargoCrane::ICargoCraneModel>();
    _services.TrainCargoModel = models.GetReadOnly<Game::Model::TrainCargo::ITrainCargoModel>();
    _services.PassengerStationModel = models.GetReadOnly<Game::Model::PassengerStation::IPassengerStationModel>();
    _services.SpecialOfferModel = models.GetReadOnly<Game::Model::SpecialOffer::ISpecialOfferModel>();
    _services.FactoryModel = models.GetReadOnly<Game::Model::Factory::IFactoryModel>();
    // Reads the field set just above, so the order of the two matters. The result is null when
    // there is no factory model or when the model does not implement the definitions interface.
    _services.FactoryDefinitions = dynamic_cast<const Game::Model::Factory::IFactoryDefinitions*>(_services.FactoryModel);
    _services.EraModel = models.GetReadOnly<Game::Model::Era::IEraModel>();
    _services.FuelStationModel = model.Get<Game::Model::FuelStation::FuelStationModel>();
    // This and the blocks below need the concrete model class, because the building view is taken
    // from it and not from its read-only interface. Each view belongs to its model, so only its
    // address is kept. When a model is absent, its field is left as it was.
    if (const auto* warehouse = model.Get<Game::Model::Warehouse::WarehouseModel>())
        _services.WarehouseBuilding = &warehouse->BuildingView();
    if (const auto* depot = model.Get<Game::Model::LocomotiveDepot::LocomotiveDepotModel>())
        _services.LocomotiveDepotBuilding = &depot->BuildingView();
    if (const auto* station = model.Get<Game::Model::FuelStation::FuelStationModel>())
        _services.FuelStationBuilding = &station->BuildingView();
    if (const auto* crane = model.Get<Game::Model::CargoCrane::CargoCraneModel>())
        _services.CargoCraneBuilding = &crane->BuildingView();
    if (const auto* wagons = model.Get<Game::Model::WagonDepot::WagonDepotModel>())
        _services.WagonDepotBuilding = &wagons->BuildingView();
    if (const auto* supply = model.Get<Game::Model::SupplyDepot::SupplyDepotModel>())
        _services.SupplyDepotBuilding = &supply->BuildingView();
    if (const auto* passengers = model.Get<Game::Model::PassengerStation::PassengerStationModel>())
        _services.PassengerStationBuilding = &passengers->BuildingView();
    // The managers exist since Init, but apart from settings none has run its Init yet. Storing
    // their pointers is fine at this point; calling them would be too early.
    _services.ScreenManager = Screens();
    _services.ScreenNavigatorManager = ScreenNavigator();
    _services.InputManager = Input();
    _services.CameraManager = CameraManager();
    _services.IndustrialZoneManager = IndustrialZone();
    _services.TooltipManager = GetManager<Managers::TooltipManager>();
    _services.CollectManager = CollectManager();
    _services.AutoPopupManager = AutoPopupManager();
    _services.TrainyardManager = TrainyardManager();
    _services.TrainBuilderManager = TrainBuildingManager();
    _services.TutorialManager = TutorialManager();
    _services.SplinesManager = Splines();
    // Indexing creates an empty slot on the first call, which the next line fills. A later call
    // keeps the object already there, so a pointer taken from the record earlier stays valid.
    auto& shopCategories = ShopCategoriesOfContexts()[this];
    if (!shopCategories) shopCategories = std::make_unique<ContextShopCategories>(*this);
    _services.ShopCategories = shopCategories.get();
    FillGamePopupServices();
}

// Each call looks its manager up anew, so a manager that is absent (or not yet registered with its
// scene behaviour) only makes the call do nothing.
void PresentationContext::FillGamePopupServices() {
    // The functions below capture this context, so they must not be called after it is gone;
    // Dispose drops the record's copies along with the other services.
    UI::Popup::GamePopupServices& popups = _services.GamePopups;
    // Popups hand themselves over as const, while the manager takes a mutable component, hence the
    // cast here and in the counterpart below.
    popups.RegisterPopupBlur = [this](const Engine::Component* popup) {
        if (Managers::PostProcessingManager* manager = PostProcessingManager()) {
            manager->RegisterPopupBlur(const_cast<Engine::Component*>(popup));
        }
    };
    popups.UnregisterPopupBlur = [this](const Engine::Component* popup) {
        if (Managers::PostProcessingManager* manager = PostProcessingManager()) {
            manager->UnregisterPopupBlur(const_cast<Engine::Component*>(popup));
        }
    };
    // The screens come from the manager's scene behaviour. Before one is active, the answer is an
    // empty list, so a caller can loop over it without a test.
    popups.ActiveScreens = [this] {
        Managers::ScreenManager* screens = Screens();
        if (screens == nullptr || screens->ActiveBehaviour() == nullptr)
            return std::vector<Game::Presentation::Screens::UIScreenBehaviour*>();
        return screens->GetActiveScreens<Game::Presentation::Screens::UIScreenBehaviour>();
    };
    // Without a marker manager the answer is true, while the setter below does nothing. A caller
    // may not conclude from true that markers exist, nor expect false after switching them off.
    popups.AreLocationMarkersActive = [this] {
        const Managers::MarkerManager* markers = Markers();
        return markers == nullptr || markers->IsActive();
    };
    popups.SetLocationMarkersActive = [this](bool active) {
        if (Managers::MarkerManager* markers = Markers()) markers->SetActive(active);
    };
    popups.PlayUISound = [this](Game::Model::ValueObjects::UISoundEffects sound) {
        if (Game::Presentation::SoundManager* sounds = Sounds()) sounds->PlayAudioClip(sound);
    };
}

// Second start phase, run once the model is ready. The order is fixed: definitions, then the
// services that copy them, then the managers that may use both. Ads, the rate box and the grid
// visualizer come last and find every manager started.
void PresentationContext::LateInit() {
    _definitions = RequireGameModel().Definitions();
    FillServices();
    // Kept only for the comparison below. When there is no settings manager it is null and matches
    // none, so nobody is skipped.
    const ManagerBase<>* settings = Settings();
    // A throwing Init or PostInit ends the walk: the later managers stay as they are.
    for (const RegisteredManager& registered : _managers) {
        // Settings had its Init in the first phase, but it still takes part in the PostInit walk.
        // With managers A, Settings and B, Init runs on A and B, and PostInit on A, Settings and
        // B.
        if (registered.Manager.get() == settings) continue;
        // The listener is told before the call, so when an Init throws, the last step it heard of
        // names the manager at fault. The early Init of settings is not reported to it.
        Notify(ManagerStep::Init, registered);
        registered.Manager->NoteStepCalled(ManagerBase<>::InitStep);
        registered.Manager->Init();
    }
    // A separate loop, because PostInit may rely on other managers: it begins only after the Init
    // of every manager has returned, also of those later in the list. Merging the loops would
    // break that.
    for (const RegisteredManager& registered : _managers) {
        Notify(ManagerStep::PostInit, registered);
        registered.Manager->NoteStepCalled(ManagerBase<>::PostInitStep);
        registered.Manager->PostInit();
    }
    if (Managers::IAdManager* ads = Ads()) ads->Init();
    // The model gets a raw pointer to an object this context owns. Dispose takes it back, since
    // the model may live longer than the context.
    if (auto* rateBox = RequireGameModel().Get<Game::Model::RateBox::RateBoxModel>())
        rateBox->SetPresentation(_rateBoxPresentation.get());
    City::CV3GridVisualizer::InjectContext(this);
}

// Gives null when there is no action queue, and the action is then dropped without being run.
// Callers must test the result before they use it.
PresentationContext::AnnonymousDisposablePtr PresentationContext::EnqueueAction(
    const System::Delegate<void()>& action) {
    Managers::ActionQueue* queue = GetManager<Managers::ActionQueue>();
    return queue == nullptr ? nullptr : queue->Add(action);
}

// Reads through the application at each call and keeps nothing, so it follows whatever the
// networking context holds at the time. Only a missing application is tested for here.
const CV2Application::Networking::SessionInfo& PresentationContext::SessionInfo() const {
    const Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    return application->GetContext<CV2Application::Networking::MainContext>().SessionInfo();
}

// Throws when there is no application, but passes the networking context's pointer on untested. A
// caller that cannot be sure of the tracker has to check for null.
CV2Application::Services::Cv3DwhEventTracking* PresentationContext::EventTracking() const {
    const Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    return application->GetContext<CV2Application::Networking::MainContext>().EventTracking();
}

// Needs only the application, neither the model nor the networking context, so it does not depend
// on Init having run.
const CV2Application::AppConfig& PresentationContext::AppConfig() const {
    const Quarrowe::CorvaleApplication* application = CommonApplication();
    if (application == nullptr) throw System::NullReferenceException();
    return application->AppConfig();
}

// The order is the point of this method. Localization, ads and managers are disposed while the
// context is still injected and the services and the model are still set, so they can reach them
// one last time. Only then are the links from outside cut, the pointers cleared and the owned
// objects released. The disposed managers stay in the list until the context is destroyed.
void PresentationContext::Dispose() {
    // Tests the pointer to the service made here, not _localization: a service that came from
    // elsewhere is only released at the end, and its owner disposes it.
    if (_ownLocalization) {
        try {
            _ownLocalization->Dispose();
        } catch (...) {}
    }
    // Handled on its own because the ads may be an instance handed in, which is not in the manager
    // list. A failure is swallowed for the same reason as in the loop below.
    if (Managers::IAdManager* ads = Ads()) {
        try {
            ads->Dispose();
        } catch (...) {}
    }
    // Runs in creation order, not in reverse. A manager's Dispose can therefore not count on the
    // managers created before it still being in use; they have been disposed already.
    for (const RegisteredManager& registered : _managers) {
        Notify(ManagerStep::Dispose, registered);
        registered.Manager->NoteStepCalled(ManagerBase<>::DisposeStep);
        // Dropped without a log: one manager's failure must not keep the rest undisposed.
        try {
            registered.Manager->Dispose();
        } catch (...) {}
    }
    Log::Debug("Disposed", LogTag);
    // The bus may outlive this context.
    UnregisterOnInitialized();
    // Takes back the pointer LateInit gave. It must happen before _gameModel is cleared below, or
    // the rate box could no longer be found and would keep a pointer into this context.
    if (_gameModel != nullptr) {
        if (auto* rateBox = _gameModel->Get<Game::Model::RateBox::RateBoxModel>()) rateBox->SetPresentation(nullptr);
    }
    if (PresentationContextNonComponent::Context() == this) PresentationContextNonComponent::Inject(nullptr);
    if (City::CV3GridVisualizer::Context() == this) City::CV3GridVisualizer::InjectContext(nullptr);
    if (ManagerBase<>::Context() == this) ManagerBase<>::Inject(nullptr);
    Quarrowe::Common::Popups::Popup<PresentationContext>::ReleaseContext(this);
    Quarrowe::Common::Popups::PopupMetadataHandler<PresentationContext>::ReleaseContext(this);
    // Assigning a fresh record drops the raw pointers and the functions that capture this context.
    // It comes before the resets at the end, so the record does not point to objects already
    // released.
    _services = PresentationServices{};
    // From here on RequireGameModel and ServerTime throw, and IsDebug answers false.
    _gameModel = nullptr;
    _definitions = nullptr;
    _storage = nullptr;
    // The process-wide popup manager outlives this context: it lets go of this bus and its pool,
    // also when a popup manager of a test's replaced it here.
    Quarrowe::Common::Popups::PopupManager::DetachInstance(EventAggregator());
    // Releases the instances held by this context. Once _notifications, _assets and _ads are
    // empty, their accessors fall back to the registered managers.
    _newPopups.reset();
    _notifications.reset();
    _assets.reset();
    _ads.reset();
    _localization.reset();
}

// The listener is optional. It runs inside the step that is reported, and it gets the registry
// entry, not the manager, so it learns the type without being able to change the instance through
// it.
void PresentationContext::Notify(ManagerStep step, const RegisteredManager& manager) const {
    if (_managerStepListener) _managerStepListener(step, *manager.Entry);
}

System::DateTime PresentationContext::ServerTime() const { return RequireGameModel().ServerTime(); }

// Unlike ServerTime this does not need a model: before Init and after Dispose it answers false
// instead of throwing.
bool PresentationContext::IsDebug() const { return _gameModel != nullptr && _gameModel->IsDebug(); }

// For code that cannot go on without the model: before Init and after Dispose it throws here, at a
// known place, instead of following a null pointer. Code that can do without the model tests
// _gameModel itself.
Game::Model::GameModelContext& PresentationContext::RequireGameModel() const {
    if (_gameModel == nullptr) throw System::NullReferenceException();
    return *_gameModel;
}

// Used by the calls that add work. Without a scheduler they throw, so that an update does not
// silently fail to run.
SchedulerType& PresentationContext::RequireScheduler() const {
    SchedulerType* scheduler = Scheduler();
    if (scheduler == nullptr) throw System::NullReferenceException();
    return *scheduler;
}

PresentationContext::AnnonymousDisposablePtr PresentationContext::ScheduleOnce(const ScheduledUpdate& update,
                                                                               System::TimeSpan dueTime) {
    return RequireScheduler().ScheduleOnce(update, dueTime);
}

PresentationContext::AnnonymousDisposablePtr PresentationContext::ScheduleOnce(const ScheduledUpdate& update,
                                                                               double dueTime) {
    return RequireScheduler().ScheduleOnce(update, dueTime);
}

PresentationContext::AnnonymousDisposablePtr PresentationContext::Schedule(const ScheduledUpdate& update,
                                                                           System::TimeSpan dueTime,
                                                                           System::TimeSpan period) {
    return RequireScheduler().Schedule(update, dueTime, period);
}

PresentationContext::AnnonymousDisposablePtr PresentationContext::Schedule(const ScheduledUpdate& update,
                                                                           double dueTime, double period) {
    return RequireScheduler().Schedule(update, dueTime, period);
}

// Does nothing without a scheduler, where the scheduling calls throw. Code that cleans up can thus
// still call it when the scheduler has already gone.
void PresentationContext::Unschedule(const ScheduledUpdate& update) {
    if (SchedulerType* scheduler = Scheduler()) scheduler->Unschedule(update);
}

// Returns only the decoration, not the text it belongs to, so the caller appends it. For the text
// 42 with useNewLine set, the result is a line break followed by [42] inside a colour tag; without
// it the line break is left out. Throws when there is no player model.
std::string PresentationContext::AddDebugText(std::string_view text, bool useNewLine) const {
    const auto* player = GetModel<Game::Model::Player::IPlayerModel>();
    if (player == nullptr) throw System::NullReferenceException();
    // Both conditions have to hold: the player is a tester and has debug texts switched on.
    // Everyone else gets an empty string, which can be appended without a test.
    if (!player->IsTester(true) || !player->ShowDebugTexts()) return {};
    std::string suffix = useNewLine ? "\n" : "";
    suffix += "<color=#ff00ffff>[";
    suffix += text;
    suffix += "]</color>";
    return suffix;
}

// Only reports: control returns to the caller, which goes on without the registration. Compare
// ThrowMissingService, for cases that cannot go on.
void PresentationContext::LogMissingManager(std::string_view managerName) {
    Log::Error("Failed to register behaviour to " + std::string(managerName) + ". Manager not found!", LogTag);
}

// Must not return. Notifications and Assets end with this call and have no reference to give back
// after it.
void PresentationContext::ThrowMissingService() { throw System::NullReferenceException(); }

// This and the accessors below search by type at each call and store nothing, so a replaced
// manager is picked up at once. The result is null when the type was not registered, as well as
// before Init has created the managers, so callers have to test it.
Game::Presentation::SettingsManager* PresentationContext::Settings() const {
    return GetManager<Game::Presentation::SettingsManager>();
}
Managers::ScreenManager* PresentationContext::Screens() const { return GetManager<Managers::ScreenManager>(); }
Managers::MarkerManager* PresentationContext::Markers() const { return GetManager<Managers::MarkerManager>(); }
Managers::IndustrialZoneManager* PresentationContext::IndustrialZone() const {
    return GetManager<Managers::IndustrialZoneManager>();
}
Game::Presentation::SoundManager* PresentationContext::Sounds() const {
    return GetManager<Game::Presentation::SoundManager>();
}
Game::Presentation::MusicManager* PresentationContext::Music() const {
    return GetManager<Game::Presentation::MusicManager>();
}
Managers::MapManager* PresentationContext::Map() const { return GetManager<Managers::MapManager>(); }
// Init also keeps this result in _storage, and Dispose clears that copy.
Game::Presentation::PreferencesManager* PresentationContext::Preferences() const {
    return GetManager<Game::Presentation::PreferencesManager>();
}
Managers::PoolManager* PresentationContext::Pool() const { return GetManager<Managers::PoolManager>(); }
Managers::SplinesManager* PresentationContext::Splines() const { return GetManager<Managers::SplinesManager>(); }
Managers::InputManager* PresentationContext::Input() const { return GetManager<Managers::InputManager>(); }
Managers::ScreenNavigatorManager* PresentationContext::ScreenNavigator() const {
    return GetManager<Managers::ScreenNavigatorManager>();
}
Managers::FontManager* PresentationContext::SharedFonts() const { return GetManager<Managers::FontManager>(); }
Managers::TrainBuilderManager* PresentationContext::TrainBuildingManager() const {
    return GetManager<Managers::TrainBuilderManager>();
}
Managers::PassengerTrainBuilderManager* PresentationContext::PassengerTrainBuildingManager() const {
    return GetManager<Managers::PassengerTrainBuilderManager>();
}
Managers::ItemAnimatorManager* PresentationContext::ItemAnimator() const {
    return GetManager<Managers::ItemAnimatorManager>();
}
Managers::PaymentsManager* PresentationContext::Payments() const { return GetManager<Managers::PaymentsManager>(); }
Managers::CityManager* PresentationContext::City() const { return GetManager<Managers::CityManager>(); }
Managers::TrackingAuthorizationManager* PresentationContext::TrackingAuthorization() const {
    return GetManager<Managers::TrackingAuthorizationManager>();
}
Managers::SharedMaterialManager* PresentationContext::SharedMaterials() const {
    return GetManager<Managers::SharedMaterialManager>();
}
Managers::TestTrackManager* PresentationContext::TestTrack() const { return GetManager<Managers::TestTrackManager>(); }
Managers::PlayerPresenter* PresentationContext::Player() const { return GetManager<Managers::PlayerPresenter>(); }
Tutorial::TutorialManager* PresentationContext::TutorialManager() const {
    return GetManager<Tutorial::TutorialManager>();
}
Game::Presentation::MaterialSpriteManager* PresentationContext::MaterialSpriteManager() const {
    return GetManager<Game::Presentation::MaterialSpriteManager>();
}
Managers::TrainyardManager* PresentationContext::TrainyardManager() const {
    return GetManager<Managers::TrainyardManager>();
}
Managers::VfxManager* PresentationContext::VfxManager() const { return GetManager<Managers::VfxManager>(); }
Managers::InitManager* PresentationContext::InitManager() const { return GetManager<Managers::InitManager>(); }
Managers::AutoPopupManager* PresentationContext::AutoPopupManager() const {
    return GetManager<Managers::AutoPopupManager>();
}
Managers::GrayscaleManager* PresentationContext::GrayscaleManager() const {
    return GetManager<Managers::GrayscaleManager>();
}
Managers::PostProcessingManager* PresentationContext::PostProcessingManager() const {
    return GetManager<Managers::PostProcessingManager>();
}
Managers::HUDManager* PresentationContext::HUDManager() const { return GetManager<Managers::HUDManager>(); }
Managers::CollectManager* PresentationContext::CollectManager() const { return GetManager<Managers::CollectManager>(); }
Managers::VisualFeedbackManager* PresentationContext::VisualFeedbackManager() const {
    return GetManager<Managers::VisualFeedbackManager>();
}
Managers::CameraManager* PresentationContext::CameraManager() const { return GetManager<Managers::CameraManager>(); }
Managers::GameNotificationsManager* PresentationContext::GameNotificationsManager() const {
    return GetManager<Managers::GameNotificationsManager>();
}
Managers::LogoManager* PresentationContext::LogoManager() const { return GetManager<Managers::LogoManager>(); }
Managers::RegionManager* PresentationContext::RegionManager() const { return GetManager<Managers::RegionManager>(); }
Managers::PathFindingManager* PresentationContext::PathFindingManager() const {
    return GetManager<Managers::PathFindingManager>();
}
Managers::RenderTextureManager* PresentationContext::RenderTextureManager() const {
    return GetManager<Managers::RenderTextureManager>();
}
Managers::CrateManager* PresentationContext::CrateManager() const { return GetManager<Managers::CrateManager>(); }
Managers::PathRegulationManager* PresentationContext::PathRegulationManager() const {
    return GetManager<Managers::PathRegulationManager>();
}
Managers::CarManager* PresentationContext::CarManager() const { return GetManager<Managers::CarManager>(); }
Managers::AutomaticGameReloaderManager* PresentationContext::AutomaticGameReloaderManager() const {
    return GetManager<Managers::AutomaticGameReloaderManager>();
}
Managers::ForcedPopupManager* PresentationContext::ForcedPopupManager() const {
    return GetManager<Managers::ForcedPopupManager>();
}
Managers::LowMemoryManager* PresentationContext::LowMemoryManager() const {
    return GetManager<Managers::LowMemoryManager>();
}
Game::Presentation::PaymentConfirmationManager* PresentationContext::PaymentConfirmationManager() const {
    return GetManager<Game::Presentation::PaymentConfirmationManager>();
}
// Returns a reference, so callers need no null test: an instance handed in comes first, then the
// registered manager, and with neither it throws.
INotificationManager& PresentationContext::Notifications() const {
    if (_notifications != nullptr) return *_notifications;
    if (auto* manager = GetManager<Game::Presentation::NotificationManager>()) return *manager;
    ThrowMissingService();
}

// Follows the same order as Notifications: the instance handed in, the registered manager, then an
// exception.
IAssetManager& PresentationContext::Assets() const {
    if (_assets != nullptr) return *_assets;
    if (auto* manager = AssetManager()) return *manager;
    ThrowMissingService();
}

// Gives the registered manager even when another instance has been handed in, so it may differ
// from what Assets() returns. Code that should respect a replacement has to use Assets().
Game::Presentation::AssetManager* PresentationContext::AssetManager() const {
    return GetManager<Game::Presentation::AssetManager>();
}

// One detector is held at a time; a new call replaces the one before.
void PresentationContext::SetMouseDragDetector(Camera::MouseDragDetector* value) {
    _mouseDragDetector = Engine::Ref<Camera::MouseDragDetector>(value);
}

// Handed out as the producer interface, so users of gestures do not depend on the concrete
// manager.
Managers::IInputGestureProducer* PresentationContext::Gestures() const {
    return GetManager<Managers::InputGestureManager>();
}
// An instance handed in comes before the registered manager. Unlike Notifications and Assets it
// may return null, since the game can run without ads; LateInit and Dispose test for that.
Managers::IAdManager* PresentationContext::Ads() const {
    if (_ads != nullptr) return _ads.get();
    return GetManager<Managers::AdManager>();
}

} // namespace Game::Presentation

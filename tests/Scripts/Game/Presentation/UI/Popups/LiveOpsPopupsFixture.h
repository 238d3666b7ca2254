/*
 * Lets a test open popups over real models and check what they played, showed, loaded or sent.
 * SetUp creates the pool, the settings and the localization; the test then loads its blocks and
 * calls StartPopups, which fills the services from those models, lets extraServices add more and
 * starts the popup library. The recorders turn each call into a short string or number, so a test
 * compares plain lists.
 */
#pragma once
// The game's popup list over the live-operations models: the popup manager with the game's
// popups, the presentation context's services filled from the loaded models, a bracketing
// localization, and recorders for the collect animations, the floating texts and the sprites.
#include <memory>
#include <string>
#include <vector>

#include "Content/Templates/Popups/PopupTemplates.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/TextComponent.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/LiveOps/LiveOpsFixture.h"
#include "Scripts/Game/Presentation/Managers/IAssetManager.h"
#include "Scripts/Game/Presentation/Managers/INotificationManager.h"
#include "Scripts/Game/Presentation/Managers/ManagerInterfaces.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"

namespace GamePopupsTesting {

// "<material> <amount>" per flight.
struct RecordingCollect final : Game::Presentation::Managers::ICollectManager {
    std::vector<std::string> played;
    void Play(const Game::Model::Identifiers::MaterialId& materialId, Engine::Transform*, Engine::Transform*, int amount,
              float) override {
        // Material money with amount 50 is kept as "money 50"; both transforms and the duration
        // are dropped.
        played.push_back(materialId.Id() + " " + std::to_string(amount));
    }
    bool IsCollectInProgress() const override { return false; }
};

// "<text> <seconds>" per floating text.
struct RecordingTexts final : Game::Presentation::INotificationManager {
    std::vector<std::string> shown;
    void Record(std::string_view text, float duration) {
        // The cast cuts the fraction off, so 2.5 seconds is recorded as 2.
        shown.push_back(std::string(text) + " " + std::to_string(static_cast<int>(duration)));
    }
    void ShowFloatingText(std::string_view text, float duration) override { Record(text, duration); }
    void ShowFloatingTextHere(std::string_view text, float duration) override { Record(text, duration); }
};

// "<image object> <sprite id>" per sprite load.
struct RecordingAssets final : Game::Presentation::IAssetManager {
    std::vector<std::string> loaded;
    void LoadSprite(Engine::Image* image, const Game::Model::ValueObjects::Item& item,
                    Game::Presentation::ItemVisualData&) override {
        // The word item marks this overload: a money item on an object named Icon gives "Icon item
        // money", while the overload below gives "Icon money" for a sprite id money. A null image
        // is written as none, and the visual data is left as it came.
        loaded.push_back((image != nullptr ? image->SceneObject()->Name() : "none") + " item " + item.Value);
    }
    void LoadSprite(Engine::Image* image, const std::string& spriteId, bool) override {
        loaded.push_back((image != nullptr ? image->SceneObject()->Name() : "none") + " " + spriteId);
    }
};

class LiveOpsPopupsTest : public Game::Model::Testing::LiveOpsTest {
protected:
    // The settings and UseShippedTemplates share this folder name; if they differed, the
    // registered templates would lie outside the folder the settings point to.
    static constexpr const char* Folder = "LiveOpsPopupsTests/Popups";

    void SetUp() override {
        LiveOpsTest::SetUp();
        // The manager is a singleton that outlives a test, so popups left by an earlier test would
        // still be there without the reset.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        presentation = &app->GetContext<Game::Presentation::PresentationContext>();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("LiveOpsPopupsTests/Settings");
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
        presentation->SetLocalization(std::make_shared<BracketLocalization>());
        presentation->SetAssets(assets);
    }
    void TearDown() override {
        // StartPopups gives the manager a bare pointer to the pool, so the manager is reset before
        // the pool is destroyed.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        pool.reset();
        LiveOpsTest::TearDown();
    }

    // After the blocks are loaded: the services from the models, then the popup library.
    void StartPopups() {
        auto& services = presentation->Services();
        services.EventAggregator = context->EventAggregator();
        services.Scheduler = app->Scheduler();
        services.CommandProcessor = &context->CommandProcessor();
        services.Definitions = context->Definitions();
        services.GameModel = context;
        // The time is read at each call, so a test that moves now forward also moves the clock the
        // popups see.
        services.ServerTime = [this] { return now; };
        services.WarehouseModel = &Stock();
        services.Notifications = &texts;
        services.CollectManager = &collect;
        services.Localization = &presentation->Localization();
        services.NewPopups = &Quarrowe::Common::Popups::PopupManager::Instance();
        services.GamePopups.PlayUISound = [this](Game::Model::ValueObjects::UISoundEffects sound) {
            sounds.push_back(static_cast<int>(sound));
        };
        // Runs after the shared services are set, so a test group can replace one as well as add
        // one, and before the manager is injected.
        extraServices(services);
        Quarrowe::Common::Popups::PopupManager::Instance().Inject(context->EventAggregator(), pool.get(),
                                                                  Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The parent stays inactive until SetSettings has run, so on activation its component
        // already has the folder and the stack capacity.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
        // Commands sent during loading or starting are dropped, so a test sees just what its own
        // steps cause.
        network.sent.clear();
    }

    // The shipped popup templates, registered under this test's popup folder.
    static void UseShippedTemplates() { Content::Templates::Popups::RegisterPopupTemplates(Folder); }

    static Quarrowe::Common::Popups::PopupManager& Popups() { return Quarrowe::Common::Popups::PopupManager::Instance(); }
    template <class TPopup>
    static TPopup* Top() {
        // The cast gives null when the top popup is of another type, so callers check the result
        // before using it.
        return dynamic_cast<TPopup*>(Popups().Peek());
    }
    // The wire names of the commands sent since the popups started.
    std::vector<std::string> SentNames() const {
        std::vector<std::string> names;
        for (const auto& command : network.sent) names.push_back(command.Name);
        return names;
    }

    Game::Presentation::PresentationContext* presentation = nullptr;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    RecordingCollect collect;
    RecordingTexts texts;
    // Shared with the presentation context through SetAssets; the fixture keeps its own pointer to
    // read the list of loads.
    std::shared_ptr<RecordingAssets> assets = std::make_shared<RecordingAssets>();
    std::vector<int> sounds;
    // What a test group adds to the services before the popups start.
    std::function<void(Game::Presentation::PresentationServices&)> extraServices = [](auto&) {};
};

} // namespace GamePopupsTesting

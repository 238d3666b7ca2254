// The account popup over the popup framework and a facade logged in against the local test
// backend: one login context per instance, the support-node lookup, the notification list and
// the conflict going through "player_restore".
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Engine/Resources.h"
#include "Quarrowe.Common.EngineTools/RuntimeData.h"
#include "Quarrowe.Common.EngineTools/RuntimeDataAsset.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Application/EngineDepend/NuvoEngineBehavior.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Localization/ILocalizationProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/NuvoId/NuvoIdPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestore/PlayerRestorePopup.h"
#include "Scripts/Game/Presentation/UI/Popups/PlayerRestoreRowTemplate.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Game::Presentation::Popups::NuvoIdPopupParameters;

// Puts the key in brackets, so popups can be built without text tables and a translated text can
// be told from a raw key.
class KeyLocalization final : public Quarrowe::Common::Localization::ILocalizationProvider {
public:
    std::string Translate(std::string_view key) const override { return "[" + std::string(key) + "]"; }
};

using PopupTemplates::Child;
using PopupTemplates::Row;

// Puts the popup manager, the presentation context and a small hand-built popup template on top of
// the logged-in backend. Much of what SetUp changes is process-wide, so TearDown has to undo it
// for the next test.
class NuvoIdPopupTest : public BackendTests::BackendTest {
protected:
    static constexpr const char* Folder = "NuvoIdPopupTests/Popups";

    void SetUp() override {
        BackendTest::SetUp();
        // A fatal failure here ends SetUp and the test body is skipped, but TearDown still runs,
        // with context and pool still empty.
        ASSERT_TRUE(Discover());
        ASSERT_TRUE(LoginByDevice().Success);
        // The manager is a singleton, so popups or injections left by an earlier test are dropped
        // before this one configures it.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        context = std::make_shared<Game::Presentation::PresentationContext>();
        // Popups receive the context as a raw pointer and engine behaviours as a shared one. The
        // fixture's own shared_ptr keeps it alive for both, and each injection has its counterpart
        // in TearDown.
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(context.get());
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Inject(context);
        context->SetLocalization(std::make_shared<KeyLocalization>());
        auto& services = context->Services();
        // The services hold addresses of fixture members, so nothing may use them after the
        // fixture is gone.
        services.EventAggregator = &events;
        services.Scheduler = &scheduler;
        services.NewPopups = &Quarrowe::Common::Popups::PopupManager::Instance();
        services.Backend = &Facade();
        // Counts instead of restarting, which makes a restart requested by the popup visible to
        // the test.
        services.RestartApplication = [this] { ++restarts; };
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        // The login context's project code comes from this asset, so the asset must exist before
        // the popup opens; the first test expects "trains" back.
        Engine::Resources::Create<Quarrowe::Common::EngineTools::RuntimeDataAsset>(
            std::string(Quarrowe::Common::EngineTools::RuntimeData::ResourceName))
            ->ProjectCode = "trains";
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("NuvoIdPopupTests/Settings");
        // Must be the same folder the templates are registered under, since the popup is found
        // there as nuvo_id.
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
        // Builds just the parts the popup is wired to here: a view with a close and a help button.
        Engine::Resources::RegisterTemplate(std::string(Folder) + "/nuvo_id", [](Engine::SceneObject& root) {
            root.SetName("nuvo_id");
            auto* popup = root.AddComponent<NuvoIdPopupBehaviour>();
            Engine::SceneObject* view = Child(root, "View");
            auto* nuvoIdView = view->AddComponent<Quarrowe::Common::NuvoId::UI::NuvoIdView>();
            nuvoIdView->_closeButton = Child(*view, "Close")->AddComponent<Engine::Button>();
            nuvoIdView->_faqButton = Child(*view, "Faq")->AddComponent<Engine::Button>();
            popup->_nuvoIdView = nuvoIdView;
        });
        PopupTemplates::RegisterPlayerRestoreTemplate(Folder);
        // The manager gets its events, pool and modules before the popups parent below becomes
        // active.
        Quarrowe::Common::Popups::PopupManager::Instance().Inject(&events, pool.get(),
                                                                  Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // The parent stays inactive while the component is added, so its settings are in place by
        // the time it is activated.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
    }
    void TearDown() override {
        // The source is static, so a consent rule set by one test would otherwise carry over to
        // the next.
        NuvoIdPopupBehaviour::ConsentRequiredSource() = nullptr;
        // The manager was given the pool as a raw pointer, so it is reset before the pool is
        // destroyed further down. The backend, set up first, is torn down last.
        Quarrowe::Common::Popups::PopupManager::ResetInstance();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::ReleaseContext(context.get());
        Quarrowe::Common::NuvoEngineBehavior<Game::Presentation::PresentationContext>::Inject(nullptr);
        pool.reset();
        BackendTest::TearDown();
    }

    // Two frames let the popup get through its opening. The cast gives null when nothing or
    // another popup is on top, so callers check the result.
    NuvoIdPopupBehaviour* Open() {
        Quarrowe::Common::Popups::PopupManager::Instance().Open(NuvoIdPopupParameters([this] { ++closes; }));
        RunFrames(2);
        return dynamic_cast<NuvoIdPopupBehaviour*>(Quarrowe::Common::Popups::PopupManager::Instance().Peek());
    }

    // Members are destroyed in reverse order, so the aggregator and the scheduler outlive the
    // context and the pool that are declared after them.
    Quarrowe::Common::EventAggregator events;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    std::shared_ptr<Game::Presentation::PresentationContext> context;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    int restarts = 0;
    int closes = 0;
};

TEST_F(NuvoIdPopupTest, OpensWithOneLoginContextThatRestartsAfterALink) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    const auto loginContext = popup->LoginContextInstance();
    ASSERT_NE(loginContext, nullptr);
    EXPECT_TRUE(loginContext->ForceRestart);
    EXPECT_EQ(loginContext->ProjectCode, "trains");
    EXPECT_TRUE(loginContext->HasAllowedMarketing) << "no consent management in the login answer";
    EXPECT_FALSE(loginContext->Notifications.has_value());
    // The view must hold the very same context as the popup, as a second one would not carry the
    // flags checked above.
    EXPECT_EQ(popup->_nuvoIdView->Context(), loginContext);
    // A node name comes back as the support node unchanged, and no name gives no node instead of
    // an empty string.
    EXPECT_EQ(popup->GetSupportNodeFromNodeName(std::string("delete")), "delete");
    EXPECT_EQ(popup->GetSupportNodeFromNodeName(std::nullopt), std::nullopt);
    // Runs the action directly; it has to end in the RestartApplication service, which here raises
    // the counter from 0 to 1.
    loginContext->RestartAction();
    EXPECT_EQ(restarts, 1);
}

TEST_F(NuvoIdPopupTest, ConsentRequiredByTheLoginLeavesMarketingOff) {
    // Set before Open, because the login context is already built when Open returns.
    NuvoIdPopupBehaviour::ConsentRequiredSource() = [] { return true; };
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->LoginContextInstance()->HasAllowedMarketing);
}

TEST_F(NuvoIdPopupTest, ConflictHidesTheViewUntilThePlayerRestorePopupAnswers) {
    auto* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Once the restore popup is open, Peek returns that one, so the account popup is followed
    // through this reference.
    const Engine::Ref<NuvoIdPopupBehaviour> host(popup);
    std::vector<std::string> decisions;
    // The callback writes into a local list, which must stay alive until the restore popup has
    // answered.
    popup->ResolveConflict([&](const std::string& decision) { decisions.push_back(decision); });
    RunFrames(2);
    EXPECT_FALSE(host->_nuvoIdView->SceneObject()->ActiveSelf());
    auto* restore = dynamic_cast<PlayerRestorePopup*>(Quarrowe::Common::Popups::PopupManager::Instance().Peek());
    ASSERT_NE(restore, nullptr);
    restore->CloseButtons[0]->Click();
    RunFrames(2);
    // Comparing the whole list shows that closing reports "cancel" and does so exactly once.
    EXPECT_EQ(decisions, (std::vector<std::string>{"cancel"}));
    EXPECT_TRUE(host->_nuvoIdView->SceneObject()->ActiveSelf());
}

TEST(NuvoIdPopupNotificationsTest, ConvertsEveryEntryInOrderAndNothingForAnEmptyList) {
    EXPECT_FALSE(NuvoIdPopupBehaviour::Convert(std::nullopt).has_value());
    Game::Services::NuvoIdNotificationsData data;
    // Makes the list present but empty, a different input from the missing data above; both
    // convert to no value.
    data.Notifications.emplace();
    EXPECT_FALSE(NuvoIdPopupBehaviour::Convert(data).has_value());
    const System::DateTime from(2026, 1, 1, 0, 0, 0, System::DateTimeKind::Utc);
    data.Notifications->push_back({std::string("1"), std::string("daily_gift"), from, from + System::TimeSpan::FromDays(1)});
    // Start and end are equal here, and such an entry of zero length is converted like the others,
    // not dropped.
    data.Notifications->push_back({std::string("2"), std::string("wheel_of_fortune"), from, from});
    const auto list = NuvoIdPopupBehaviour::Convert(data);
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2U);
    EXPECT_EQ((*list)[0].Name, "daily_gift");
    EXPECT_EQ((*list)[0].NotifyTo, from + System::TimeSpan::FromDays(1));
    EXPECT_EQ((*list)[1].Id, "2");
}

} // namespace

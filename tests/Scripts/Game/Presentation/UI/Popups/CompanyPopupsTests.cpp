/*
 * Exercises the company name, profile and logo popups against a logged-in test backend, from a
 * click through the command to the changed model. The fixture loads a player and a company,
 * publishes the model, scheduler and clock as presentation services, and activates the popup
 * parent last. One member holds the current time for both the model and the popups, so a test
 * moves time by assigning it, while the scheduler needs a frame and a tick as well. Answers arrive
 * asynchronously: the tests check the waiting state first and then drive the loop until the
 * visible text or the model changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Game/Presentation/UI/Popups/ShippedLiveOpsPopups.h"
#include "Engine/Logger.h"
#include "Engine/Random.h"
#include "Engine/Resources.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/InputField.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Quarrowe.Common.Backend/BackendTestFixture.h"
#include "Quarrowe.Common.Backend/InitialData/InitialDataResponse.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Quarrowe.Common.Popups/PopupsParent.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Model/GameModelContext.h"
#include "Scripts/Game/Model/InitialData.h"
#include "Scripts/Game/Model/ModelRegistry.h"
#include "Scripts/Game/Model/Player/PlayerModel.h"
#include "Scripts/Game/Presentation/PresentationContext.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ModularComponent.h"
#include "Scripts/Game/Presentation/UI/Popup/GamePopupModules.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyLogo/CompanyLogoPopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyName/CompanyNamePopupBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/CompanyProfile/CompanyProfilePopupBehaviour.h"
#include "Scripts/Game/Model/Company/CompanyEvents.h"
#include "Scripts/Game/Model/Company/CompanyModel.h"
#include "Scripts/Game/Model/Player/PlayerEvents.h"
#include "Scripts/Utils/NumberExtensions.h"
#include "Quarrowe.Common.UpdateScheduler/Scheduler.h"
#include "Engine/UI/Image.h"
#include "Scripts/Game/Presentation/UI/Popups/GamePopupsFixture.h"
#include "Scripts/Game/Presentation/UI/Utils/StringUtils.h"
#include "Scripts/Quarrowe/CorvaleApplication.h"
#include "TestSupport/DevelopmentBuild.h"
#include "TestSupport/LogCapture.h"

namespace {

using namespace Game::Presentation::UI::Popups;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;

// Both the settings and the shipped popups use this folder, so the two have to name the same one.
constexpr const char* Folder = "CompanyPopupsTests/Popups";
const System::DateTime Now(2024, 5, 1, 15, 30, 0, System::DateTimeKind::Utc);

// The company popups over a loaded player and company that talk to the test backend.
class CompanyPopupsTest : public BackendTests::BackendTest {
protected:
    // The order matters: login and definitions come before the player data, the services are
    // filled before any popup can read them, and the manager is injected before the parent becomes
    // active.
    void SetUp() override {
        BackendTest::SetUp();
        // The manager and the string cache are shared by the whole process, so both are emptied
        // before and after each test.
        PopupManager::ResetInstance();
        Game::Presentation::StringUtils::ClearCache();
        pool = std::make_unique<Quarrowe::Common::Utils::SceneObjectPool>(Engine::HideFlags::None);
        settings = Engine::Resources::Create<Quarrowe::Common::Popups::PopupsSettings>("CompanyPopupsTests/Settings");
        settings->PopupsFolder = Folder;
        settings->StackCapacity = 10;
        GamePopupsTesting::UseShippedLiveOpsPopups(Folder);

        TestSupport::SetDevelopmentBuild(true);
        EXPECT_TRUE(Discover());
        EXPECT_TRUE(LoginByDevice().Success);
        app = std::make_unique<Quarrowe::CorvaleApplication>();
        model = &app->GetContext<Game::Model::GameModelContext>();
        model->LoadDefinitions("1", CORVALE_FIXTURE_DEFINITIONS);
        // The lambda reads the member on each call instead of copying it, so a later assignment to
        // the clock is seen at once.
        model->SetServerTimeSource([this] { return now; });
        Game::Model::InitialData data(Game::Model::GameModels());
        // The company starts at level 2 with a value of 1500, and the player's logo string is
        // "1;2;3;4;5;6"; the tests below rely on these numbers.
        data.ParseData(Quarrowe::Common::Backend::Json::parse(
                           R"({"Success": true, "Data": [{"Type": "player", "Data": {"Id": "p1", "Level": 1, "Name": "Old Rail Co", "HeadquartersLogo": "1;2;3;4;5;6"}},
                               {"Type": "company", "Data": {"Level": 2, "EraCompanyValue": 1500, "TotalCompanyValue": 1500}}]})")
                           .get<Quarrowe::Common::Backend::InitialDataResponse>());
        EXPECT_TRUE(model->LoadData(data));
        model->Require<Game::Model::Player::PlayerModel>().SetBackendFacade(&Facade());

        presentation = std::make_shared<Game::Presentation::PresentationContext>();
        // The context is injected as a raw pointer for all popups of this type. The fixture keeps
        // ownership and has to release it in TearDown.
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::InjectContext(presentation.get());
        // This localization puts keys in brackets, so the expected texts name a key, as in
        // "[GUI197]", and do not depend on a translation.
        presentation->SetLocalization(std::make_shared<GamePopupsTesting::BracketLocalization>());
        auto& services = presentation->Services();
        services.EventAggregator = model->EventAggregator();
        services.CommandProcessor = &model->CommandProcessor();
        services.Definitions = model->Definitions();
        services.GameModel = model;
        // The popups get a pointer to the fixture's own scheduler, so nothing scheduled runs until
        // a test ticks it.
        services.Scheduler = &scheduler;
        services.ServerTime = [this] { return now; };
        // The manager gets the pool as a raw pointer, so it has to be reset before the pool is
        // freed.
        PopupManager::Instance().Inject(model->EventAggregator(), pool.get(),
                                        Game::Presentation::UI::Popup::GamePopupModules());
        auto* parent = Engine::SceneObject::Create("PopupsParent");
        // Inactive until the settings are assigned, so that activation already finds the folder
        // and the stack capacity.
        parent->SetActive(false);
        parent->AddComponent<Quarrowe::Common::Popups::PopupsParent>()->SetSettings(
            Engine::Ref<Quarrowe::Common::Popups::PopupsSettings>(settings));
        parent->SetActive(true);
    }
    // Takes things down in the reverse of their dependencies: first the manager that uses the pool
    // and the popups, then the context, the pool and the application. The model pointer refers
    // into the application and is dead once that is reset.
    void TearDown() override {
        Engine::Random::ClearScript();
        PopupManager::ResetInstance();
        Quarrowe::Common::Popups::Popup<Game::Presentation::PresentationContext>::ReleaseContext(presentation.get());
        pool.reset();
        // The application may be null here when SetUp stopped early, since GoogleTest still runs
        // TearDown after a failed SetUp.
        if (app) {
            app->Dispose();
            app.reset();
        }
        Game::Presentation::StringUtils::ClearCache();
        BackendTest::TearDown();
    }

    // Opens a popup by id with no parameters and returns the top of the stack. The result is null
    // when the top is of another type, which is why the tests assert on it.
    template <class TPopup>
    TPopup* OpenById(const std::string& id) {
        PopupManager::Instance().Open(id, static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
        return dynamic_cast<TPopup*>(PopupManager::Instance().Peek());
    }
    // One second of the game: the clock of the server and of the scheduler.
    void Second() {
        // The server time moves before the tick, so an entry that falls due already reads the new
        // second. The extra 0.001 adds up to just 0.05 s over fifty calls, too little to cause an
        // extra countdown step.
        now = now + System::TimeSpan::FromSeconds(1.0);
        // A little more for the scheduler, whose entries fall due at the end of their period.
        RunFrame(1.001);
        scheduler.Tick();
    }
    CompanyNamePopupBehaviour* Open() {
        PopupManager::Instance().Open(std::string("company_name"),
                                      static_cast<const Quarrowe::Common::Popups::PopupMetadataList*>(nullptr));
        return dynamic_cast<CompanyNamePopupBehaviour*>(PopupManager::Instance().Peek());
    }
    // Looks the button up by its key on each call; the popup has to be alive for as long as the
    // returned reference is used.
    static Quarrowe::Common::UxLibrary::UXLibButton& Save(CompanyNamePopupBehaviour& popup) {
        return *popup._modularComponent->Buttons[CompanyNamePopupBehaviour::SaveButton];
    }
    static const std::string& Warning(CompanyNamePopupBehaviour& popup) { return popup._warningLabelText->Text(); }

    Engine::ConsoleCapture quiet;
    TestSupport::LogCapture log;
    std::unique_ptr<Quarrowe::CorvaleApplication> app;
    // Not owned: it points at the context held by the application and is set again for each test.
    Game::Model::GameModelContext* model = nullptr;
    std::shared_ptr<Game::Presentation::PresentationContext> presentation;
    std::unique_ptr<Quarrowe::Common::Utils::SceneObjectPool> pool;
    Quarrowe::Common::Popups::PopupsSettings* settings = nullptr;
    Quarrowe::Common::UpdateScheduler::Scheduler scheduler;
    System::DateTime now = Now;
};

// The steps build on each other. A new name enables the button, and typing the current name
// afterwards keeps that verdict, although the same text left the button disabled when the popup
// opened. Reordering the steps changes the expected results.
TEST_F(CompanyPopupsTest, TheTypedNameIsCheckedOnEveryChange) {
    CompanyNamePopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr) << "opened by id alone";
    Engine::InputField& input = *popup->_inputField;
    EXPECT_EQ(input.Text(), "Old Rail Co");
    EXPECT_FALSE(Save(*popup).Interactable()) << "the unchanged name cannot be saved";

    // The text has 25 characters, one above the limit, so the last exclamation mark is dropped and
    // the rest still counts as a valid new name.
    input.SetText("Twenty-five characters!!!");
    EXPECT_EQ(input.Text(), "Twenty-five characters!!") << "cut to 24";
    EXPECT_TRUE(Save(*popup).Interactable());
    input.SetText("Old Rail Co");
    EXPECT_TRUE(Save(*popup).Interactable()) << "the current name leaves the previous check's verdict";

    input.SetText("");
    EXPECT_EQ(Warning(*popup), "");
    EXPECT_FALSE(Save(*popup).Interactable());
    // This word is caught while typing, with a warning of its own and without any save. It differs
    // from the vulgar words of the backend, which are reported after a request.
    input.SetText("The BADWORD Line");
    EXPECT_EQ(Warning(*popup), "[GUI197]");
    EXPECT_FALSE(Save(*popup).Interactable());

    // Counted as a difference, because the login and the loading in SetUp may already have sent
    // requests.
    const std::size_t before = Server().RequestCount("command_processing");
    Save(*popup).Button->Click();
    EXPECT_EQ(Server().RequestCount("command_processing"), before) << "a disabled save sends nothing";
    EXPECT_EQ(Warning(*popup), "[GUI197]");
}

TEST_F(CompanyPopupsTest, TheBackendsVerdictIsShownAndOnlyASavedNameClosesThePopup) {
    struct Case {
        const char* Name;
        const char* WarningStart;
        bool Closes;
    };
    // The same popup serves all three cases in turn, so the one that closes it has to stay last.
    // The warnings are compared by their start, because a taken name is followed by a drawn
    // number.
    const Case cases[] = {
        {"Taken Co", "[SYS030]Taken Co", false},
        {"Rude Lines", "[SYS029]", false},
        {"New Rail Co", "[GUI250]", true},
    };
    // The backend knows this word but the popup does not, so "Rude Lines" passes the check while
    // typing and is refused by the answer.
    Server().Players().SetVulgarWords({"rude"});
    Server().Players().AddUsedName("Taken Co");
    CompanyNamePopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        popup->_inputField->SetText(c.Name);
        ASSERT_TRUE(Save(*popup).Interactable());
        // Scripted anew in each round, so that a number drawn for a suggestion is known and does
        // not depend on the round before.
        Engine::Random::SetScript({512});
        // The answer is held back a moment, so that it cannot arrive before the checks below.
        Server().SetFault("command_processing", TestBackend::Fault::Delay(0.2), 1);
        Save(*popup).Button->Click();
        EXPECT_EQ(Warning(*popup), "[GUI251]");
        EXPECT_FALSE(Save(*popup).Interactable()) << "no second request while one is out";
        // "[GUI251]" is the text shown while the request is out, so any other text means that the
        // answer has been handled.
        Drive([&] { return Warning(*popup) != "[GUI251]"; });
        EXPECT_TRUE(Warning(*popup).starts_with(c.WarningStart)) << Warning(*popup);
        EXPECT_TRUE(Save(*popup).Interactable());
        EXPECT_EQ(popup->State() == PopupState::Closed, c.Closes);
    }
    // The popup object is still readable after closing, and the model holds the name from the last
    // case, not one of the refused names.
    EXPECT_EQ(Warning(*popup), "[GUI250]");
    EXPECT_EQ(model->Require<Game::Model::Player::PlayerModel>().GetData().Name, "New Rail Co");
}

TEST_F(CompanyPopupsTest, ATakenNameSuggestsTheTypedNameWithAThreeDigitNumber) {
    Server().Players().AddUsedName("Taken Co");
    CompanyNamePopupBehaviour* popup = Open();
    ASSERT_NE(popup, nullptr);
    popup->_inputField->SetText("Taken Co");
    // The scripted draw becomes the suffix: "Taken Co" and 417 give "Taken Co417", joined without
    // a space.
    Engine::Random::SetScript({417});
    Save(*popup).Button->Click();
    Drive([&] { return Warning(*popup) != "[GUI251]"; });
    EXPECT_EQ(Warning(*popup), "[SYS030]Taken Co417");
}

TEST_F(CompanyPopupsTest, TheLogoButtonCountsItsCooldownDownAndTheNameButtonIsReadyWithoutOne) {
    // The logo was changed 10 s ago; its cooldown is 60 s, the name has none in the settings.
    now = Now - System::TimeSpan::FromSeconds(10.0);
    model->Require<Game::Model::Player::PlayerModel>().SetCompanyLogoParameters("1;2;3;4;5;6");
    now = Now;
    auto* popup = OpenById<CompanyProfilePopupBehaviour>("company_profile");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->LogoEditCooldown(), System::TimeSpan::FromSeconds(60.0));
    EXPECT_EQ(popup->NameEditCooldown(), System::TimeSpan::Zero) << "a missing setting counts as 0";
    EXPECT_FALSE(popup->_backButton->SceneObject()->ActiveSelf());
    auto& logo = *popup->_editLogoButton;
    auto& name = *popup->_editCompanyNameButton;
    EXPECT_TRUE(name.Interactable());
    EXPECT_TRUE(name.Image->SceneObject()->ActiveSelf());
    EXPECT_FALSE(name.Text->SceneObject()->ActiveSelf()) << "a ready name button shows only its icon";
    EXPECT_FALSE(logo.Interactable());
    // The label still shows its normal text here, because the remaining time is written by a
    // scheduler tick and none has run since opening.
    EXPECT_EQ(logo.Text->Text(), "[GUI075]");
    RunFrame(0.02);
    scheduler.Tick();
    EXPECT_EQ(logo.Text->Text(), "50s");
    Second();
    EXPECT_EQ(logo.Text->Text(), "49s");

    logo.Button->Click();
    EXPECT_EQ(PopupManager::Instance().Peek(), popup) << "a disabled button opens nothing";
    // One second has passed already, so these 49 make 50 and use up the rest: 10 + 1 + 49 = 60.
    for (int i = 0; i < 49; ++i) Second();
    EXPECT_TRUE(logo.Interactable());
    EXPECT_EQ(logo.Text->Text(), "[GUI075]");
    // One more second would show a wrong number if the countdown entry were still running.
    Second();
    EXPECT_EQ(logo.Text->Text(), "[GUI075]") << "the countdown has stopped";

    name.Button->Click();
    auto* namePopup = dynamic_cast<CompanyNamePopupBehaviour*>(PopupManager::Instance().Peek());
    ASSERT_NE(namePopup, nullptr) << "the name button opens the name popup";
}

TEST_F(CompanyPopupsTest, TheRankLineFollowsTheCompanyAndTheTopLevelShowsAFullBar) {
    auto* popup = OpenById<CompanyProfilePopupBehaviour>("company_profile");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_companyName->Text->Text(), "Old Rail Co");
    EXPECT_EQ(popup->_rankNameText->Text(), "[company_level_2]");
    EXPECT_EQ(popup->_companyRank->Text->Text(), "[GUI074]: 2 / 3");
    EXPECT_EQ(popup->_progressBar->Text->Text(), "1500 / 5000");
    // The bar counts from the minimum of the current level while the text shows the absolute
    // value. Level 2 starts at 1000 and level 3 at 5000, so 1500 gives 500 out of 4000.
    EXPECT_EQ(popup->_progressBar->InternalData().currentValue, 500);
    EXPECT_EQ(popup->_progressBar->InternalData().maxValue, 4000);

    auto& company = model->Require<Game::Model::Company::CompanyModel>();
    // Level 3 is the last one and has no next minimum, so the bar turns to 1 of 1 and the text
    // shows the total alone, 1500 + 4500 = 6000. The open popup follows both changes without being
    // reopened.
    company.LevelUp();
    company.AddCompanyEraValuePoints(4500);
    EXPECT_EQ(popup->_rankNameText->Text(), "[company_level_3]");
    EXPECT_EQ(popup->_progressBar->Text->Text(), ::Utils::NumberExtensions::ToCV3Format(6000));
    EXPECT_EQ(popup->_progressBar->InternalData().currentValue, 1);
    EXPECT_EQ(popup->_progressBar->InternalData().maxValue, 1);

    popup->_closeButton->OnClick().Invoke();
    RunFrame(0.02);  // the close animation ends with the frame's graph answers
    EXPECT_EQ(popup->State(), PopupState::Closed);
    // The name changes and its event is sent after the popup has closed, so a subscription left
    // behind would show up as the new text.
    model->Require<Game::Model::Player::PlayerModel>().SetPlayerName("Other Rail Co");
    model->EventAggregator()->Trigger(Game::Model::Player::PlayerEvents::PlayerNameChangedEvent{});
    EXPECT_EQ(popup->_companyName->Text->Text(), "Old Rail Co") << "a closed popup hears nothing";
    // Once the close sound (due half a second after closing) has played, nothing is left scheduled.
    Second();
    EXPECT_EQ(scheduler.Count(), 0);
}

TEST_F(CompanyPopupsTest, TheLogoEditorSavesThroughTheBackendAndClosesBeforeTheAnswer) {
    // The editor opens with a logo that differs from the player's, so the save has something to
    // change and the two strings tell old from new.
    PopupManager::Instance().Open(CompanyLogoPopupParameters(Game::Model::Player::CompanyLogoData::Parse("6;5;4;3;2;1")));
    auto* popup = dynamic_cast<CompanyLogoPopupBehaviour*>(PopupManager::Instance().Peek());
    ASSERT_NE(popup, nullptr);
    // The answer is held back a moment, so that it cannot arrive before the checks below.
    Server().SetFault("command_processing", TestBackend::Fault::Delay(0.2), 1);
    popup->_saveButton->Button->Click();
    EXPECT_NE(popup->State(), PopupState::Open) << "closed without waiting for the answer";
    auto& player = model->Require<Game::Model::Player::PlayerModel>();
    // The popup is already closing, but the player keeps the old logo until the backend has
    // answered.
    EXPECT_EQ(player.GetCompanyLogoData().ToString(), "1;2;3;4;5;6");
    Drive([&] { return player.GetCompanyLogoData().ToString() == "6;5;4;3;2;1"; });
    // Compares the string itself once the wait is over, so a failure prints the logo the player
    // really has.
    EXPECT_EQ(player.GetCompanyLogoData().ToString(), "6;5;4;3;2;1");
}

} // namespace

// The mega-job popups in the booted client with its own popup manager, against the test backend:
// a tap on the mega-job train of a finished trip opens the complete popup from its shipped template
// with the mega job's rewards; its claim (or the back button) sends "LocomotiveMegaJob:Collect"
// once and closes the popup.
#include <chrono>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "Content/BootedGameFixture.h"
#include "Engine/SceneObject.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/MegaJob/LocomotiveMegaJobSessionData.h"
#include "Scripts/Game/Presentation/Popups/JobComplete/JobCompletePopupBehaviour.h"
#include "Scripts/Game/Presentation/Trainyard/TrainyardTrainData/TrainyardTrain.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "TestBackend/InitialDataRoutes.h"

namespace Content {
namespace {

using Game::Presentation::Popups::MegaJobCompletePopupBehaviour;
using Game::Presentation::Trainyard::TrainyardTrain;
using Quarrowe::Common::Popups::PopupManager;
using Quarrowe::Common::Popups::PopupState;
using MegaJobRecord = Game::Model::MegaJob::LocomotiveMegaJobData;

constexpr const char* MegaJob = "mega_job_1";
constexpr const char* FinishedAt = "2020-01-01T00:00:00Z";

class MegaJobPopupsTest : public Testing::BootedGameTest {
protected:
    bool UsesClientPopups() const override { return true; }

    // The player holds mega_job_1 with its trip over.
    void Boot() {
        nlohmann::ordered_json record = {{"DefinitionId", MegaJob},
                                         {"UnlockedAt", "2019-12-31T00:00:00Z"},
                                         {"Slots", nlohmann::ordered_json::array()},
                                         {"FinishedAt", FinishedAt},
                                         {"TravelTime", 600},
                                         {"FuelCostPerSlot", 99},
                                         {"SpeedUpFuelCostPerSlot", 99},
                                         {"DurabilityCost", 99},
                                         {"MinPower", 99},
                                         {"IsSpedUp", false}};
        nlohmann::ordered_json data = {{"LocomotiveMegaJobs", nlohmann::ordered_json::array({record})}};
        auto blocks = Server().InitialData().Part("1");
        bool replaced = false;
        for (auto& block : blocks) {
            if (block.value("Type", std::string()) != "locomotive_mega_job") continue;
            block["Data"] = data;
            replaced = true;
        }
        if (!replaced) blocks.push_back(TestBackend::InitialDataEndpoints::Block("locomotive_mega_job", data));
        Server().InitialData().SetPart("1", std::move(blocks));
        BootToGame();
        if (HasFatalFailure()) return;
        RunFrames(3);
    }
    // The trainyard's train of the finished mega job, tapped.
    void TapFinishedMegaJobTrain() {
        auto record = std::make_shared<MegaJobRecord>();
        record->DefinitionId = Game::Model::Identifiers::MegaJobIdentifiers::LocomotiveMegaJobId(MegaJob);
        record->FinishedAt = System::DateTime::Parse(FinishedAt);
        train = Engine::SceneObject::Create("MegaJobTrain")->AddComponent<TrainyardTrain>();
        train->SetMegaJobData(record);
        train->ClickOnTrain();
    }
    static MegaJobCompletePopupBehaviour* OpenComplete() {
        auto* popup = PopupManager::Instance().Get<MegaJobCompletePopupBehaviour>();
        return popup != nullptr && popup->State() == PopupState::Open ? popup : nullptr;
    }
    std::size_t Received(const std::string& command) {
        std::size_t count = 0;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) ++count;
            }
        }
        return count;
    }
    // Frames of a second of game time (none while a collection is out) until done() holds.
    template <class Done>
    bool PlayUntil(Done done, int maxFrames = 20) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        Testing::GameClock clock;
        int played = 0;
        while (played < maxFrames && !done() && std::chrono::steady_clock::now() < deadline) {
            RunFrame(clock.NextFrame(Application()));
            if (!clock.Sending()) ++played;
        }
        return done();
    }
    std::string Translate(const std::string& key) {
        return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key);
    }

    TrainyardTrain* train = nullptr;
};

TEST_F(MegaJobPopupsTest, TheFinishedMegaJobTrainOpensTheCompletePopupWhoseClaimCollectsOnce) {
    Boot();
    if (HasFatalFailure()) return;
    TapFinishedMegaJobTrain();
    ASSERT_TRUE(DriveUntil([] { return OpenComplete() != nullptr; })) << "the complete popup did not open";
    MegaJobCompletePopupBehaviour& popup = *OpenComplete();
    ASSERT_NE(popup._titleText.Get(), nullptr);
    EXPECT_EQ(popup._titleText->Text(), Translate("mega_job_1_name"));
    EXPECT_NE(popup._titleText->Text(), "mega_job_1_name");
    ASSERT_NE(popup._collectRewards.Get(), nullptr);
    EXPECT_EQ(popup._collectRewards->ShownItems().size(), 1u) << "the definition's one money reward";
    ASSERT_TRUE(popup._claimButton->Interactable());

    popup._claimButton->Button->Click();
    EXPECT_FALSE(popup._claimButton->Interactable()) << "a second claim is impossible";
    // The back button after the claim claims nothing more.
    popup._claimButton->Button->Click();
    ASSERT_TRUE(PlayUntil([this] { return Received("LocomotiveMegaJob:Collect") > 0; }))
        << "the collect never reached the backend";
    ASSERT_TRUE(DriveUntil([] { return PopupManager::Instance().Get("mega_job_complete") == nullptr ||
                                       PopupManager::Instance().Get("mega_job_complete")->State() != PopupState::Open; }));
    RunFrames(5);
    EXPECT_EQ(Received("LocomotiveMegaJob:Collect"), 1u);
}

TEST_F(MegaJobPopupsTest, TheBackButtonClaimsTheMegaJobToo) {
    Boot();
    if (HasFatalFailure()) return;
    TapFinishedMegaJobTrain();
    ASSERT_TRUE(DriveUntil([] { return OpenComplete() != nullptr; }));
    PopupManager::Instance().HandleBackButton();
    ASSERT_TRUE(PlayUntil([this] { return Received("LocomotiveMegaJob:Collect") > 0; }));
    PopupManager::Instance().HandleBackButton();
    RunFrames(5);
    EXPECT_EQ(Received("LocomotiveMegaJob:Collect"), 1u);
}

} // namespace
} // namespace Content

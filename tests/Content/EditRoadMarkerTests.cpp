// The road marker in the booted client, against the test backend: a stroke drawn with the pointer
// over the city shows the marker with the stroke's cost over its last tile; confirm places the
// roads and starts the next stroke, cancel takes them back; without the money the confirm only
// explains, until money arrives. In the removing mode a tap on a road marks it and cancel keeps it.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Content/FloatingTexts.h"
#include "BootedGameFixture.h"
#include "Content/Templates/CityTemplates.h"
#include "Engine/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Math/Quaternion.h"
#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Grid/Scripts/Data/Grid/GridData.h"
#include "Grid/Scripts/Data/GridExtensionManagers/GridExtensionsManager.h"
#include "Quarrowe.Common.Application/Events/EventAggregator.h"
#include "Quarrowe.Common.Application/Events/EventHandler.h"
#include "Quarrowe.Common.Popups/FloatingNotificationTextProvider.h"
#include "Quarrowe.Common.Popups/PopupManager.h"
#include "Scripts/Game/Model/City/Events/CityEvents.h"
#include "Scripts/Game/Model/City/Grid/Data/CityNodeData.h"
#include "Scripts/Game/Model/Warehouse/MaterialIds.h"
#include "Scripts/Game/Model/Warehouse/WarehouseModel.h"
#include "Scripts/Game/Presentation/City/CityBehaviour.h"
#include "Scripts/Game/Presentation/City/Roads/CityRoadsExtension.h"
#include "Scripts/Game/Presentation/Managers/MarkerManager.h"
#include "Scripts/Game/Presentation/Managers/SceneRegistries/CityManager.h"
#include "Scripts/Game/Presentation/UI/HUD/HUDButtons/HUDButtons.h"
#include "Scripts/Game/Presentation/UI/Markers/City/EditRoadMarker.h"
#include "Scripts/Game/Presentation/UI/Popup/PopupActions.h"
#include "Scripts/Game/Presentation/UI/Popups/EditCityRoadPopup/EditCityRoadPopupBehaviour.h"

namespace Content {
namespace {

using Quarrowe::Common::MakeHandler;
namespace City = Game::Model::City;
namespace PCity = Game::Presentation::City;
namespace Markers = Game::Presentation::UI::Markers;
using Game::Model::Warehouse::MaterialIds;

using Testing::FloatingTexts;

// The road edits' start and stop events, one line each, in order.
struct EditLog {
    // Events gather here until Take empties the list, so a comparison sees the events since the
    // previous Take.
    std::vector<std::string> lines;
    void OnStartBuilding(const City::CityRoadEvents::GridStartRoadBuildingEvent& evt) {
        // The flag tells the edit opened by the road tool from one restarted after a confirm or
        // cancel: Boot expects "start building first", the tests later expect plain "start
        // building".
        lines.push_back(evt.IsFirstBuilding ? "start building first" : "start building");
    }
    void OnStopBuilding(const City::CityRoadEvents::GridStopRoadBuildingEvent& evt) {
        lines.push_back(evt.IsConfirmed ? "stop building confirmed" : "stop building");
    }
    void OnStartRemoving(const City::CityRoadEvents::GridStartRoadRemovingEvent&) { lines.push_back("start removing"); }
    void OnStopRemoving(const City::CityRoadEvents::GridStopRoadRemovingEvent& evt) {
        lines.push_back(evt.IsConfirmed ? "stop removing confirmed" : "stop removing");
    }
    // The methods are template arguments, so the event type can be derived from the method itself,
    // and the comma folds make one call per method, left to right. The handler given to Unregister
    // is built anew from the same method and this pointer, not kept from registration, so
    // switching on and off must happen on the same EditLog object.
    template <auto... Methods>
    void Each(Quarrowe::Common::EventAggregator& bus, bool on) {
        if (on) {
            (bus.Register<Quarrowe::Common::HandlerEventOf<Methods>>(MakeHandler<Methods>(this), 0), ...);
        } else {
            (bus.Unregister<Quarrowe::Common::HandlerEventOf<Methods>>(MakeHandler<Methods>(this)), ...);
        }
    }
    // The one method list serves both directions, so a handler added here is registered and
    // unregistered alike.
    void Listen(Quarrowe::Common::EventAggregator& bus, bool on) {
        Each<&EditLog::OnStartBuilding, &EditLog::OnStopBuilding, &EditLog::OnStartRemoving, &EditLog::OnStopRemoving>(
            bus, on);
    }
    // Hands over the lines and leaves the list empty. The tests compare the result with a complete
    // vector, so an extra, missing or reordered event fails them.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

class EditRoadMarkerTest : public Testing::BootedGameTest {
protected:
    // Boot waits for the popup "edit_city_road" in the PopupManager and casts it to its behaviour
    // class, so the fixture runs with the client's popups.
    bool UsesClientPopups() const override { return true; }

    void TearDown() override {
        // The bus is null when Boot stopped before subscribing. The handlers point into this
        // fixture's events member, so they are taken off before the base class tears the game
        // down.
        if (bus != nullptr) events.Listen(*bus, false);
        BootedGameTest::TearDown();
    }
    // A player road at (1, 5) from the highway; the free tiles (2, 5) and (3, 5) of the bought
    // parcel beside it; the money given. The road tool opened from the HUD over the city.
    void Boot(int money) {
        // The blocks are set before BootToGame so that the client starts with this road and this
        // money.
        SetBlock("city_map", R"({"Population": 0, "Parcels": ["base"], "Roads": [{"Position": {"X": 1, "Y": 5}}],
            "ResidentialBuildings": [], "ServiceBuildings": []})");
        SetBlock("city_buildings", R"({"ResidentialBuildings": [], "ServiceBuildings": []})");
        // The raw string is split around the amount: Boot(15) yields "Amount": 15 inside the
        // materials list.
        SetBlock("warehouse", R"({"LevelDefinitionId": 1, "Materials": [{"DefinitionId": "money", "Amount": )" +
                                  std::to_string(money) +
                                  R"(}], "NextRefuelAt": "0001-01-01T00:00:00Z", "UpgradeFinishedAt": "0001-01-01T00:00:00Z"})");
        BootToGame();
        ShowCityHud();
        // A fatal assertion inside a helper returns from that helper alone, so the failure is
        // checked here before City() is used. The tests repeat the check after Boot for the same
        // reason.
        if (HasFatalFailure()) return;
        floating.Claim();
        ASSERT_NE(City(), nullptr);
        roads = City()->SceneObject()->GetComponent<PCity::Roads::CityRoadsExtension>();
        ASSERT_NE(roads, nullptr);
        // Grid() is null until the extensions manager has its data, and IsRoad uses it without a
        // check, so frames run until it exists.
        ASSERT_TRUE(DriveUntil([this] { return Grid() != nullptr; }));
        // PointAt projects tiles through the main camera, so the view has to be over the stroke's
        // tiles before a stroke is drawn.
        LookAtTile(2, 5);
        City()->ShowCityHUD(true);
        ASSERT_TRUE(City()->IsCameraInCity());
        bus = Presentation().Services().EventAggregator;
        ASSERT_NE(bus, nullptr);
        // Subscribed before the road button is clicked, as the first start event comes from
        // opening the tool.
        events.Listen(*bus, true);
        auto* button = Find<Game::Presentation::UI::HUD::HUDRoadButton>();
        ASSERT_NE(button, nullptr) << "the HUD has no road button";
        ASSERT_TRUE(button->_button->Button->Click());
        // Waits for the Open state and not just for the popup to exist, so the tests don't draw
        // while it is still opening.
        ASSERT_TRUE(DriveUntil([this] {
            const auto* popup = Quarrowe::Common::Popups::PopupManager::Instance().Get("edit_city_road");
            return popup != nullptr && popup->State() == Quarrowe::Common::Popups::PopupState::Open;
        }));
        popup = dynamic_cast<Game::Presentation::UI::Popups::EditCityRoadPopupBehaviour*>(
            Quarrowe::Common::Popups::PopupManager::Instance().Get("edit_city_road"));
        ASSERT_NE(popup, nullptr);
        // Besides checking the opening event, Take leaves the log empty for the test that follows.
        EXPECT_EQ(events.Take(), std::vector<std::string>{"start building first"});
    }
    PCity::CityBehaviour* City() { return Presentation().City()->CityBehaviour(); }
    ::Grid::GridData* Grid() {
        auto* extensions = City()->SceneObject()->GetComponent<::Grid::GridExtensionsManager>();
        return extensions != nullptr ? extensions->GetGridData() : nullptr;
    }
    // A position without a node counts as no road.
    bool IsRoad(int x, int y) {
        auto* node = Grid()->GetGridNodeAtPosition(x, y);
        return node != nullptr && node->HasAnyDataOfType<City::Grid::Data::CityRoadData>();
    }
    // The half added to each index moves from the tile's corner to its middle: x = 2 gives the
    // offset plus 2.5 node sizes. The grid's y runs along world z.
    static Engine::Vector3 TileCentre(int x, int y) {
        return Engine::Vector3(Templates::CityGridOffsetX + (static_cast<float>(x) + 0.5f) * Templates::CityNodeSize, 0.0f,
                               Templates::CityGridOffsetZ + (static_cast<float>(y) + 0.5f) * Templates::CityNodeSize);
    }
    void LookAtTile(int x, int y) { LookDownAt(TileCentre(x, y)); }
    void PointAt(int x, int y) {
        const Engine::Vector3 screen = Engine::Camera::Main()->WorldToScreenPoint(TileCentre(x, y));
        Engine::Input::SetMousePosition(Engine::Vector2(screen.x, screen.y));
    }
    // A stroke of the pointer over the tiles, in order.
    void Stroke(const std::vector<std::pair<int, int>>& tiles) {
        // The pointer is placed before the press, so the press lands on the first tile and not
        // where the last stroke ended. The loop visits that tile again, so a list of one tile acts
        // as a tap. The list must not be empty, as front() needs an element.
        PointAt(tiles.front().first, tiles.front().second);
        Engine::Input::PressMouseButton(0);
        RunFrame(0.05);
        for (const auto& [x, y] : tiles) {
            PointAt(x, y);
            RunFrame(0.05);
        }
        Engine::Input::ReleaseMouseButton(0);
        RunFrame(0.05);
    }
    // Gives null when no marker sits on the road extension's transform, so a marker shown for
    // something else is not mistaken for the road's. Otherwise the first EditRoadMarker among the
    // active ones is returned.
    Markers::EditRoadMarker* Marker() {
        auto* behaviour = Presentation().Markers()->ActiveBehaviour();
        if (behaviour == nullptr || !Presentation().Markers()->HasMarkerOnTransform(roads->MarkerTransform.Get())) return nullptr;
        for (auto* marker : behaviour->Markers()) {
            if (auto* typed = dynamic_cast<Markers::EditRoadMarker*>(marker)) return typed;
        }
        return nullptr;
    }
    // Frames of game time, at most maxFrames of them; the game clock stands while a collection is
    // out, so the backend's answers keep to game time.
    template <class Done>
    bool Play(Done done, double frame = 0.1, int maxFrames = 600) {
        // PlayUntil takes the frame count before the frame length, the reverse of Play's own
        // parameters. The defaults allow 600 frames of 0.1 s, which is 60 s of game time.
        return PlayUntil(done, maxFrames, frame);
    }
    std::int32_t Money() { return Presentation().Services().WarehouseModel->GetAmount(MaterialIds::Money); }
    // Flattens the received collections into the commands of one name, in the order received. A
    // collection without "Commands" adds nothing.
    std::vector<nlohmann::ordered_json> Received(const std::string& command) {
        std::vector<nlohmann::ordered_json> found;
        for (const auto& collection : Server().Commands().Received("command_processing_collection")) {
            for (const auto& sent : collection.value("Commands", nlohmann::ordered_json::array())) {
                if (sent.value("Command", std::string()) == command) found.push_back(sent);
            }
        }
        return found;
    }
    // Looked up by key through the game's own translation, so the tests don't depend on the
    // wording.
    std::string Text(const char* key) { return Game::Presentation::UI::Popup::PopupActions::Translate(&Presentation(), key); }

    // These three pointers are borrowed from the running game and stay null until Boot has found
    // them.
    PCity::Roads::CityRoadsExtension* roads = nullptr;
    Game::Presentation::UI::Popups::EditCityRoadPopupBehaviour* popup = nullptr;
    Quarrowe::Common::EventAggregator* bus = nullptr;
    EditLog events;
    FloatingTexts floating;
};

TEST_F(EditRoadMarkerTest, AStrokeShowsTheMarkerWithItsCostAndConfirmPlacesTheRoadsAndStartsTheNextStroke) {
    Boot(5000);
    ASSERT_FALSE(HasFatalFailure());
    Stroke({{2, 5}, {3, 5}});
    // The tiles carry road data before the confirm, so IsRoad alone can't tell a pending stroke
    // from a placed one. That is why the command and the money are checked further down.
    ASSERT_TRUE(IsRoad(2, 5) && IsRoad(3, 5)) << "the stroke drew no road";
    Markers::EditRoadMarker* marker = Marker();
    ASSERT_NE(marker, nullptr) << "no road marker after the stroke";
    EXPECT_TRUE(marker->IsAdding());
    EXPECT_EQ(marker->Cost(), 20) << "two tiles at the road price of 10";
    EXPECT_TRUE(marker->_confirmButton->Interactable());
    // Over the corner of the stroke's last tile.
    const Engine::Vector3 at = roads->MarkerTransform->Position();
    // No half is added here: the marker stands at 3.0 node sizes, while TileCentre(3, 5) lies at
    // 3.5.
    EXPECT_FLOAT_EQ(at.x, Templates::CityGridOffsetX + 3.0f * Templates::CityNodeSize);
    EXPECT_FLOAT_EQ(at.z, Templates::CityGridOffsetZ + 5.0f * Templates::CityNodeSize);

    ASSERT_TRUE(marker->_confirmButton->Button->Click());
    // Read with no frame in between, which shows that the stop event is raised within the click
    // itself.
    EXPECT_EQ(events.Take(), std::vector<std::string>{"stop building confirmed"}) << "the next stroke starts a tick later";
    EXPECT_EQ(Marker(), nullptr) << "the marker outlived its edit";
    RunFrame(0.05);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"start building"});
    ASSERT_TRUE(Play([this] { return !Received("CityMap:PlaceRoad").empty(); }));
    // One command carries the whole stroke, its tiles written as x_y in the order drawn.
    EXPECT_EQ(Received("CityMap:PlaceRoad")[0]["Parameters"].dump(), R"({"Tiles":["2_5","3_5"]})");
    EXPECT_EQ(Money(), 5000 - 20);
    EXPECT_TRUE(IsRoad(2, 5) && IsRoad(3, 5));
    EXPECT_TRUE(floating.Shown.empty());

    // Removing: a tap marks the player road; cancel keeps it and starts the next removal.
    popup->_modeSwitchButtons->OnClick();
    // Drops the events of the mode switch, so the next comparison starts with the tap.
    events.Take();
    Stroke({{3, 5}});
    marker = Marker();
    ASSERT_NE(marker, nullptr) << "no road marker after the removing tap";
    EXPECT_FALSE(marker->IsAdding());
    // Removing one tile costs 4, against 10 for placing one.
    EXPECT_EQ(marker->Cost(), 4);
    ASSERT_TRUE(marker->_cancelButton->Button->Click());
    EXPECT_EQ(events.Take(), std::vector<std::string>{"stop removing"});
    EXPECT_EQ(Marker(), nullptr);
    RunFrame(0.05);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"start removing"});
    EXPECT_TRUE(IsRoad(3, 5)) << "cancel removed the road";
}

TEST_F(EditRoadMarkerTest, WithoutTheMoneyTheConfirmExplainsUntilMoneyArrivesAndCancelTakesTheStrokeBack) {
    Boot(15);
    ASSERT_FALSE(HasFatalFailure());
    Stroke({{2, 5}, {3, 5}});
    Markers::EditRoadMarker* marker = Marker();
    ASSERT_NE(marker, nullptr) << "no road marker after the stroke";
    EXPECT_EQ(marker->Cost(), 20);
    EXPECT_FALSE(marker->_confirmButton->Interactable()) << "confirm enabled with 15 of 20";
    // The marker button's Interactable is separate from the inner Button, which still accepts the
    // click and so can show the explanation.
    ASSERT_TRUE(marker->_confirmButton->Button->Click()) << "the disabled confirm takes no tap";
    EXPECT_EQ(floating.Shown, std::vector<std::string>{Text("GUI439")});
    EXPECT_TRUE(events.Take().empty()) << "the disabled confirm ended the edit";
    // The same marker object is still up, so the edit goes on after the refused confirm.
    EXPECT_EQ(Marker(), marker);

    // Money of another kind changes nothing; money itself enables the confirm.
    auto& warehouse = Presentation().Services().GameModel->Require<Game::Model::Warehouse::WarehouseModel>();
    warehouse.Add(Game::Model::Identifiers::MaterialId("gem"), 1);
    RunFrame(0.05);
    EXPECT_FALSE(marker->_confirmButton->Interactable());
    // 15 + 5 = 20 meets the cost exactly, so this checks the boundary: equal money is enough.
    warehouse.Add(MaterialIds::Money, 5);
    RunFrame(0.05);
    EXPECT_TRUE(marker->_confirmButton->Interactable()) << "the arrived money left the confirm disabled";

    ASSERT_TRUE(marker->_cancelButton->Button->Click());
    EXPECT_EQ(events.Take(), std::vector<std::string>{"stop building"});
    // Fails if either tile is still a road, so the whole stroke has to be gone.
    EXPECT_FALSE(IsRoad(2, 5) || IsRoad(3, 5)) << "cancel kept the stroke";
    RunFrame(0.05);
    EXPECT_EQ(events.Take(), std::vector<std::string>{"start building"});
    EXPECT_TRUE(Received("CityMap:PlaceRoad").empty());
    // The starting 15 plus the 5 added: the cancelled stroke cost nothing.
    EXPECT_EQ(Money(), 20);
}

} // namespace
} // namespace Content

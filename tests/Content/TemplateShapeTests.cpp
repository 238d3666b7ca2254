// The popup templates built from shared builder functions keep their shape: each prototype's
// hierarchy (names, flags, components in order, the handles each component holds into its own
// tree, rect geometry, texts, sprites set) hashes to the value recorded when it was last checked
// by hand. A mismatch prints the whole description of the template.
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Content/ContentRegistry.h"
#include "Engine/Component.h"
#include "Engine/Resources.h"
#include "Engine/SceneObject.h"
#include "Engine/Templates.h"
#include "Engine/Transform.h"
#include "Engine/UI/Image.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/JobCards/JobTrainCards.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/MegaJobFoldingCardBehaviour.h"
#include "Scripts/Game/Presentation/UI/Popups/TrainList/TrainListPopupBehaviour.h"
#include "TestSupport/EngineTest.h"

namespace Content {
namespace {

struct Shape {
    std::string_view Key;
    std::uint64_t Hash;
};

// Each popup, card, list-item and tooltip template, with its hash.
constexpr Shape Shapes[] = {
    {"Popups/server_error", 16177237156039408512ULL},
    {"Popups/update", 10534873059768039929ULL},
    {"Popups/unsaved_changes", 5503402762423528371ULL},
    {"Popups/ux_testing", 8539776467256006940ULL},
    {"Popups/message_box", 13131459543156696479ULL},
    {"Popups/disclaimer", 9430217961847879960ULL},
    {"Popups/connection_lost", 10625991511907866650ULL},
    {"Popups/generic_info", 11804816284773455406ULL},
    {"Popups/quit", 5733069814098075655ULL},
    {"Popups/input", 11584303499161348582ULL},
    {"Popups/welcome", 9928378310761406327ULL},
    {"Popups/player_level_up", 8818529628918639585ULL},
    {"Popups/info_popup", 15751451221304533558ULL},
    {"Popups/rate_box", 3484156165949728353ULL},
    {"Popups/premium_upgrade", 11919058710458197375ULL},
    {"Popups/gift", 11391206816111483848ULL},
    {"Popups/performance_warning", 15855997107009904735ULL},
    {"Popups/intro", 4528611400433988324ULL},
    {"Popups/full_bank", 1429586739449983031ULL},
    {"Popups/confirmation", 9879453865896554837ULL},
    {"Popups/screen_transition", 4178073134976299091ULL},
    {"Popups/account_deletion", 6611886561017743463ULL},
    {"Popups/player_restore", 11137539498274156437ULL},
    {"Popups/restore_confirmation", 11990065090640353671ULL},
    {"Popups/nuvo_id", 12633163768430253385ULL},
    {"Popups/demographic_survey", 10862678750552267748ULL},
    {"Popups/cinematic_locomotive", 9002520030137631089ULL},
    {"Popups/settings", 11726283097904611574ULL},
    {"Popups/news", 6313981416091190474ULL},
    {"Assets/Prefabs/UI/Dialogue/LeftBubble", 4294407774894775156ULL},
    {"Assets/Prefabs/UI/Dialogue/RightBubble", 15713923841836835167ULL},
    {"Popups/dialogue", 16436297984261210472ULL},
    {"PopupItems/Dispatch/job_reward_item", 11391786522066159527ULL},
    {"PopupItems/Dispatch/cargo_job_card", 17353593103047863020ULL},
    {"PopupItems/Dispatch/material_job_card", 6507899518751582915ULL},
    {"PopupItems/Dispatch/map_jobs_reminder_card", 10193932186167242804ULL},
    {"PopupItems/Dispatch/card_group", 18263386984785696788ULL},
    {"PopupItems/Dispatch/available_train_card", 414956396572898990ULL},
    {"PopupItems/Dispatch/maintenance_train_card", 13237502779438072336ULL},
    {"PopupItems/Dispatch/in_use_train_card", 14074210019917950655ULL},
    {"PopupItems/Dispatch/train_requirement_badge", 8015503029363351713ULL},
    {"PopupItems/Dispatch/event_shop_card", 7514606907550446892ULL},
    {"PopupItems/Dispatch/show_more_button", 16592612209751957711ULL},
    {"PopupItems/Dispatch/passengers_job_card", 17146649151072081144ULL},
    {"Popups/dispatch_train", 14144433295964944865ULL},
    {"Popups/passenger_station", 13690509462533332473ULL},
    {"Popups/claim", 9919064296882025252ULL},
    {"Popups/claim_material_slider", 17134777617480058871ULL},
    {"Popups/job_complete", 1816659246626567021ULL},
    {"Popups/job_complete_upgrade", 17860855623455071814ULL},
    {"Popups/mega_job_complete", 6676546106345771552ULL},
    {"UI/Cards/MaterialItem", 8003352774988526623ULL},
    {"UI/Cards/RequirementItem", 3609525209437678172ULL},
    {"UI/Cards/PassMilestoneRewardItem", 16657746649728623109ULL},
    {"UI/Cards/RegularOfferShopCard", 2177563052146043595ULL},
    {"UI/Cards/ShopWagonCard", 15288348124445985643ULL},
    {"UI/Cards/RegularOfferShopRecapEraCard", 6557687549794614765ULL},
    {"UI/Cards/OfferPriceButtons", 6893955667374615505ULL},
    {"UI/Cards/ShopItem", 910799749455665363ULL},
    {"UI/Cards/TrainCard", 5081401759275333722ULL},
    {"UI/Cards/WagonCard", 5852060979831564798ULL},
    {"UI/Cards/CityBuildingCard", 11337837664715418354ULL},
    {"UI/Cards/SingleOfferCard", 15878524125591552413ULL},
    {"UI/Cards/SingleBonusOfferCard", 14959887208574150218ULL},
    {"UI/Cards/MultipleItemsOfferCard", 17574418511084246839ULL},
    {"UI/Cards/BundleOfferCard", 10988481707804881072ULL},
    {"UI/Cards/DemographicSurveyCard", 9521957253838151488ULL},
    {"UI/Cards/GameplaySurveyCard", 9561760815256938736ULL},
    {"Popups/company_profile", 9174738722683260758ULL},
    {"Popups/company_name", 2605593175931427765ULL},
    {"Popups/company_logo", 1480052695348790849ULL},
    {"Popups/company_value", 60280701427216142ULL},
    {"UI/Cards/EraPassMilestoneRewardItem", 6939906754583600259ULL},
    {"UI/Cards/EventPassMilestoneRewardItem", 5006315648385963499ULL},
    {"Popups/era_pass", 14974841374960462994ULL},
    {"Popups/era_pass_offer", 6292987453946118460ULL},
    {"Popups/event_pass", 4194814668681437895ULL},
    {"Popups/event_endless_chest_claim", 16223395868112372628ULL},
    {"Popups/event_pass_offer", 8758908779003724613ULL},
    {"Popups/event_pass_super_premium_pass_offer", 14130655774268705711ULL},
    {"UI/Cards/WeeklyTasksReward", 17718778275850711408ULL},
    {"UI/Cards/DailyTaskCard", 5155837645717206129ULL},
    {"Popups/weekly_tasks", 7616999088550471592ULL},
    {"Popups/city_info", 8219971491543683708ULL},
    {"Popups/city_expand", 13093273162135064417ULL},
    {"Popups/city_building", 5736322793839078977ULL},
    {"Popups/city_building_upgrade", 12973983190163043162ULL},
    {"Popups/edit_city_road", 14479779885080939994ULL},
    {"Popups/edit_city_building", 14956752756843791755ULL},
    {"Popups/place_building_confirmation", 14014155675178257521ULL},
    {"PopupItems/Buildings/warehouse_item", 14864939845275351535ULL},
    {"PopupItems/Buildings/warehouse_tab", 720966763861457711ULL},
    {"PopupItems/Buildings/build_unlock_item", 13612101664533399057ULL},
    {"Popups/warehouse", 5404525861560676177ULL},
    {"Popups/fuel_station", 1362918153200767038ULL},
    {"Popups/cargo_crane", 5673406000202861502ULL},
    {"Popups/build_building", 5053821128515458271ULL},
    {"Popups/build_upgrade_complete", 2724725381470205821ULL},
    {"Popups/warehouse_upgrade", 16632820184701823955ULL},
    {"Popups/wagon_depot_upgrade", 10095403166128931064ULL},
    {"Popups/locomotive_depot_upgrade", 10008880081884729696ULL},
    {"Popups/fuel_station_upgrade", 1223841213385830676ULL},
    {"Popups/passengers_station_upgrade", 4694348165486111617ULL},
    {"Popups/cargo_crane_upgrade", 990103511194701430ULL},
    {"Popups/warehouse_upgrade_complete", 13809649862821142100ULL},
    {"Popups/wagon_depot_upgrade_complete", 7483930356168698432ULL},
    {"Popups/fuel_station_upgrade_complete", 13394137083019939104ULL},
    {"Popups/locomotive_depot_upgrade_complete", 3257154120758228919ULL},
    {"Popups/cargo_upgrade_complete", 4680097017534128802ULL},
    {"Popups/passenger_station_upgrade_complete", 6450884870446108754ULL},
    {"Popups/passenger_station_info", 1134955189390652243ULL},
    {"PopupItems/Buildings/factory_slot", 1684867693843175458ULL},
    {"PopupItems/Buildings/consumable_item", 7677425306872198192ULL},
    {"Popups/factory_popup", 15449960985401266527ULL},
    {"Popups/factory_upgrade", 3705984678961885631ULL},
    {"Popups/factory_upgrade_complete", 4177772488951323546ULL},
    {"Popups/factory_consumables", 1823402926380682364ULL},
    {"Popups/locomotive_detail", 5815558541735644209ULL},
    {"PopupItems/Depots/locomotive_depot_card", 7020326610251851087ULL},
    {"PopupItems/Depots/locomotive_depot_tab", 18171012797094409426ULL},
    {"PopupItems/Depots/locomotive_depot_era_tab", 594120635315662588ULL},
    {"PopupItems/Depots/wagon_depot_card", 8042183106560942530ULL},
    {"PopupItems/Depots/wagon_depot_tab", 10269627156237828078ULL},
    {"PopupItems/Depots/wagon_depot_material_button", 477432515095860333ULL},
    {"Popups/locomotive_depot", 4033719299039980556ULL},
    {"Popups/wagon_depo", 16686655488820661200ULL},
    {"Popups/headquarters", 12328286262765149286ULL},
    {"Popups/era_screen_transition", 4246724018115927863ULL},
    {"PopupItems/Map/era_selector_item", 9141754811057649517ULL},
    {"PopupItems/Map/event_hub_reward", 603936085770342565ULL},
    {"Popups/map", 16820707082879970048ULL},
    {"Popups/region", 9449524085090430285ULL},
    {"Popups/event_hub", 13205375360255893907ULL},
    {"PopupItems/Trains/train_list_item", 14123106832505756801ULL},
    {"PopupItems/Trains/train_list_item_maintenance", 16940058300351671057ULL},
    {"PopupItems/Trains/mega_job_folding_card_item", 3573361820917363886ULL},
    {"PopupItems/Trains/mega_job_folding_card", 15516902498549382180ULL},
    {"Popups/train_list", 10011604134714343642ULL},
    {"Popups/train_follow", 14945620732700131225ULL},
    {"Popups/starting_new_line", 11948877690535474009ULL},
    {"Popups/automatization_warning", 5698829914744773728ULL},
    {"Popups/durability_consumables", 11307592904014845743ULL},
    {"Popups/fuel_station_consumables", 12007253287698122352ULL},
    {"Popups/passengers_station_consumables", 15847807220409836354ULL},
    {"PopupItems/Automation/automatization_locomotive_card", 11650069738308566826ULL},
    {"PopupItems/Automation/automatization_locomotive_maintenance_card", 1405884787758243241ULL},
    {"PopupItems/Automation/automatization_requirements_card", 16079976844094019485ULL},
    {"PopupItems/Automation/automatization_cargo_location_card", 524482288132009570ULL},
    {"PopupItems/Automation/automatization_passengers_location_card", 14223640918422751366ULL},
    {"Popups/automatization_cargo_location", 18446502646079204673ULL},
    {"Popups/automatization_passenger_location", 15881262183169350684ULL},
    {"PopupItems/Shop/PiggyBank", 17586598196236479100ULL},
    {"Popups/piggy_banks", 17482149882485691773ULL},
    {"PopupItems/Shop/MixItemsOffer", 4069881302236958498ULL},
    {"PopupItems/Shop/LocomotiveOffer", 15260447047222792018ULL},
    {"Popups/special_offers", 774435650480947950ULL},
    {"Popups/payment_failed", 16802769100117268445ULL},
    {"Popups/purchase_unavailable", 15915120639714275953ULL},
    {"Popups/market", 6501736040921506778ULL},
    {"Popups/regular_offer_shop", 16007659545777816576ULL},
    {"Popups/wagon_shop_buy_detail", 6139541740521045282ULL},
    {"Popups/wagon_shop_stats_detail", 14225157698201471494ULL},
    {"Popups/social_invite", 10158492644573461319ULL},
    {"PopupItems/Headquarters/TaskCard", 6484693165249924874ULL},
    {"Popups/achievements", 2324505594035134126ULL},
    {"Popups/challenges", 16912254774122166958ULL},
    {"Popups/video", 9458294311737191002ULL},
    {"Videos/Tutorial", 8638344151346791900ULL},
    {"PopupItems/City/city_building_card", 4916815294581563899ULL},
    {"Popups/shop_service_buildings", 4710799368663514689ULL},
    {"Popups/shop_residential_buildings", 9877851361917643451ULL},
    {"Popups/buildings_inventory", 5137878276352793682ULL},
    {"PopupItems/MegaJob/mega_job_slot_card", 7409350530576400447ULL},
    {"PopupItems/MegaJob/mega_job_train_card", 1392825376568265047ULL},
    {"Popups/mega_job", 15899382255181232443ULL},
    {"Popups/material", 2924188810130200036ULL},
    {"Assets/Prefabs/UI/Tooltips/MaterialTooltip", 13417002680156168554ULL},
    {"Assets/Prefabs/UI/Tooltips/TextsTooltip", 3573467479733332351ULL},
    {"Assets/Prefabs/UI/Tooltips/TextButtonTooltip", 3282300105456579796ULL},
    {"Assets/Prefabs/UI/Tooltips/InfoTooltipType01", 18125855338583614833ULL},
    {"Assets/Prefabs/UI/Tooltips/GemsConfirmationTooltip", 10786550984709306733ULL},
    {"Assets/Prefabs/UI/Tooltips/InfoTooltipType02", 4371283728987523074ULL},
    {"Assets/Prefabs/UI/Tooltips/BankInfoTooltip", 17264459531528649793ULL},
    {"Assets/Prefabs/UI/Tooltips/PopulationInfoTooltip", 2843791699672121105ULL},
    {"Assets/Prefabs/UI/Tooltips/NuvoIdTooltip", 13944940704937587505ULL},
};

std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Every scene object and component of a tree, in depth-first order, with its position in the
// description ("o<N>" for an object, "o<N>.c<M>" for a component).
void Collect(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& objects) {
    objects.push_back(&object);
    Engine::Transform* transform = object.Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) Collect(*transform->GetChild(i)->SceneObject(), objects);
}

std::string Vec(const Engine::Vector2& v) {
    std::ostringstream out;
    out << v.x << "," << v.y;
    return out.str();
}

std::string Vec(const Engine::Vector3& v) {
    std::ostringstream out;
    out << v.x << "," << v.y << "," << v.z;
    return out.str();
}

// The handles a component holds into its tree: cloning it copies each of them once, so the
// use count of each target's life grows by the number of handles to it.
using Ids = std::vector<std::pair<const System::TrackedObject*, std::string>>;

std::string Handles(const Engine::Component& component, const Ids& ids) {
    std::vector<long> before;
    for (const auto& [object, id] : ids) before.push_back(object->Life().use_count());
    std::string out;
    const auto copy = component.Clone();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const long added = ids[i].first->Life().use_count() - before[i];
        if (added != 0) out += " " + ids[i].second + "x" + std::to_string(added);
    }
    return out;
}

std::string Describe(Engine::SceneObject& root) {
    std::vector<Engine::SceneObject*> objects;
    Collect(root, objects);
    Ids ids;
    std::map<const Engine::SceneObject*, std::string> objectIds;
    std::vector<std::vector<Engine::Component*>> components(objects.size());
    for (std::size_t i = 0; i < objects.size(); ++i) {
        objectIds[objects[i]] = "o" + std::to_string(i);
        ids.emplace_back(objects[i], "o" + std::to_string(i));
        objects[i]->ForEachComponent<Engine::Component>([&](Engine::Component* c) { components[i].push_back(c); });
        for (std::size_t j = 0; j < components[i].size(); ++j)
            ids.emplace_back(components[i][j], "o" + std::to_string(i) + ".c" + std::to_string(j));
    }
    std::ostringstream out;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        Engine::SceneObject& object = *objects[i];
        const Engine::Transform* parent = object.Transform()->Parent();
        out << "o" << i << " '" << object.Name() << "' parent="
            << (parent != nullptr && objectIds.count(parent->SceneObject()) != 0 ? objectIds[parent->SceneObject()] : "-")
            << " active=" << object.ActiveSelf() << " layer=" << object.Layer() << " tag=" << object.Tag() << "\n";
        for (std::size_t j = 0; j < components[i].size(); ++j) {
            Engine::Component& c = *components[i][j];
            out << "  c" << j << " " << c.TypeName() << " enabled=" << c.EnabledFlag();
            if (const auto* rect = dynamic_cast<const Engine::UIRect*>(&c)) {
                out << " anchors=" << Vec(rect->AnchorMin()) << "/" << Vec(rect->AnchorMax())
                    << " pivot=" << Vec(rect->Pivot()) << " size=" << Vec(rect->SizeDelta())
                    << " at=" << Vec(rect->AnchoredPosition3D());
            } else if (const auto* transform = dynamic_cast<const Engine::Transform*>(&c)) {
                out << " at=" << Vec(transform->LocalPosition());
            }
            if (const auto* transform = dynamic_cast<const Engine::Transform*>(&c))
                out << " scale=" << Vec(transform->LocalScale());
            if (const auto* text = dynamic_cast<const Engine::TextComponent*>(&c))
                out << " text='" << text->Text() << "' font=" << text->FontSize();
            if (const auto* image = dynamic_cast<const Engine::Image*>(&c)) out << " sprite=" << (image->Sprite() != nullptr);
            if (dynamic_cast<const Engine::Transform*>(&c) == nullptr) out << " handles:" << Handles(c, ids);
            out << "\n";
        }
    }
    return out.str();
}

class TemplateShapeTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        RegisterAll();
    }
};

TEST_F(TemplateShapeTest, EachFoldedPopupTemplateBuildsTheSameHierarchyAsRecorded) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(std::string(shape.Key));
        Engine::SceneObject* root = Engine::Templates::Get(std::string(shape.Key));
        ASSERT_NE(root, nullptr);
        const std::string description = Describe(*root);
        const std::uint64_t hash = Fnv1a(description);
        EXPECT_EQ(hash, shape.Hash) << "{\"" << shape.Key << "\", " << hash << "ULL},\n" << description;
    }
}


// The train cards and rows list their train states in the order of their state fields: the
// dispatch's in-use card and the train list's row with the state of a train ready to unload, the
// mega-job card without it.
TEST_F(TemplateShapeTest, TheTrainCardsAndRowsListTheirTrainStatesInTheOrderOfTheirFields) {
    const std::vector<std::string> common{"Loading",        "PriorityLoading",        "Departing",
                                          "PriorityDeparting", "EnRoute",             "PriorityEnRoute",
                                          "WaitingForRail", "PriorityWaitingForRail", "Arriving",
                                          "PriorityArriving", "Arrived"};
    std::vector<std::string> withUnload = common;
    withUnload.push_back("ReadyToUnload");
    const auto names = [](const auto* manager) {
        std::vector<std::string> out;
        if (manager == nullptr) return out;
        for (const auto& state : manager->States) out.push_back(state != nullptr ? state->Name() : "-");
        return out;
    };
    namespace SW = Game::Presentation::SharedWidgets;
    namespace UI = Game::Presentation::UI::Popups;
    struct Case {
        const char* Key;
        std::vector<std::string> Shown;
        std::vector<std::string> Expected;
    };
    const auto* inUse = Engine::Resources::Load<SW::JobTrainInUseCardBehaviour>("PopupItems/Dispatch/in_use_train_card");
    const auto* row = Engine::Resources::Load<UI::TrainListItemBehaviour>("PopupItems/Trains/train_list_item");
    const auto* megaJob = Engine::Resources::Load<UI::MegaJobFoldingCardBehaviour>("PopupItems/Trains/mega_job_folding_card");
    ASSERT_NE(inUse, nullptr);
    ASSERT_NE(row, nullptr);
    ASSERT_NE(megaJob, nullptr);
    const Case cases[] = {
        {"in-use train card", names(inUse->_trainStateManager.Get()), withUnload},
        {"train list row", names(row->_stateManager.Get()), withUnload},
        {"mega-job card", names(megaJob->_trainStateStateManager.Get()), common},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Key);
        EXPECT_EQ(c.Shown, c.Expected);
    }
}

} // namespace
} // namespace Content

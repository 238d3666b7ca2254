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
    {"PopupItems/Dispatch/cargo_job_card", 17386309141656262648ULL},
    {"PopupItems/Dispatch/material_job_card", 1685766661477612620ULL},
    {"PopupItems/Dispatch/map_jobs_reminder_card", 9590629441107592247ULL},
    {"PopupItems/Dispatch/card_group", 18263386984785696788ULL},
    {"PopupItems/Dispatch/available_train_card", 270147322227311623ULL},
    {"PopupItems/Dispatch/maintenance_train_card", 10970247380517498410ULL},
    {"PopupItems/Dispatch/in_use_train_card", 9073094084263333934ULL},
    {"PopupItems/Dispatch/train_requirement_badge", 17819685770046087021ULL},
    {"PopupItems/Dispatch/event_shop_card", 7514606907550446892ULL},
    {"PopupItems/Dispatch/show_more_button", 16592612209751957711ULL},
    {"PopupItems/Dispatch/passengers_job_card", 13907765318924232373ULL},
    {"Popups/dispatch_train", 6788174315229752397ULL},
    {"Popups/passenger_station", 7214759838359790292ULL},
    {"Popups/claim", 9919064296882025252ULL},
    {"Popups/claim_material_slider", 7304815104826399702ULL},
    {"Popups/job_complete", 1816659246626567021ULL},
    {"Popups/job_complete_upgrade", 17860855623455071814ULL},
    {"Popups/mega_job_complete", 6676546106345771552ULL},
    {"UI/Cards/MaterialItem", 7536417849943200709ULL},
    {"UI/Cards/RequirementItem", 3609525209437678172ULL},
    {"UI/Cards/PassMilestoneRewardItem", 15746566862935088182ULL},
    {"UI/Cards/RegularOfferShopCard", 6211624881737261659ULL},
    {"UI/Cards/ShopWagonCard", 15310871514462077970ULL},
    {"UI/Cards/RegularOfferShopRecapEraCard", 9434405467624132254ULL},
    {"UI/Cards/OfferPriceButtons", 8997419295696393956ULL},
    {"UI/Cards/ShopItem", 10194107411807252210ULL},
    {"UI/Cards/TrainCard", 11389414233540925961ULL},
    {"UI/Cards/WagonCard", 1384793188309025899ULL},
    {"UI/Cards/CityBuildingCard", 13972750574811279496ULL},
    {"UI/Cards/SingleOfferCard", 12706595395229309905ULL},
    {"UI/Cards/SingleBonusOfferCard", 11770981835933098792ULL},
    {"UI/Cards/MultipleItemsOfferCard", 3674686501283615163ULL},
    {"UI/Cards/BundleOfferCard", 9190038667499613353ULL},
    {"UI/Cards/DemographicSurveyCard", 2636770777425819758ULL},
    {"UI/Cards/GameplaySurveyCard", 6817453386419727931ULL},
    {"Popups/company_profile", 14405227196077124183ULL},
    {"Popups/company_name", 13556975521355802053ULL},
    {"Popups/company_logo", 17637751817359940812ULL},
    {"Popups/company_value", 15406428704696572617ULL},
    {"UI/Cards/EraPassMilestoneRewardItem", 13039672496894756013ULL},
    {"UI/Cards/EventPassMilestoneRewardItem", 18418842292574300849ULL},
    {"Popups/era_pass", 13277222159206445087ULL},
    {"Popups/era_pass_offer", 4170948136592500180ULL},
    {"Popups/event_pass", 385066427829730403ULL},
    {"Popups/event_endless_chest_claim", 9095487012270196851ULL},
    {"Popups/event_pass_offer", 1198383657850686807ULL},
    {"Popups/event_pass_super_premium_pass_offer", 3513871826091500576ULL},
    {"UI/Cards/WeeklyTasksReward", 4599972199141897920ULL},
    {"UI/Cards/DailyTaskCard", 12042885594031841552ULL},
    {"Popups/weekly_tasks", 2356246239251569485ULL},
    {"Popups/city_info", 8219971491543683708ULL},
    {"Popups/city_expand", 13093273162135064417ULL},
    {"Popups/city_building", 5736322793839078977ULL},
    {"Popups/city_building_upgrade", 12973983190163043162ULL},
    {"Popups/edit_city_road", 14479779885080939994ULL},
    {"Popups/edit_city_building", 14956752756843791755ULL},
    {"Popups/place_building_confirmation", 14014155675178257521ULL},
    {"PopupItems/Buildings/warehouse_item", 13564719447424270235ULL},
    {"PopupItems/Buildings/warehouse_tab", 14387165541342071550ULL},
    {"PopupItems/Buildings/build_unlock_item", 5052480765326324931ULL},
    {"Popups/warehouse", 14940188635080104402ULL},
    {"Popups/fuel_station", 1483400545224330616ULL},
    {"Popups/cargo_crane", 16456244127410313674ULL},
    {"Popups/build_building", 17272405409005346226ULL},
    {"Popups/build_upgrade_complete", 4044963418306935726ULL},
    {"Popups/warehouse_upgrade", 1412512682112591903ULL},
    {"Popups/wagon_depot_upgrade", 5166595636138852037ULL},
    {"Popups/locomotive_depot_upgrade", 3072791010752011015ULL},
    {"Popups/fuel_station_upgrade", 4278379678214733111ULL},
    {"Popups/passengers_station_upgrade", 14830008117840378160ULL},
    {"Popups/cargo_crane_upgrade", 8871082823705284511ULL},
    {"Popups/warehouse_upgrade_complete", 1625716984197672005ULL},
    {"Popups/wagon_depot_upgrade_complete", 12595412569251054499ULL},
    {"Popups/fuel_station_upgrade_complete", 10980142630211821207ULL},
    {"Popups/locomotive_depot_upgrade_complete", 16742028746885578893ULL},
    {"Popups/cargo_upgrade_complete", 11927618679378287061ULL},
    {"Popups/passenger_station_upgrade_complete", 18338451833959912849ULL},
    {"Popups/passenger_station_info", 15715039082704327645ULL},
    {"PopupItems/Buildings/factory_slot", 15427318060986077539ULL},
    {"PopupItems/Buildings/consumable_item", 18358849953740944674ULL},
    {"Popups/factory_popup", 379344794080284512ULL},
    {"Popups/factory_upgrade", 3923902242022210720ULL},
    {"Popups/factory_upgrade_complete", 15210299549415477605ULL},
    {"Popups/factory_consumables", 760139813738288180ULL},
    {"Popups/locomotive_detail", 4130183183180974281ULL},
    {"PopupItems/Depots/locomotive_depot_card", 2445812295349840332ULL},
    {"PopupItems/Depots/locomotive_depot_tab", 2785877599487265473ULL},
    {"PopupItems/Depots/locomotive_depot_era_tab", 18278576136224584244ULL},
    {"PopupItems/Depots/wagon_depot_card", 3365940690720507395ULL},
    {"PopupItems/Depots/wagon_depot_tab", 255068111580156989ULL},
    {"PopupItems/Depots/wagon_depot_material_button", 14067424523604203445ULL},
    {"Popups/locomotive_depot", 4434148713290541663ULL},
    {"Popups/wagon_depo", 10480611584019978149ULL},
    {"Popups/headquarters", 12328286262765149286ULL},
    {"Popups/era_screen_transition", 4246724018115927863ULL},
    {"PopupItems/Map/era_selector_item", 18228413358724011380ULL},
    {"PopupItems/Map/event_hub_reward", 603936085770342565ULL},
    {"Popups/map", 9929051674190576785ULL},
    {"Popups/region", 6576877579681449845ULL},
    {"Popups/event_hub", 6251567925557409170ULL},
    {"PopupItems/Trains/train_list_item", 17463323981903831856ULL},
    {"PopupItems/Trains/train_list_item_maintenance", 8579392822463522125ULL},
    {"PopupItems/Trains/mega_job_folding_card_item", 16001147417988289976ULL},
    {"PopupItems/Trains/mega_job_folding_card", 4576877476869228785ULL},
    {"Popups/train_list", 12527816512410947739ULL},
    {"Popups/train_follow", 17326073249516666790ULL},
    {"Popups/starting_new_line", 5277805167206410418ULL},
    {"Popups/automatization_warning", 5918697397454567690ULL},
    {"Popups/durability_consumables", 17495978666060401911ULL},
    {"Popups/fuel_station_consumables", 9844719632500633180ULL},
    {"Popups/passengers_station_consumables", 180447968702823758ULL},
    {"PopupItems/Automation/automatization_locomotive_card", 16799701448725543747ULL},
    {"PopupItems/Automation/automatization_locomotive_maintenance_card", 17674659376985674381ULL},
    {"PopupItems/Automation/automatization_requirements_card", 5528633877565127185ULL},
    {"PopupItems/Automation/automatization_cargo_location_card", 694600094850508175ULL},
    {"PopupItems/Automation/automatization_passengers_location_card", 17685604075770211565ULL},
    {"Popups/automatization_cargo_location", 3044317382556882865ULL},
    {"Popups/automatization_passenger_location", 2657814602538563560ULL},
    {"PopupItems/Shop/PiggyBank", 17586598196236479100ULL},
    {"Popups/piggy_banks", 17482149882485691773ULL},
    {"PopupItems/Shop/MixItemsOffer", 16249265195227560802ULL},
    {"PopupItems/Shop/LocomotiveOffer", 8736767421921020492ULL},
    {"Popups/special_offers", 774435650480947950ULL},
    {"Popups/payment_failed", 16802769100117268445ULL},
    {"Popups/purchase_unavailable", 15915120639714275953ULL},
    {"Popups/market", 14501720569881146753ULL},
    {"Popups/regular_offer_shop", 5527834036157732179ULL},
    {"Popups/wagon_shop_buy_detail", 15890714692712901056ULL},
    {"Popups/wagon_shop_stats_detail", 10179815800266609096ULL},
    {"Popups/social_invite", 10158492644573461319ULL},
    {"PopupItems/Headquarters/TaskCard", 6484693165249924874ULL},
    {"Popups/achievements", 2324505594035134126ULL},
    {"Popups/challenges", 16912254774122166958ULL},
    {"Popups/video", 9458294311737191002ULL},
    {"Videos/Tutorial", 8638344151346791900ULL},
    {"PopupItems/City/city_building_card", 13087532721138751523ULL},
    {"Popups/shop_service_buildings", 4710799368663514689ULL},
    {"Popups/shop_residential_buildings", 9877851361917643451ULL},
    {"Popups/buildings_inventory", 5137878276352793682ULL},
    {"PopupItems/MegaJob/mega_job_slot_card", 6055493143549921942ULL},
    {"PopupItems/MegaJob/mega_job_train_card", 9899375687689666347ULL},
    {"Popups/mega_job", 13111157496476718120ULL},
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

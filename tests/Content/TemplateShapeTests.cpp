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
    {"Popups/server_error", 3990164190155076589ULL},
    {"Popups/update", 15191635458254054289ULL},
    {"Popups/unsaved_changes", 4015551849021902523ULL},
    {"Popups/ux_testing", 14898381053530449247ULL},
    {"Popups/message_box", 15633124093126462835ULL},
    {"Popups/disclaimer", 9091949194262076554ULL},
    {"Popups/connection_lost", 8881632561477973217ULL},
    {"Popups/generic_info", 9949395675415504576ULL},
    {"Popups/quit", 10055602484248901226ULL},
    {"Popups/input", 6424187176912815765ULL},
    {"Popups/welcome", 15362974563095265328ULL},
    {"Popups/player_level_up", 4375196835141318728ULL},
    {"Popups/info_popup", 12594669197204316420ULL},
    {"Popups/rate_box", 464003092345577884ULL},
    {"Popups/premium_upgrade", 2516422279709951652ULL},
    {"Popups/gift", 7319003734481915704ULL},
    {"Popups/performance_warning", 7657395027748323734ULL},
    {"Popups/intro", 10360815998141929631ULL},
    {"Popups/full_bank", 2144462399107423680ULL},
    {"Popups/confirmation", 7387283247882124308ULL},
    {"Popups/screen_transition", 10435002808762034154ULL},
    {"Popups/account_deletion", 1632982089122699694ULL},
    {"Popups/player_restore", 2481842582668474694ULL},
    {"Popups/restore_confirmation", 13686560923398119912ULL},
    {"Popups/nuvo_id", 4426138560809715199ULL},
    {"Popups/demographic_survey", 4054837408187035142ULL},
    {"Popups/cinematic_locomotive", 6497417401781859340ULL},
    {"Popups/settings", 17209088452470969680ULL},
    {"Popups/news", 16973822097885165508ULL},
    {"Assets/Prefabs/UI/Dialogue/LeftBubble", 16652633971982913141ULL},
    {"Assets/Prefabs/UI/Dialogue/RightBubble", 843176649782086014ULL},
    {"Popups/dialogue", 4773999991593308764ULL},
    {"PopupItems/Dispatch/job_reward_item", 11391786522066159527ULL},
    {"PopupItems/Dispatch/cargo_job_card", 17386309141656262648ULL},
    {"PopupItems/Dispatch/material_job_card", 1685766661477612620ULL},
    {"PopupItems/Dispatch/map_jobs_reminder_card", 9590629441107592247ULL},
    {"PopupItems/Dispatch/card_group", 18263386984785696788ULL},
    {"PopupItems/Dispatch/available_train_card", 270147322227311623ULL},
    {"PopupItems/Dispatch/maintenance_train_card", 10970247380517498410ULL},
    {"PopupItems/Dispatch/in_use_train_card", 9073094084263333934ULL},
    {"PopupItems/Dispatch/train_requirement_badge", 11511631651340761948ULL},
    {"PopupItems/Dispatch/event_shop_card", 7514606907550446892ULL},
    {"PopupItems/Dispatch/show_more_button", 16592612209751957711ULL},
    {"PopupItems/Dispatch/passengers_job_card", 13907765318924232373ULL},
    {"Popups/dispatch_train", 16797135530144755800ULL},
    {"Popups/passenger_station", 6571159965241020362ULL},
    {"Popups/claim", 14748383208140782058ULL},
    {"Popups/claim_material_slider", 1716160675636952888ULL},
    {"Popups/job_complete", 7704724618648491905ULL},
    {"Popups/job_complete_upgrade", 14628765757018827284ULL},
    {"Popups/mega_job_complete", 7901389055337073802ULL},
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
    {"Popups/company_profile", 1079695910427519303ULL},
    {"Popups/company_name", 12560399375443914695ULL},
    {"Popups/company_logo", 11148787275545480526ULL},
    {"Popups/company_value", 2686683835822365975ULL},
    {"UI/Cards/EraPassMilestoneRewardItem", 13039672496894756013ULL},
    {"UI/Cards/EventPassMilestoneRewardItem", 18418842292574300849ULL},
    {"Popups/era_pass", 8602160364474098033ULL},
    {"Popups/era_pass_offer", 1788580293068986293ULL},
    {"Popups/event_pass", 13083558335334947312ULL},
    {"Popups/event_endless_chest_claim", 3209690894814102189ULL},
    {"Popups/event_pass_offer", 5637086521286722090ULL},
    {"Popups/event_pass_super_premium_pass_offer", 8299426566571797804ULL},
    {"UI/Cards/WeeklyTasksReward", 4599972199141897920ULL},
    {"UI/Cards/DailyTaskCard", 12042885594031841552ULL},
    {"Popups/weekly_tasks", 6833546831033667592ULL},
    {"Popups/city_info", 5669554651315241940ULL},
    {"Popups/city_expand", 9488145282422253247ULL},
    {"Popups/city_building", 9686232991189318543ULL},
    {"Popups/city_building_upgrade", 9620265437980355164ULL},
    {"Popups/edit_city_road", 5471076698362865616ULL},
    {"Popups/edit_city_building", 16314930450193247723ULL},
    {"Popups/place_building_confirmation", 1798900898045919957ULL},
    {"PopupItems/Buildings/warehouse_item", 13564719447424270235ULL},
    {"PopupItems/Buildings/warehouse_tab", 14387165541342071550ULL},
    {"PopupItems/Buildings/build_unlock_item", 5052480765326324931ULL},
    {"Popups/warehouse", 2180483500167476178ULL},
    {"Popups/fuel_station", 13424944129457944400ULL},
    {"Popups/cargo_crane", 160532297475777941ULL},
    {"Popups/build_building", 3671318553647887526ULL},
    {"Popups/build_upgrade_complete", 17157774436574893604ULL},
    {"Popups/warehouse_upgrade", 989408981223600937ULL},
    {"Popups/wagon_depot_upgrade", 13792110969219859356ULL},
    {"Popups/locomotive_depot_upgrade", 15624162460333283709ULL},
    {"Popups/fuel_station_upgrade", 18069252702366115084ULL},
    {"Popups/passengers_station_upgrade", 1502499141344679525ULL},
    {"Popups/cargo_crane_upgrade", 9236205111561323438ULL},
    {"Popups/warehouse_upgrade_complete", 17229769201571975308ULL},
    {"Popups/wagon_depot_upgrade_complete", 2104555667962152245ULL},
    {"Popups/fuel_station_upgrade_complete", 17522261036572483959ULL},
    {"Popups/locomotive_depot_upgrade_complete", 15997248909936286580ULL},
    {"Popups/cargo_upgrade_complete", 5320578680730240065ULL},
    {"Popups/passenger_station_upgrade_complete", 13391234040251946507ULL},
    {"Popups/passenger_station_info", 14541349389281549961ULL},
    {"PopupItems/Buildings/factory_slot", 15427318060986077539ULL},
    {"PopupItems/Buildings/consumable_item", 18358849953740944674ULL},
    {"Popups/factory_popup", 12129229458754593918ULL},
    {"Popups/factory_upgrade", 15497567511387162600ULL},
    {"Popups/factory_upgrade_complete", 5171929483309580297ULL},
    {"Popups/factory_consumables", 12431091856303120107ULL},
    {"Popups/locomotive_detail", 4130183183180974281ULL},
    {"PopupItems/Depots/locomotive_depot_card", 2445812295349840332ULL},
    {"PopupItems/Depots/locomotive_depot_tab", 2785877599487265473ULL},
    {"PopupItems/Depots/locomotive_depot_era_tab", 18278576136224584244ULL},
    {"PopupItems/Depots/wagon_depot_card", 3365940690720507395ULL},
    {"PopupItems/Depots/wagon_depot_tab", 255068111580156989ULL},
    {"PopupItems/Depots/wagon_depot_material_button", 14067424523604203445ULL},
    {"Popups/locomotive_depot", 11183320733815614728ULL},
    {"Popups/wagon_depo", 8133042600391243908ULL},
    {"Popups/headquarters", 7323659898095442708ULL},
    {"Popups/era_screen_transition", 11076282329662769878ULL},
    {"PopupItems/Map/era_selector_item", 18228413358724011380ULL},
    {"PopupItems/Map/event_hub_reward", 603936085770342565ULL},
    {"Popups/map", 8884077765937795270ULL},
    {"Popups/region", 4723127482520527024ULL},
    {"Popups/event_hub", 3873546594203242941ULL},
    {"PopupItems/Trains/train_list_item", 17463323981903831856ULL},
    {"PopupItems/Trains/train_list_item_maintenance", 8579392822463522125ULL},
    {"PopupItems/Trains/mega_job_folding_card_item", 16001147417988289976ULL},
    {"PopupItems/Trains/mega_job_folding_card", 4576877476869228785ULL},
    {"Popups/train_list", 5147343778191399403ULL},
    {"Popups/train_follow", 3285346407574078889ULL},
    {"Popups/starting_new_line", 7365418857330635677ULL},
    {"Popups/automatization_warning", 2286821980934387376ULL},
    {"Popups/durability_consumables", 5463834066974622017ULL},
    {"Popups/fuel_station_consumables", 16463418022886752448ULL},
    {"Popups/passengers_station_consumables", 6529254481814829835ULL},
    {"PopupItems/Automation/automatization_locomotive_card", 16799701448725543747ULL},
    {"PopupItems/Automation/automatization_locomotive_maintenance_card", 17674659376985674381ULL},
    {"PopupItems/Automation/automatization_requirements_card", 5528633877565127185ULL},
    {"PopupItems/Automation/automatization_cargo_location_card", 694600094850508175ULL},
    {"PopupItems/Automation/automatization_passengers_location_card", 17685604075770211565ULL},
    {"Popups/automatization_cargo_location", 4599966740540551984ULL},
    {"Popups/automatization_passenger_location", 6216037519615304505ULL},
    {"PopupItems/Shop/PiggyBank", 17586598196236479100ULL},
    {"Popups/piggy_banks", 5976618731748263653ULL},
    {"PopupItems/Shop/MixItemsOffer", 1634185031404842120ULL},
    {"PopupItems/Shop/LocomotiveOffer", 6083555069973426866ULL},
    {"Popups/special_offers", 461292199054062114ULL},
    {"Popups/payment_failed", 4759960763237374733ULL},
    {"Popups/purchase_unavailable", 6146051617486761449ULL},
    {"Popups/market", 13834116112781494550ULL},
    {"Popups/regular_offer_shop", 11864771398886532333ULL},
    {"Popups/wagon_shop_buy_detail", 3847362506761779355ULL},
    {"Popups/wagon_shop_stats_detail", 3155323323615952296ULL},
    {"Popups/social_invite", 9362990364229795212ULL},
    {"PopupItems/Headquarters/TaskCard", 6484693165249924874ULL},
    {"Popups/achievements", 10432002349581240323ULL},
    {"Popups/challenges", 10234338377949207110ULL},
    {"Popups/video", 3544151804508435092ULL},
    {"Videos/Tutorial", 8638344151346791900ULL},
    {"PopupItems/City/city_building_card", 9550720448642794774ULL},
    {"Popups/shop_service_buildings", 904916525740544724ULL},
    {"Popups/shop_residential_buildings", 14858132262060187700ULL},
    {"Popups/buildings_inventory", 10830339404892388898ULL},
    {"PopupItems/MegaJob/mega_job_slot_card", 6055493143549921942ULL},
    {"PopupItems/MegaJob/mega_job_train_card", 9899375687689666347ULL},
    {"Popups/mega_job", 9554803182840279417ULL},
    {"Popups/material", 6297198004997957154ULL},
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

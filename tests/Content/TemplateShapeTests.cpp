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
#include "Engine/Physics.h"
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

// One recorded template: the key it is fetched by and the Fnv1a hash of the text Describe writes
// for it. A change to the wording, order or number format of that text changes the hashes even
// when the templates stay as they were, so the whole table then has to be recorded again.
struct Shape {
    std::string_view Key;
    std::uint64_t Hash;
};

// Each popup, card, list-item and tooltip template, with its hash.
constexpr Shape Shapes[] = {
    {"Popups/server_error", 17201569055802793145ULL},
    {"Popups/update", 1627371505412010519ULL},
    {"Popups/unsaved_changes", 13968709567926106787ULL},
    {"Popups/ux_testing", 13355311908475354155ULL},
    {"Popups/message_box", 9501275023817150334ULL},
    {"Popups/disclaimer", 13091927157976171606ULL},
    {"Popups/connection_lost", 10982754960811428538ULL},
    {"Popups/generic_info", 2590200483844622276ULL},
    {"Popups/quit", 14204168595910721873ULL},
    {"Popups/input", 6362885025505973464ULL},
    {"Popups/welcome", 17113965084857286342ULL},
    {"Popups/player_level_up", 1946109849239342319ULL},
    {"Popups/info_popup", 15224005123297542464ULL},
    {"Popups/rate_box", 4382399366727903789ULL},
    {"Popups/premium_upgrade", 527032538061511137ULL},
    {"Popups/gift", 10535026727938084056ULL},
    {"Popups/performance_warning", 16507720379887735714ULL},
    {"Popups/intro", 10133033275454993775ULL},
    {"Popups/full_bank", 17758154167875612264ULL},
    {"Popups/confirmation", 9311798431117946274ULL},
    {"Popups/screen_transition", 13692222098114928826ULL},
    {"Popups/account_deletion", 289120156825149176ULL},
    {"Popups/player_restore", 9481221462522986558ULL},
    {"Popups/restore_confirmation", 17012231612014622265ULL},
    {"Popups/nuvo_id", 10265976296097378982ULL},
    {"Popups/demographic_survey", 14927493617505179551ULL},
    {"Popups/cinematic_locomotive", 14180644912044743732ULL},
    {"Popups/settings", 138596477347666029ULL},
    {"Popups/news", 9531995569272424622ULL},
    {"Assets/Prefabs/UI/Dialogue/LeftBubble", 14394792465361800001ULL},
    {"Assets/Prefabs/UI/Dialogue/RightBubble", 16106343544961737942ULL},
    {"Popups/dialogue", 5940551462597810301ULL},
    {"PopupItems/Dispatch/job_reward_item", 13896186831865963170ULL},
    {"PopupItems/Dispatch/cargo_job_card", 5172547542649283997ULL},
    {"PopupItems/Dispatch/material_job_card", 4736870794212947085ULL},
    {"PopupItems/Dispatch/map_jobs_reminder_card", 1080253868007447643ULL},
    {"PopupItems/Dispatch/card_group", 11345443516874247609ULL},
    {"PopupItems/Dispatch/available_train_card", 7027313768763121161ULL},
    {"PopupItems/Dispatch/maintenance_train_card", 3818443430274392510ULL},
    {"PopupItems/Dispatch/in_use_train_card", 10663841656878389867ULL},
    {"PopupItems/Dispatch/train_requirement_badge", 4135459831353642264ULL},
    {"PopupItems/Dispatch/event_shop_card", 4057564833599067677ULL},
    {"PopupItems/Dispatch/show_more_button", 16592612209751957711ULL},
    {"PopupItems/Dispatch/passengers_job_card", 7932493082852559730ULL},
    {"PopupItems/Dispatch/mega_job_card", 14501394903454945303ULL},
    {"PopupItems/Dispatch/material_automatization_card", 1177363810957479101ULL},
    {"PopupItems/Dispatch/passengers_automatization_card", 3016930826236582081ULL},
    {"Popups/dispatch_train", 9720798602481957889ULL},
    {"Popups/passenger_station", 15792022412094580538ULL},
    {"Popups/claim", 2275301428587061587ULL},
    {"Popups/claim_material_slider", 9466166110013913247ULL},
    {"Popups/job_complete", 12149976172331803592ULL},
    {"Popups/job_complete_upgrade", 8248151060335476779ULL},
    {"Popups/mega_job_complete", 756349885414250377ULL},
    {"UI/Cards/MaterialItem", 2578716090284323481ULL},
    {"UI/Cards/PassMilestoneRewardItem", 8525240010853367721ULL},
    {"UI/Cards/RegularOfferShopCard", 17243954341764350235ULL},
    {"UI/Cards/ShopWagonCard", 17264902426406921986ULL},
    {"UI/Cards/RegularOfferShopRecapEraCard", 6557687549794614765ULL},
    {"UI/Cards/OfferPriceButtons", 3245526635116509257ULL},
    {"UI/Cards/ShopItem", 17809377669318136578ULL},
    {"UI/Cards/TrainCard", 5859652421798051712ULL},
    {"UI/Cards/WagonCard", 9329420977971522972ULL},
    {"UI/Cards/CityBuildingCard", 9323793095153256520ULL},
    {"UI/Cards/SingleOfferCard", 10500420048934587005ULL},
    {"UI/Cards/SingleBonusOfferCard", 9748304933351287994ULL},
    {"UI/Cards/MultipleItemsOfferCard", 1533378938553973705ULL},
    {"UI/Cards/BundleOfferCard", 8688450365635293874ULL},
    {"UI/Cards/DemographicSurveyCard", 13884363706981971088ULL},
    {"UI/Cards/GameplaySurveyCard", 17562315998554981175ULL},
    {"Popups/company_profile", 11447976332471390737ULL},
    {"Popups/company_name", 2352150585635191610ULL},
    {"Popups/company_logo", 6131551444841548782ULL},
    {"Popups/company_value", 5649436228120697386ULL},
    {"UI/Cards/EraPassMilestoneRewardItem", 13985142854260891315ULL},
    {"UI/Cards/EventPassMilestoneRewardItem", 13482855566191230914ULL},
    {"Popups/era_pass", 5595570697861552549ULL},
    {"Popups/era_pass_offer", 983198798094745403ULL},
    {"Popups/event_pass", 16094610020484061803ULL},
    {"Popups/event_endless_chest_claim", 10137910602593783433ULL},
    {"Popups/event_pass_offer", 6515934247970055477ULL},
    {"Popups/event_pass_super_premium_pass_offer", 5171243906524386268ULL},
    {"UI/Cards/WeeklyTasksReward", 6357748293238160950ULL},
    {"UI/Cards/DailyTaskCard", 7247246218580495277ULL},
    {"Popups/weekly_tasks", 6135290613909985926ULL},
    {"Popups/city_info", 14193180798600595577ULL},
    {"Popups/city_expand", 3875330797865534068ULL},
    {"Popups/city_building", 13168877118268742015ULL},
    {"Popups/city_building_upgrade", 14546877487101054591ULL},
    {"Popups/edit_city_road", 15080310838902096563ULL},
    {"Popups/edit_city_building", 14138661367494747786ULL},
    {"Popups/place_building_confirmation", 6388507975238271797ULL},
    {"PopupItems/Buildings/warehouse_item", 5423333536038094040ULL},
    {"PopupItems/Buildings/warehouse_tab", 17305072629816849997ULL},
    {"PopupItems/Buildings/build_unlock_item", 13612101664533399057ULL},
    {"Popups/warehouse", 3279280274872154891ULL},
    {"Popups/fuel_station", 6039238191846120441ULL},
    {"Popups/cargo_crane", 8290798707927314338ULL},
    {"Popups/build_building", 15311234618904470746ULL},
    {"Popups/build_upgrade_complete", 15352063088878843712ULL},
    {"Popups/warehouse_upgrade", 1851724339446548341ULL},
    {"Popups/wagon_depot_upgrade", 8539824196966316789ULL},
    {"Popups/locomotive_depot_upgrade", 12121703125109335219ULL},
    {"Popups/fuel_station_upgrade", 7414655100000778125ULL},
    {"Popups/passengers_station_upgrade", 11184309206671708726ULL},
    {"Popups/cargo_crane_upgrade", 10681011579878833669ULL},
    {"Popups/warehouse_upgrade_complete", 1060791896387571721ULL},
    {"Popups/wagon_depot_upgrade_complete", 9971499979628697360ULL},
    {"Popups/fuel_station_upgrade_complete", 2849383802247512432ULL},
    {"Popups/locomotive_depot_upgrade_complete", 1507466539350805883ULL},
    {"Popups/cargo_upgrade_complete", 18422280137739176784ULL},
    {"Popups/passenger_station_upgrade_complete", 16232088265090647934ULL},
    {"Popups/passenger_station_info", 11669735221082214648ULL},
    {"PopupItems/Buildings/factory_slot", 13526796841058262958ULL},
    {"PopupItems/Buildings/consumable_item", 18090640044966943573ULL},
    {"Popups/factory_popup", 1824873658942460936ULL},
    {"Popups/factory_upgrade", 10603612230228359091ULL},
    {"Popups/factory_upgrade_complete", 3132826515303376995ULL},
    {"Popups/factory_consumables", 8599936785647321469ULL},
    {"Popups/locomotive_detail", 16134577881492819534ULL},
    {"PopupItems/Depots/locomotive_depot_card", 17899281183095540026ULL},
    {"PopupItems/Depots/locomotive_depot_tab", 10593212888150689580ULL},
    {"PopupItems/Depots/locomotive_depot_era_tab", 594120635315662588ULL},
    {"PopupItems/Depots/wagon_depot_card", 9020846678104236923ULL},
    {"PopupItems/Depots/wagon_depot_tab", 10269627156237828078ULL},
    {"PopupItems/Depots/wagon_depot_material_button", 477432515095860333ULL},
    {"Popups/locomotive_depot", 3693330896346907240ULL},
    {"Popups/wagon_depo", 9701739337197480104ULL},
    {"Popups/headquarters", 13210283078493359602ULL},
    {"Popups/era_screen_transition", 4498269933649934133ULL},
    {"PopupItems/Map/era_selector_item", 16846304505154713679ULL},
    {"PopupItems/Map/event_hub_reward", 13733681880874763490ULL},
    {"Popups/map", 553244898685445226ULL},
    {"Popups/region", 2755722879646688253ULL},
    {"Popups/event_hub", 6512468836677922977ULL},
    {"PopupItems/Trains/train_list_item", 6567237818223188999ULL},
    {"PopupItems/Trains/train_list_item_maintenance", 17230943488979483160ULL},
    {"PopupItems/Trains/mega_job_folding_card_item", 3573361820917363886ULL},
    {"PopupItems/Trains/mega_job_folding_card", 15516902498549382180ULL},
    {"Popups/train_list", 13297404848169315602ULL},
    {"Popups/train_follow", 9064978100998567219ULL},
    {"Popups/starting_new_line", 3975902343638896904ULL},
    {"Popups/automatization_warning", 7214554962499917316ULL},
    {"Popups/fuel_station_consumables", 462411891146176063ULL},
    {"Popups/passengers_station_consumables", 12784405909962801153ULL},
    {"Popups/durability_consumables", 17303213379617694019ULL},
    {"PopupItems/Automation/automatization_locomotive_card", 6909937573051319607ULL},
    {"PopupItems/Automation/automatization_locomotive_maintenance_card", 9226979292244650921ULL},
    {"PopupItems/Automation/automatization_requirements_card", 4803662646239177931ULL},
    {"PopupItems/Automation/automatization_cargo_location_card", 13017873778883733856ULL},
    {"PopupItems/Automation/automatization_passengers_location_card", 3860564081428935947ULL},
    {"Popups/automatization_cargo_location", 3461085290497352327ULL},
    {"Popups/automatization_passenger_location", 6432014585533668427ULL},
    {"PopupItems/Shop/PiggyBank", 8491221700856491529ULL},
    {"Popups/piggy_banks", 7004522734160005981ULL},
    {"PopupItems/Shop/MixItemsOffer", 2307790320983421332ULL},
    {"PopupItems/Shop/LocomotiveOffer", 1211178744960623944ULL},
    {"Popups/special_offers", 4958703588485743800ULL},
    {"Popups/payment_failed", 6302290194547101870ULL},
    {"Popups/purchase_unavailable", 830847416109598754ULL},
    {"Popups/social_invite", 17960146004602984686ULL},
    {"Popups/market", 247304211993836181ULL},
    {"Popups/regular_offer_shop", 5430191002259331297ULL},
    {"Popups/wagon_shop_buy_detail", 529107912879984871ULL},
    {"Popups/wagon_shop_stats_detail", 15090638033539144758ULL},
    {"PopupItems/Headquarters/TaskCard", 4062710422877422957ULL},
    {"Popups/achievements", 14167255153198841687ULL},
    {"Popups/challenges", 11866545284381269414ULL},
    {"Popups/video", 144075486266404727ULL},
    {"Videos/Tutorial", 8638344151346791900ULL},
    {"PopupItems/City/city_building_card", 13814057569486965614ULL},
    {"PopupItems/MegaJob/mega_job_slot_card", 16259154846573515386ULL},
    {"PopupItems/MegaJob/mega_job_train_card", 1392825376568265047ULL},
    {"Popups/mega_job", 14930302618499419423ULL},
    {"Popups/shop_service_buildings", 4195644945516215024ULL},
    {"Popups/shop_residential_buildings", 2565242927324724408ULL},
    {"Popups/buildings_inventory", 3417181869802682432ULL},
    {"PopupItems/MegaJob/mega_job_train_card", 1392825376568265047ULL},
    {"Popups/material", 2319320695350110972ULL},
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

// The 64-bit FNV-1a hash, which mixes in each byte by xor before it multiplies. The multiplication
// wraps modulo 2^64, which is well defined for unsigned numbers, so the result is the same on each
// platform for the same bytes. An empty text gives the starting value back.
std::uint64_t Fnv1a(std::string_view text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        // The cast matters for bytes of 0x80 and above, as in UTF-8 text: where char is signed
        // they would widen to a negative number and flip the upper 56 bits of the hash as well.
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Every scene object and component of a tree, in depth-first order, with its position in the
// description ("o<N>" for an object, "o<N>.c<M>" for a component).
void Collect(Engine::SceneObject& object, std::vector<Engine::SceneObject*>& objects) {
    // An object goes in before its children, so the root is always index 0 and a whole branch
    // comes before the next sibling. A root with children A and C, where A has a child B, gives o0
    // for the root, o1 for A, o2 for B and o3 for C. Inactive objects are not left out. Moving or
    // inserting an object renumbers those after it, which changes the hash even if their own
    // values stay the same.
    objects.push_back(&object);
    Engine::Transform* transform = object.Transform();
    for (int i = 0; i < transform->ChildCount(); ++i) Collect(*transform->GetChild(i)->SceneObject(), objects);
}

// Streams print floats with six significant digits by default, so 0.33333334 is written as
// 0.333333. Differences smaller than that do not reach the hash, while a change of the stream's
// precision would alter it for many templates.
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
    // The counts have to be read before the clone is made, in the order of ids, because the loop
    // below matches the two by index.
    std::vector<long> before;
    for (const auto& [object, id] : ids) before.push_back(object->Life().use_count());
    std::string out;
    // The clone must live until the loop has read the counts: once it is destroyed its handles are
    // released and each difference falls back to zero.
    const auto copy = component.Clone();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        const long added = ids[i].first->Life().use_count() - before[i];
        if (added != 0) out += " " + ids[i].second + "x" + std::to_string(added);
    }
    return out;
}

// The layer a new object of its kind is made on: the UI layer for a UI object, the default layer
// for the rest. The description gives an object's layer as its distance from that one.
int DefaultLayer(const Engine::SceneObject& object) {
    // The pointer form of dynamic_cast gives null for a plain transform, which selects layer 0. A
    // UI object on the UI layer and a plain object on layer 0 are therefore both described as
    // layer=0, and the text does not depend on the number the UI layer has.
    return dynamic_cast<const Engine::UIRect*>(object.Transform()) != nullptr ? Engine::LayerMask::NameToLayer("UI") : 0;
}

// Writes a template's tree as text in two passes. The first numbers each object and component; the
// second writes a line for each object, followed by a line for each of its components. The passes
// can't be merged, because a component may hold a handle to an object further down the tree, whose
// id must exist before Handles compares the counts. The text has to be the same from run to run,
// so it holds ids in place of addresses.
std::string Describe(Engine::SceneObject& root) {
    std::vector<Engine::SceneObject*> objects;
    Collect(root, objects);
    Ids ids;
    // A second index over the objects alone, for finding the id of a parent; ids holds objects and
    // components together for Handles.
    std::map<const Engine::SceneObject*, std::string> objectIds;
    // Runs parallel to objects: components[i] holds those of objects[i], and the position j in it
    // is the number in "o<i>.c<j>". It is sized up front so that the loop can fill it by index.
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
        // A parent that is missing or lies outside the collected tree is written as "-", so the
        // root's line does not depend on where the template is kept. The flags print as 1 or 0.
        out << "o" << i << " '" << object.Name() << "' parent="
            << (parent != nullptr && objectIds.count(parent->SceneObject()) != 0 ? objectIds[parent->SceneObject()] : "-")
            << " active=" << object.ActiveSelf() << " layer=" << object.Layer() - DefaultLayer(object) << " tag=" << object.Tag() << "\n";
        for (std::size_t j = 0; j < components[i].size(); ++j) {
            Engine::Component& c = *components[i][j];
            out << "  c" << j << " " << c.TypeName() << " enabled=" << c.EnabledFlag();
            // A UIRect is a Transform too, so it has to be tested first; the other way round,
            // rects would be described by their local position and lose their anchors, pivot and
            // size.
            if (const auto* rect = dynamic_cast<const Engine::UIRect*>(&c)) {
                out << " anchors=" << Vec(rect->AnchorMin()) << "/" << Vec(rect->AnchorMax())
                    << " pivot=" << Vec(rect->Pivot()) << " size=" << Vec(rect->SizeDelta())
                    << " at=" << Vec(rect->AnchoredPosition3D());
            } else if (const auto* transform = dynamic_cast<const Engine::Transform*>(&c)) {
                out << " at=" << Vec(transform->LocalPosition());
            }
            // Stands apart from the chain above so that both kinds of transform get their scale
            // written.
            if (const auto* transform = dynamic_cast<const Engine::Transform*>(&c))
                out << " scale=" << Vec(transform->LocalScale());
            if (const auto* text = dynamic_cast<const Engine::TextComponent*>(&c))
                out << " text='" << text->Text() << "' font=" << text->FontSize();
            // Records whether a sprite is set, not which one, so exchanging one sprite for another
            // keeps the hash, while losing it changes it.
            if (const auto* image = dynamic_cast<const Engine::Image*>(&c)) out << " sprite=" << (image->Sprite() != nullptr);
            // Transforms are left out, as the tree's links are already written by each object's
            // parent id. Other components end with their handles; one that holds none into this
            // tree ends with "handles:" and nothing after it.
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
        // The registration has to come before a test asks for a template by its key, and runs
        // after the base fixture's own setup.
        RegisterAll();
    }
};

// Builds each template of the table, describes it and compares the hash. A missing template ends
// the test at once, since there is no tree to describe, but a differing hash lets the loop go on,
// so one run reports each template that changed up to that point.
TEST_F(TemplateShapeTest, EachFoldedPopupTemplateBuildsTheSameHierarchyAsRecorded) {
    for (const Shape& shape : Shapes) {
        SCOPED_TRACE(std::string(shape.Key));
        Engine::SceneObject* root = Engine::Templates::Get(std::string(shape.Key));
        ASSERT_NE(root, nullptr);
        const std::string description = Describe(*root);
        const std::uint64_t hash = Fnv1a(description);
        // The message begins with a finished row for the Shapes table, holding the new hash, and
        // the description follows. After an intended change the description is what to check by
        // hand before the row replaces the old one.
        EXPECT_EQ(hash, shape.Hash) << "{\"" << shape.Key << "\", " << hash << "ULL},\n" << description;
    }
}


// The train cards and rows list their train states in the order of their state fields: the
// dispatch's in-use card and the train list's row with the state of a train ready to unload, the
// mega-job card without it.
TEST_F(TemplateShapeTest, TheTrainCardsAndRowsListTheirTrainStatesInTheOrderOfTheirFields) {
    // The recorded hashes can't guard this order, because Handles writes targets in tree order
    // whatever the order of the list that holds them. Each state is followed by its priority twin,
    // except Arrived, which has none and comes last.
    const std::vector<std::string> common{"Loading",        "PriorityLoading",        "Departing",
                                          "PriorityDeparting", "EnRoute",             "PriorityEnRoute",
                                          "WaitingForRail", "PriorityWaitingForRail", "Arriving",
                                          "PriorityArriving", "Arrived"};
    std::vector<std::string> withUnload = common;
    withUnload.push_back("ReadyToUnload");
    // Generic, so that it takes whatever manager type each of the three components holds. A null
    // manager gives an empty list and a null state gives "-", so either one shows up as a readable
    // difference in the comparison below instead of a crash.
    const auto names = [](const auto* manager) {
        std::vector<std::string> out;
        if (manager == nullptr) return out;
        for (const auto& state : manager->States) out.push_back(state != nullptr ? state->Name() : "-");
        return out;
    };
    namespace SW = Game::Presentation::SharedWidgets;
    namespace UI = Game::Presentation::UI::Popups;
    // Key is a label for the failure trace, not a template path. Shown is read from the template
    // and Expected is written out above.
    struct Case {
        const char* Key;
        std::vector<std::string> Shown;
        std::vector<std::string> Expected;
    };
    const auto* inUse = Engine::Resources::Load<SW::JobTrainInUseCardBehaviour>("PopupItems/Dispatch/in_use_train_card");
    const auto* row = Engine::Resources::Load<UI::TrainListItemBehaviour>("PopupItems/Trains/train_list_item");
    const auto* megaJob = Engine::Resources::Load<UI::MegaJobFoldingCardBehaviour>("PopupItems/Trains/mega_job_folding_card");
    // These checks must stand before the cases are built, because building them already reads a
    // field through each of the three pointers.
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
        // Comparing whole vectors catches a wrong length as well as a wrong order: a mega-job card
        // that gained ReadyToUnload would fail with twelve names against eleven.
        EXPECT_EQ(c.Shown, c.Expected);
    }
}

} // namespace
} // namespace Content

/*
 * Drives the groups of a card list, whose labels stick to a point near the left edge while their
 * cards scroll past. MakeGroup wires a group, its cards and its label by hand; the tests then move
 * the group or switch cards off and call the update methods themselves. Label place, count and
 * visibility are read back from the same objects. The label keeps its position between updates, so
 * an expected value can depend on the step before it. The last test hands groups out to event
 * runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Math/Rect.h"
#include "Engine/Screen.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/TextComponent.h"
#include "Engine/UI/UIRect.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/CategorySeparatorBehaviour.h"
#include "Scripts/Game/Presentation/SharedWidgets/Components/ListCategoryBehaviour.h"
#include "WidgetsFixture.h"

namespace {

using namespace Game::Presentation::SharedWidgets;

class CardListCategoriesTest : public WidgetsTesting::WidgetsFixture {
protected:
    // The safe area is static state of Screen, so the inset one test sets would otherwise shift
    // the sticking point in the tests that run after it.
    void TearDown() override {
        Engine::Screen::ClearSafeArea();
        WidgetsFixture::TearDown();
    }
    // A 1000-unit group with its 200-unit label sticking 100 units from the left edge.
    ListCategoryBehaviour* MakeGroup(int cards, bool withSafeArea = false, float scale = 1.0F) {
        auto* groupRect = Engine::UIRect::Create("Group");
        groupRect->SetSizeDelta(Engine::Vector2{1000.0F, 100.0F});
        groupRect->SetLocalScale(Engine::Vector3{scale, scale, 1.0F});
        auto* object = groupRect->SceneObject();
        auto* category = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibBasicComponent>();
        auto* cardsParent = Engine::UIRect::Create("Cards", Engine::Ref<Engine::Transform>(groupRect));
        // The group gets no direct reference to the cards rect, just this named entry on the
        // component it receives as _category.
        category->SubComponents.push_back({"Cards", Engine::Ref(cardsParent), {}, {}});
        for (int i = 0; i < cards; ++i) {
            Engine::UIRect::Create("Card" + std::to_string(i), Engine::Ref<Engine::Transform>(cardsParent));
        }
        auto* labelRect = Engine::UIRect::Create("Separator", Engine::Ref<Engine::Transform>(groupRect));
        labelRect->SetSizeDelta(Engine::Vector2{200.0F, 40.0F});
        auto* separator = labelRect->SceneObject()->AddComponent<CategorySeparatorBehaviour>();
        separator->_categorySeparatorName =
            Engine::Ref(labelRect->SceneObject()->AddComponent<Engine::TextComponent>());
        auto* countObject = Engine::SceneObject::Create("Count", Engine::Ref<Engine::Transform>(labelRect));
        separator->_categorySeparatorCount = Engine::Ref(countObject->AddComponent<Engine::TextComponent>());
        // The label rect is the one that moves, and the group rect is the one it is measured
        // against. MoveLeftTo and LabelX reach both through these two fields, so they must be set
        // before either helper is used.
        separator->_separatorUIRect = Engine::Ref(labelRect);
        separator->_parentUIRect = Engine::Ref(groupRect);
        separator->_allowSnapMovement = true;
        separator->_leftOffset = 100;
        separator->_leftOffsetWithSafeArea = withSafeArea;
        auto* group = object->AddComponent<ListCategoryBehaviour>();
        group->_category = Engine::Ref(category);
        group->_categorySeparator = Engine::Ref(separator);
        return group;
    }
    // Moves the group so that its left edge is at x (in units of its world scale).
    static void MoveLeftTo(ListCategoryBehaviour& group, float x) {
        // Corner 0 is the bottom left one, in world units, so x is scaled before the difference is
        // taken. At scale 1 with the edge at -500, x = 50 gives a shift of 550; at scale 2 the
        // same x means world 100. Shifting the position by the difference works whatever the pivot
        // is.
        auto* rect = group._categorySeparator->_parentUIRect.Get();
        const float scale = rect->LossyScale().x;
        const float shift = x * scale - rect->GetWorldCorners()[0].x;
        Engine::Vector3 position = rect->Position();
        position.x += shift;
        rect->SetPosition(position);
    }
    static float LabelX(const ListCategoryBehaviour& group) {
        return group._categorySeparator->_separatorUIRect->AnchoredPosition().x;
    }
};

// The label offset counts from the start of the group, with the sticking point at 100. While it
// sticks the offset is 100 minus the group's left edge: 100 - 50 = 50, then 100 + 500 = 600. It
// can go no further than 1000 - 200 = 800, where the label's end meets the group's end.
TEST_F(CardListCategoriesTest, TheLabelSticksThenTravelsWithItsGroupAndParksAtItsEnd) {
    Engine::Screen::SetResolution(1920, 1080);
    auto* group = MakeGroup(3);
    group->SetSeparator("Cargo jobs", 3);
    EXPECT_EQ(group->_categorySeparator->_categorySeparatorName->Text(), "Cargo jobs");
    EXPECT_EQ(group->_categorySeparator->_categorySeparatorCount->Text(), "3");
    struct Step {
        float left;
        float labelX;
        const char* what;
    };
    // The order of the steps matters. At -720 sticking would need 820, past the limit, so the 600
    // of the step before stays; at -1100 and 2500 the group is off the 1920 wide screen and the
    // 800 left by parking stays.
    const Step steps[] = {
        {300.0F, 0.0F, "at the start of its group while the group starts right of the point"},
        {50.0F, 50.0F, "sticks at the point"},
        {-500.0F, 600.0F, "still sticking"},
        {-720.0F, 600.0F, "the group's end reached the label: it keeps its place in the group"},
        {-950.0F, 800.0F, "parked at the end of its group"},
        {-1100.0F, 800.0F, "a group left of the screen is not touched"},
        {2500.0F, 800.0F, "nor one right of it"},
        {500.0F, 0.0F, "back at the start"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        MoveLeftTo(*group, step.left);
        group->UpdateSeparatorPosition();
        EXPECT_FLOAT_EQ(LabelX(*group), step.labelX);
    }
}

// The safe area starts 88 pixels from the left and the group has a world scale of 2, so the inset
// is 88 / 2 = 44 group units and the point moves from 100 to 144. A group without the switch keeps
// 100 on the same screen.
TEST_F(CardListCategoriesTest, TheSafeAreaMovesTheStickingPointByItsInsetInWorldScale) {
    Engine::Screen::SetResolution(1920, 1080);
    Engine::Screen::SetSafeArea(Engine::Rect(88.0F, 0.0F, 1832.0F, 1080.0F));
    auto* group = MakeGroup(1, true, 2.0F);
    group->SetSeparator("Trains", 1);
    EXPECT_FLOAT_EQ(group->_categorySeparator->LeftOffsetCurrent(), 144.0F);
    auto* plain = MakeGroup(1, false, 2.0F);
    plain->SetSeparator("Trains", 1);
    EXPECT_FLOAT_EQ(plain->_categorySeparator->LeftOffsetCurrent(), 100.0F);
}

// The count follows the active cards, not the number given to SetSeparator: 2 becomes 1, then 0,
// and the group goes inactive at 0. Having been hidden does not stop it from coming back once a
// card is active again.
TEST_F(CardListCategoriesTest, AGroupWithoutActiveCardsShowsZeroAndHides) {
    auto* group = MakeGroup(2);
    group->SetSeparator("In use", 2);
    group->SetCategoryId(Game::Model::Identifiers::EventRunId("run_7"), Game::Model::Identifiers::EventId("event_3"));
    EXPECT_EQ(group->EventCategoryId->Id(), "run_7");
    Engine::UIRect* cards = group->CardsParent();
    cards->GetChild(0)->SceneObject()->SetActive(false);
    group->UpdateSeparatorPosition();
    EXPECT_EQ(group->_categorySeparator->_categorySeparatorCount->Text(), "1");
    EXPECT_TRUE(group->SceneObject()->ActiveSelf());
    cards->GetChild(1)->SceneObject()->SetActive(false);
    group->UpdateSeparatorPosition();
    EXPECT_EQ(group->_categorySeparator->_categorySeparatorCount->Text(), "0");
    EXPECT_FALSE(group->SceneObject()->ActiveSelf());
    cards->GetChild(1)->SceneObject()->SetActive(true);
    group->UpdateSeparatorCountAndVisibility();
    EXPECT_TRUE(group->SceneObject()->ActiveSelf()) << "shown again with a card";
}

// The step both job selections take for an event run without its group: the first group no run
// holds is given to it, in list order, until none is left.
TEST_F(CardListCategoriesTest, EventRunsTakeTheFreeGroupsInListOrderUntilNoneIsLeft) {
    using Game::Model::Identifiers::EventId;
    using Game::Model::Identifiers::EventRunId;
    // The list holds an empty reference at index 1 and a held group at index 0, and both must be
    // passed over. So run_b gets index 2, run_c gets index 3, and run_d gets null because nothing
    // is free.
    std::vector<Engine::Ref<ListCategoryBehaviour>> groups{Engine::Ref(MakeGroup(0)), Engine::Ref<ListCategoryBehaviour>(),
                                                           Engine::Ref(MakeGroup(0)), Engine::Ref(MakeGroup(0))};
    groups[0]->SetCategoryId(EventRunId("run_a"), EventId("event_a"));
    struct Case {
        const char* run;
        ListCategoryBehaviour* given;
    };
    for (const Case& c : {Case{"run_b", groups[2].Get()}, Case{"run_c", groups[3].Get()}, Case{"run_d", nullptr}}) {
        SCOPED_TRACE(c.run);
        EXPECT_EQ(GiveFreeEventGroup(groups, EventRunId(c.run), EventId("event")), c.given);
        if (c.given != nullptr) {
            EXPECT_EQ(c.given->EventCategoryId, std::optional<EventRunId>(EventRunId(c.run)));
            EXPECT_EQ(c.given->EventId, std::optional<EventId>(EventId("event")));
        }
    }
    EXPECT_EQ(groups[0]->EventCategoryId, std::optional<EventRunId>(EventRunId("run_a"))) << "a held group stays";
}

} // namespace

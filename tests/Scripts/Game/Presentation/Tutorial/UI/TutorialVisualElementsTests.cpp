// Tutorial elements in a running application: their registry under names, renaming, the
// requests remembered for elements that come later, and tutorial buttons with their locks.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/SceneObject.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/PointerEvents.h"
#include "Quarrowe.Common.UxLibrary/Components/UXLibButton.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialButton.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialDraggableAsClick.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialElement.h"
#include "Scripts/Game/Presentation/Tutorial/UI/TutorialVisualElements.h"
#include "Scripts/Game/Presentation/Tutorial/TutorialAppTest.h"

namespace Game::Presentation::Tutorial {
namespace {

using Testing::StepRow;

// Notes both kinds of registry event as text in one list, so a single check covers their names and
// their order. It has to exist before the elements it should hear of.
struct ElementEvents : System::TrackedObject {
    std::vector<std::string> seen;
    void OnCreated(const VisualElementCreatedEvent& evt) { seen.push_back("created " + evt.TutorialElement->Name()); }
    void OnRenamed(const VisualElementRenamedEvent& evt) { seen.push_back("renamed " + evt.OldName + ">" + evt.NewName); }
    ElementEvents() {
        TutorialEvents::VisualElementCreatedEvent +=
            System::Event<const VisualElementCreatedEvent&>::Handler::Bind<&ElementEvents::OnCreated>(this);
        TutorialEvents::VisualElementRenamedEvent +=
            System::Event<const VisualElementRenamedEvent&>::Handler::Bind<&ElementEvents::OnRenamed>(this);
    }
    // Both handlers carry this, so they are taken off with the same Bind expressions that put them
    // on.
    ~ElementEvents() override {
        TutorialEvents::VisualElementCreatedEvent -=
            System::Event<const VisualElementCreatedEvent&>::Handler::Bind<&ElementEvents::OnCreated>(this);
        TutorialEvents::VisualElementRenamedEvent -=
            System::Event<const VisualElementRenamedEvent&>::Handler::Bind<&ElementEvents::OnRenamed>(this);
    }
};

class TutorialVisualElementsTest : public Testing::TutorialAppTest {
protected:
    // Makes an awake tutorial element. Without a tutorialId it is found under the object's name;
    // with one, the object takes the id as its name, so Element("Button", "hq_button") gives an
    // object called hq_button.
    static Engine::SceneObject* Element(const std::string& name, const std::string& tutorialId = {}) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The id counts from the wake-up, which comes with the first activation.
        object->SetActive(false);
        object->AddComponent<TutorialElement>()->TutorialID = tutorialId;
        object->SetActive(true);
        return object;
    }
    // An engine button with a kit button on it and a tutorial button.
    static Engine::SceneObject* KitButton(const std::string& name) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The object stays inactive until both buttons and the link between them are in place, so
        // that TutorialButton finds them on waking.
        object->SetActive(false);
        Engine::Button* button = object->AddComponent<Engine::Button>();
        auto* kit = object->AddComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
        kit->Button = Engine::Ref<Engine::Button>(button);
        object->AddComponent<TutorialButton>();
        object->SetActive(true);
        return object;
    }
};

// Two elements may share one name. The single lookup takes an active one, here second once first
// is off, and with both off it returns the one registered first. The plural lookup gives both in
// order of registration, active or not.
TEST_F(TutorialVisualElementsTest, GetPrefersAnActiveElementAndFallsBackToTheFirstRegistered) {
    Boot({});
    Engine::SceneObject* first = Element("job_card_7");
    Engine::SceneObject* second = Element("job_card_7");
    Tick();
    first->SetActive(false);
    EXPECT_EQ(Manager().FindVisualElement("job_card_7"), second->Transform());
    second->SetActive(false);
    EXPECT_EQ(Manager().FindVisualElement("job_card_7"), first->Transform());
    EXPECT_EQ(Manager().FindVisualElements("job_card_7"),
              (std::vector<Engine::Transform*>{first->Transform(), second->Transform()}));

    // A destroyed element leaves the list at the next lookup.
    Engine::Object::Destroy(first);
    Tick();
    EXPECT_EQ(Manager().FindVisualElements("job_card_7"), (std::vector<Engine::Transform*>{second->Transform()}));
    Engine::Object::Destroy(second);
    Tick();
    EXPECT_EQ(Manager().FindVisualElement("job_card_7"), nullptr);
    EXPECT_TRUE(log.Contains("Could not find visual element job_card_7, add TutorialButton / VisualElement script"));
}

TEST_F(TutorialVisualElementsTest, ANameChangedBeforeTheFirstFrameEndsUpRegisteredUnderTheNewNameOnly) {
    Boot({});
    ElementEvents events;
    Engine::SceneObject* card = Element("Card");
    // By the end of the next frame the element has followed a plain SetName: the rename is
    // reported first and the creation after it, already with the new name, and TutorialID has
    // changed too.
    card->SetName("shop_card_5");
    Tick();
    EXPECT_EQ(events.seen, (std::vector<std::string>{"renamed Card>shop_card_5", "created shop_card_5"}));
    EXPECT_EQ(card->GetComponent<TutorialElement>()->TutorialID, "shop_card_5");
    EXPECT_EQ(Manager().VisualElements().Get("Card"), nullptr);
    EXPECT_EQ(Manager().FindVisualElement("shop_card_5"), card->Transform());

    // A given tutorial id names the object at wake-up; ReName moves the entry.
    Engine::SceneObject* named = Element("Button", "hq_button");
    EXPECT_EQ(named->Name(), "hq_button");
    // ReName works at once: the lookups and the event below need no Tick.
    named->GetComponent<TutorialElement>()->ReName("hq_button_2");
    EXPECT_EQ(Manager().VisualElements().Get("hq_button"), nullptr);
    EXPECT_EQ(Manager().FindVisualElement("hq_button_2"), named->Transform());
    EXPECT_EQ(events.seen.back(), "renamed hq_button>hq_button_2");

    Engine::SceneObject* plain = Engine::SceneObject::Create("marker");
    // The second call reuses the element that the first one added and gives it the new name, so
    // the object does not end up with two elements.
    TutorialElement::AttachMeHere(plain, "12_5");
    TutorialElement::AttachMeHere(plain, "12_6");
    EXPECT_EQ(plain->GetComponents<TutorialElement>().size(), 1U);
    EXPECT_EQ(Manager().FindVisualElement("12_6"), plain->Transform());
}

TEST_F(TutorialVisualElementsTest, ANameWithWhiteSpaceAroundItIsReportedAndTrimmed) {
    Boot({});
    // The report is there right after wake-up, without a frame. Afterwards both spellings lead to
    // the same element, so a step that carries the stray blank still finds it.
    Engine::SceneObject* spaced = Element("city_button ");
    EXPECT_TRUE(log.Contains("VisualElement name 'city_button ' contains whitespace at the beginning or end. This is "
                             "not allowed!"));
    EXPECT_EQ(Manager().FindVisualElement("city_button"), spaced->Transform());
    EXPECT_EQ(Manager().FindVisualElement("city_button "), spaced->Transform());
}

TEST_F(TutorialVisualElementsTest, AHideRequestForALaterElementWaitsAndIsForgottenWithItsGroup) {
    // In these rows the second column is the group, the fourth the name that Fire takes, the fifth
    // the action and the inner braces its arguments.
    Boot({{"1_1", "g1", "", "hide", "HideElement", {"late_card"}},
          {"1_2", "g1", "", "show", "ShowElement", {"late_card"}},
          {"1_3", "g1", "", "enable", "EnableGroup", {"g2", "enabled"}},
          {"2_1", "g2", "", "hide2", "HideElement", {"late_card"}},
          {"1_4", "g1", "", "off1", "DisableGroup", {"g1", "off"}}});
    Fire("hide");
    EXPECT_TRUE(log.Contains("Visual element late_card, not found - added to memory"));
    Engine::SceneObject* card = Element("late_card");
    // Waking up does not yet apply the remembered request; the element is hidden in the frame that
    // follows.
    EXPECT_TRUE(card->ActiveSelf());
    Tick();
    EXPECT_FALSE(card->ActiveSelf());

    // The request was applied once: the next card of the name stays.
    Engine::SceneObject* next = Element("late_card");
    Tick();
    EXPECT_TRUE(next->ActiveSelf());
    // Both cards go, so that the name has no element again and the next requests are remembered
    // instead of acting on a card.
    Engine::Object::Destroy(card);
    Engine::Object::Destroy(next);
    Tick();

    // A later request of another group replaces the first; disabling the first group forgets
    // the name's request, whichever group made it.
    Fire("enable");
    Fire("show");
    Fire("hide2");
    Fire("off1");
    // If the request of hide2 were still remembered, this card would be hidden after the Tick just
    // as the first one was.
    Engine::SceneObject* third = Element("late_card");
    Tick();
    EXPECT_TRUE(third->ActiveSelf());
}

TEST_F(TutorialVisualElementsTest, ALockedKitButtonShowsItsReasonAndAForcedOneIgnoresTheTap) {
    Boot({});
    Engine::SceneObject* object = KitButton("build_button");
    Tick();
    auto* kit = object->GetComponent<Quarrowe::Common::UxLibrary::UXLibButton>();
    int screenClicks = 0;
    kit->SetOnClickAction([&](bool interactable) {
        if (interactable) ++screenClicks;
    });
    auto* button = object->GetComponent<Engine::Button>();
    auto* tutorialButton = object->GetComponent<TutorialButton>();

    // An unforced lock leaves the engine button working: Click returns true and the tap is still
    // reported to the channel, but the player sees the reason and screenClicks stays at 0.
    tutorialButton->Lock("GUI_LOCKED", false);
    EXPECT_FALSE(kit->Interactable());
    EXPECT_TRUE(button->Click());
    ASSERT_EQ(floating->shown.size(), 1U);
    // The brackets mark a translated key: in these tests a text comes back as its key in square
    // brackets.
    EXPECT_EQ(floating->shown[0], (std::pair<std::string, float>{"[GUI_LOCKED]", 2.0F}));
    EXPECT_EQ(screenClicks, 0);
    EXPECT_EQ(channel.Count("clicked:build_button"), 1);

    tutorialButton->UnLock();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(floating->shown.size(), 1U);
    EXPECT_EQ(screenClicks, 1);

    // Forced: the engine button takes no tap at all.
    tutorialButton->Lock("GUI_LOCKED", true);
    // Here Click itself is refused, so there is neither a text nor a report; the count stays at 2,
    // one from the tap under the first lock and one from the tap after its UnLock.
    EXPECT_FALSE(button->Click());
    EXPECT_EQ(floating->shown.size(), 1U);
    EXPECT_EQ(channel.Count("clicked:build_button"), 2);
    tutorialButton->UnLock();
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(screenClicks, 2);
    EXPECT_EQ(floating->shown.size(), 1U);
}

TEST_F(TutorialVisualElementsTest, ADragThatBeginsOnATutorialButtonCountsAsItsClick) {
    Boot({});
    Engine::SceneObject* object = Engine::SceneObject::Create("wagon_card_3");
    object->SetActive(false);
    object->AddComponent<Engine::Button>();
    // The draggable sits on a child object, so the drag has to find the tutorial button further
    // up, and the click is reported under the name of the button's object and not as handle.
    Engine::SceneObject* handle = Engine::SceneObject::Create("handle", Engine::Ref<Engine::Transform>(object->Transform()));
    auto* draggable = handle->AddComponent<TutorialDraggableAsClick>();
    object->AddComponent<TutorialButton>();
    object->SetActive(true);
    Tick();
    draggable->OnBeginDrag(Engine::PointerEventData());
    EXPECT_EQ(channel.Count("clicked:wagon_card_3"), 1);

    // Without an engine button nothing is reported.
    Engine::SceneObject* bare = Engine::SceneObject::Create("bare");
    // A created object is active from the start, so the component wakes as it is added and its
    // message is there without a Tick.
    bare->AddComponent<TutorialButton>();
    EXPECT_TRUE(log.Contains("TutorialButton is missing Button component on bare"));
}

} // namespace
} // namespace Game::Presentation::Tutorial

/*
 * Checks two scene pools, a plain object pool and some scene helpers by running them against the
 * test engine and looking at parents, counters and stack sizes. An instance pool keeps one stack
 * per template, keyed by the template's instance id, and parks returned instances under an
 * inactive object until a later retrieval pops them. Tests retrieve or pre-create instances,
 * return them, then read the counters kept by the components to see which callbacks ran.
 * Destruction is deferred, so a test that needs an object dead runs a frame first. The member pool
 * and the static pool differ on missing templates, wrong types and first-time callbacks, and their
 * tests pin those differences separately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Instantiate.h"
#include "Engine/Object.h"
#include "Engine/SceneObject.h"
#include "Engine/Transform.h"
#include "Engine/UI/Button.h"
#include "Quarrowe.Common.Utils/GenericPool.h"
#include "Quarrowe.Common.Utils/ObjectPool.h"
#include "Quarrowe.Common.Utils/SceneObjectPool.h"
#include "Quarrowe.Common.Utils/SceneObjectUtils.h"
#include "System/Exception.h"
#include "TestSupport/EngineTest.h"

namespace UtilsTests {
namespace {

using namespace Quarrowe::Common::Utils;

// Counts each callback separately so that a test can tell creation from reuse: in the member pool
// a new instance gets both OnSpawned and OnRetrieveFromPool, a reused one gets just
// OnRetrieveFromPool.
class Card final : public Engine::Cloneable<Card>, public IPoolable, public IPoolSpawnable {
public:
    void OnRetrieveFromPool() override { ++retrieved; }
    void OnReturnToPool() override { ++returned; }
    void OnSpawned() override { ++spawned; }
    int retrieved = 0;
    int returned = 0;
    int spawned = 0;
};

// Has no pool callbacks and is unrelated to Card and Effect, so it serves as the wrong type on a
// stack and as a plain component in the helper tests.
class Badge final : public Engine::Cloneable<Badge> {};

class PoolTest : public TestSupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        pool = std::make_unique<SceneObjectPool>(Engine::HideFlags::HideInHierarchy);
        cardTemplate = MakeTemplate("Card");
        parent = Engine::SceneObject::Create("Parent")->Transform();
    }
    // The pool is destroyed before the base teardown, so its destructor still runs with the engine
    // state in place that the base SetUp prepared.
    void TearDown() override {
        pool.reset();
        EngineTest::TearDown();
    }
    // Position and scale differ from the defaults on purpose: an instance that keeps (1, 2, 3)
    // shows that placement was copied, and one with scale (1, 1, 1) shows that the template's (2,
    // 2, 2) was reset. The component is returned, not the object, because the pool keys its stacks
    // by the component's instance id.
    static Card* MakeTemplate(const std::string& name) {
        Engine::SceneObject* root = Engine::SceneObject::CreatePrototype(name);
        root->Transform()->SetLocalPosition(Engine::Vector3(1, 2, 3));
        root->Transform()->SetLocalScale(Engine::Vector3(2, 2, 2));
        return root->AddComponent<Card>();
    }
    // Counts stack entries, not usable instances: entries whose object has died, or that hold
    // another component type, are included until a retrieval pops them.
    int Parked(const Card* templ) const { return pool->StackCount(templ->InstanceId()); }

    std::unique_ptr<SceneObjectPool> pool;
    Card* cardTemplate = nullptr;
    Engine::Transform* parent = nullptr;
};

// The parking object must be inactive, because that alone takes parked instances out of the active
// hierarchy; their own active flag is left on. The spawner object stays active.
TEST_F(PoolTest, ConstructorMakesInactiveParkingAndActiveSpawnerObjects) {
    Engine::SceneObject* parking = pool->PoolParent()->SceneObject();
    EXPECT_EQ(parking->Name(), "[SceneObjectPool]");
    EXPECT_FALSE(parking->ActiveSelf());
    EXPECT_EQ(parking->HideFlags(), Engine::HideFlags::HideInHierarchy);
    Engine::SceneObject* spawner = pool->Spawner()->SceneObject();
    EXPECT_EQ(spawner->Name(), "[SceneObjectPoolSpawner]");
    EXPECT_TRUE(spawner->ActiveSelf());
    EXPECT_EQ(spawner->HideFlags(), Engine::HideFlags::HideInHierarchy);
}

// With nothing parked, the pool clones the template and marks the clone with the template's id.
// ReturnChildren later relies on that marker to tell its own instances from others.
TEST_F(PoolTest, RetrieveOnEmptyStackCreatesMarkedInstanceUnderParent) {
    Card* card = pool->Retrieve<Card>(cardTemplate, parent);
    ASSERT_NE(card, nullptr);
    EXPECT_NE(card, cardTemplate);
    EXPECT_EQ(card->Transform()->Parent(), parent);
    EXPECT_EQ(card->Transform()->LocalScale(), Engine::Vector3::one);
    auto* marker = card->GetComponent<PoolInstanceBehaviour>();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->TemplateInstanceId(), cardTemplate->InstanceId());
    EXPECT_EQ(card->spawned, 1);
    EXPECT_EQ(card->retrieved, 1);
    EXPECT_EQ(Parked(cardTemplate), 0);
}

// Follows one instance through a full round trip. Return changes the parent and leaves the active
// flag alone, so the instance is inactive only through its parking parent and becomes active again
// as soon as it is moved out.
TEST_F(PoolTest, ReturnedInstanceIsReusedAndNeverSwitchedInactive) {
    Card* first = pool->Retrieve<Card>(cardTemplate, parent);
    const std::string name = first->Name();
    pool->Return<Card>(first, cardTemplate);
    EXPECT_EQ(first->returned, 1);
    EXPECT_EQ(first->Transform()->Parent(), pool->PoolParent().Get());
    EXPECT_TRUE(first->SceneObject()->ActiveSelf());
    EXPECT_FALSE(first->SceneObject()->ActiveInHierarchy());

    // The count takes in parked cards too. It is 2 here, the template and the first instance, and
    // must still be 2 after the second retrieval; 3 would mean a clone was made instead of reusing
    // the parked one.
    const auto cardsBefore = Engine::Object::FindObjectsOfType<Card>(true).size();
    Card* second = pool->Retrieve<Card>(cardTemplate, parent);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Card>(true).size(), cardsBefore);
    // OnSpawned belongs to creation, so it stays at 1 over the round trip, while
    // OnRetrieveFromPool has now run twice.
    EXPECT_EQ(second->spawned, 1);
    EXPECT_EQ(second->retrieved, 2);
    EXPECT_EQ(second->Name(), name);
    EXPECT_TRUE(second->SceneObject()->ActiveInHierarchy());
}

// The stack is last in, first out, and dead entries are discarded only when they come to the top.
// With {dead, live} the live one is popped at once and the dead one stays, leaving 1. With {live,
// dead} the dead one is dropped and the live one follows, leaving 0. With two dead ones both are
// dropped and a new instance is made.
TEST_F(PoolTest, RetrieveDropsDeadEntriesWhereverTheyAre) {
    struct Case {
        const char* name;
        // Index 0 is the bottom of the stack, since instances are returned in the order they were
        // made.
        std::vector<bool> stackBottomToTopAlive;
        bool yieldsParked;
        int leftOnStack;
    };
    const std::vector<Case> cases = {
        {"dead below live", {false, true}, true, 1},
        {"dead on top of live", {true, false}, true, 0},
        {"dead only", {false, false}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Card* templ = MakeTemplate(c.name);
        std::vector<Card*> made;
        // All instances are retrieved before the first is returned. Returning each one straight
        // away would hand the same instance out again, and the stack would hold one entry instead
        // of two.
        for (std::size_t i = 0; i < c.stackBottomToTopAlive.size(); ++i)
            made.push_back(pool->Retrieve<Card>(templ, parent));
        for (Card* card : made) pool->Return<Card>(card, templ);
        Card* live = nullptr;
        for (std::size_t i = 0; i < made.size(); ++i) {
            if (c.stackBottomToTopAlive[i]) {
                live = made[i];
            } else {
                Engine::Object::Destroy(made[i]->SceneObject());
            }
        }
        // Destroy only requests destruction; the frame carries it out, and only then do the stack
        // entries count as dead.
        RunFrame();
        Card* got = pool->Retrieve<Card>(templ, parent);
        if (c.yieldsParked) {
            EXPECT_EQ(got, live);
        } else {
            EXPECT_NE(got, nullptr);
            // A spawn count of 1 together with an empty stack shows that this card was newly made
            // after both dead entries were discarded.
            EXPECT_EQ(got->spawned, 1);
        }
        EXPECT_EQ(Parked(templ), c.leftOnStack);
    }
}

// The member pool treats a null template and a destroyed one alike: Retrieve gives null and the
// other calls do nothing. Callers must therefore check the result of Retrieve. In particular,
// returning a card without a template leaves it where it was, under its parent.
TEST_F(PoolTest, MissingOrDeadTemplateGivesNullAndIsIgnoredEverywhere) {
    Card* card = pool->Retrieve<Card>(cardTemplate, parent);
    EXPECT_EQ(pool->Retrieve<Card>(nullptr, parent), nullptr);
    pool->Return<Card>(card, nullptr);
    pool->EnsureInstances<Card>(nullptr, 3, false);
    pool->ReturnChildren<Card>(nullptr, parent);
    EXPECT_EQ(card->Transform()->Parent(), parent);

    Engine::SceneObject* liveTemplate = Engine::SceneObject::Create("LiveTemplate");
    Card* dying = liveTemplate->AddComponent<Card>();
    // The reference is taken while the component is alive and can be asked later whether it still
    // is. The raw pointer must not be used once the frame has run.
    const Engine::Ref<Card> dead(dying);
    Engine::Object::Destroy(liveTemplate);
    RunFrame();
    EXPECT_EQ(pool->Retrieve<Card>(dead, parent), nullptr);
    pool->EnsureInstances<Card>(dead, 2, true);
    // No children under the parking object means that none of the calls above parked or
    // pre-created anything, neither the immediate nor the asynchronous form.
    EXPECT_EQ(pool->PoolParent()->ChildCount(), 0);
}

// A null instance is ignored and pushes no entry, so a later retrieval doesn't meet an empty slot.
TEST_F(PoolTest, ReturnOfMissingInstanceDoesNothing) {
    pool->Return<Card>(nullptr, cardTemplate);
    EXPECT_EQ(Parked(cardTemplate), 0);
}

// Unlike the single form, the sequence form throws on a null entry. It works through the entries
// in order without rolling back: the card before the null is already parked when the exception
// leaves, hence the count of 1.
TEST_F(PoolTest, SequenceReturnRefusesMissingEntries) {
    Card* card = pool->Retrieve<Card>(cardTemplate, parent);
    EXPECT_THROW(pool->Return<Card>(std::vector<Card*>{card, nullptr}, cardTemplate), System::NullReferenceException);
    EXPECT_EQ(Parked(cardTemplate), 1);
}

// The amount is a minimum for the stack, not a target size. One parked and 3 wanted creates 2;
// four parked and 3 wanted removes none and stays at 4; an amount of 0 or below creates nothing.
TEST_F(PoolTest, EnsureInstancesCreatesOnlyTheMissingParkedOnes) {
    struct Case {
        int parked;
        int amount;
        int expectedParked;
    };
    for (const Case c : {Case{1, 3, 3}, Case{3, 3, 3}, Case{4, 3, 4}, Case{0, 0, 0}, Case{2, -1, 2}}) {
        SCOPED_TRACE(std::to_string(c.parked) + " parked, amount " + std::to_string(c.amount));
        // Each case needs its own template so that it starts with an empty stack. The shared name
        // does no harm, because stacks are keyed by instance id.
        Card* templ = MakeTemplate("T");
        std::vector<Card*> made;
        for (int i = 0; i < c.parked; ++i) made.push_back(pool->Retrieve<Card>(templ, parent));
        for (Card* card : made) pool->Return<Card>(card, templ);
        pool->EnsureInstances<Card>(templ, c.amount, false);
        EXPECT_EQ(Parked(templ), c.expectedParked);
    }
}

// One instance is in use and 2 are wanted, so 2 new ones are made and not 1: only parked instances
// count.
TEST_F(PoolTest, InstancesInUseDoNotCountTowardsEnsure) {
    pool->Retrieve<Card>(cardTemplate, parent);
    pool->EnsureInstances<Card>(cardTemplate, 2, false);
    EXPECT_EQ(Parked(cardTemplate), 2);
    for (Engine::Transform* child = nullptr; auto i : {0, 1}) {
        child = pool->PoolParent()->GetChild(i);
        // Pre-created instances get OnSpawned when they are made, before anyone retrieves them,
        // and they keep the template's local position while parked.
        EXPECT_EQ(child->GetComponent<Card>()->spawned, 1);
        EXPECT_EQ(child->LocalPosition(), Engine::Vector3(1, 2, 3));
    }
}

// The first step runs inside the call, so one instance is ready at once; the others follow one per
// frame, giving 1, 2, 3. The extra frames show that the work ends at the wanted count.
TEST_F(PoolTest, AsyncEnsureCreatesFirstInsideTheCallThenOnePerFrame) {
    pool->EnsureInstances<Card>(cardTemplate, 3, true);
    EXPECT_EQ(Parked(cardTemplate), 1);
    RunFrame();
    EXPECT_EQ(Parked(cardTemplate), 2);
    RunFrame();
    EXPECT_EQ(Parked(cardTemplate), 3);
    RunFrames(3);
    EXPECT_EQ(Parked(cardTemplate), 3);
}

// The number to create is worked out once, at the first step: 3 wanted minus 0 parked is 3. Taking
// the first instance away doesn't raise it, so the later frames add just the remaining 2, and the
// stack reaches 3 only when the taken one comes back.
TEST_F(PoolTest, AsyncEnsureFixesItsCountAtTheFirstStep) {
    pool->EnsureInstances<Card>(cardTemplate, 3, true);
    Card* taken = pool->Retrieve<Card>(cardTemplate, parent);
    EXPECT_EQ(Parked(cardTemplate), 0);
    RunFrames(4);
    EXPECT_EQ(Parked(cardTemplate), 2);
    pool->Return<Card>(taken, cardTemplate);
    EXPECT_EQ(Parked(cardTemplate), 3);
}

// Two of the three steps are still pending when the pool is destroyed. They must neither touch the
// dead pool nor create more cards, and the instance already parked goes with the pool, so the
// single card left is the template.
TEST_F(PoolTest, AsyncEnsureStopsWhenItsPoolGoes) {
    pool->EnsureInstances<Card>(cardTemplate, 3, true);
    pool.reset();
    RunFrames(3);
    EXPECT_EQ(Engine::Object::FindObjectsOfType<Card>(true).size(), 1U);
}

// Sets up one child for each way ReturnChildren can decide. The marker's template id settles
// whether a card is parked or left to its own pool; PoolIgnoreMarker exempts a card; a card with
// no marker at all is destroyed; a child without a Card isn't touched.
TEST_F(PoolTest, ReturnChildrenParksOwnLeavesForeignAndIgnoredDestroysPlain) {
    Card* otherTemplate = MakeTemplate("Other");
    Card* own = pool->Retrieve<Card>(cardTemplate, parent);
    Card* foreign = pool->Retrieve<Card>(otherTemplate, parent);
    Engine::SceneObject* ignored = Engine::SceneObject::Create("Ignored", parent);
    ignored->AddComponent<Card>();
    ignored->AddComponent<PoolIgnoreMarker>();
    Engine::SceneObject* plain = Engine::SceneObject::Create("Plain", parent);
    plain->AddComponent<Card>();
    Engine::SceneObject* withoutCard = Engine::SceneObject::Create("NoCard", parent);
    // The object will be dead after the frame, so its end is checked through a reference rather
    // than through the raw pointer.
    const Engine::Ref<Engine::SceneObject> plainRef(plain);

    pool->ReturnChildren<Card>(cardTemplate, parent);

    EXPECT_EQ(own->Transform()->Parent(), pool->PoolParent().Get());
    EXPECT_EQ(own->returned, 1);
    EXPECT_EQ(Parked(cardTemplate), 1);
    EXPECT_EQ(foreign->Transform()->Parent(), parent);
    EXPECT_EQ(ignored->Transform()->Parent(), parent);
    EXPECT_EQ(withoutCard->Transform()->Parent(), parent);
    // Destruction waits for the frame, yet the card is moved under the parking object immediately,
    // so the parent is clear of it as soon as the call returns. It isn't pushed on the stack,
    // which is why the parked count above is 1 and not 2.
    EXPECT_TRUE(plain->IsDestroyRequested());
    EXPECT_EQ(plain->Transform()->Parent(), pool->PoolParent().Get());
    RunFrame();
    EXPECT_FALSE(plainRef);
}

// Returning through the Component base type lets any component onto a card's stack. Retrieve
// discards an entry that isn't a Card and creates a new instance, but it doesn't destroy what it
// discards: the badge stays under the parking object with no stack entry pointing to it.
TEST_F(PoolTest, AnEntryOfAnotherTypeIsDropped) {
    Badge* badge = Engine::SceneObject::Create("Badge")->AddComponent<Badge>();
    pool->Return<Engine::Component>(badge, cardTemplate);
    ASSERT_EQ(Parked(cardTemplate), 1);
    Card* card = pool->Retrieve<Card>(cardTemplate, parent);
    EXPECT_EQ(card->spawned, 1);
    EXPECT_EQ(Parked(cardTemplate), 0);
    EXPECT_EQ(badge->Transform()->Parent(), pool->PoolParent().Get());
}

// Leaves out IPoolSpawnable, so the retrieve and return counters are the whole record of what the
// static pool calls.
class Effect final : public Engine::Cloneable<Effect>, public IPoolable {
public:
    void OnRetrieveFromPool() override { ++retrieved; }
    void OnReturnToPool() override { ++returned; }
    int retrieved = 0;
    int returned = 0;
};

// Holds no pool, since ObjectPool is reached through static functions; each test makes its own
// template, whose id selects the stack.
class StaticPoolTest : public TestSupport::EngineTest {};

// The static pool's first copy gets neither a marker nor OnRetrieveFromPool, unlike one from
// SceneObjectPool. The callback runs only when a parked instance is reused, so the counter is 0
// after the first retrieval and 1 after the second.
TEST_F(StaticPoolTest, RetrieveWithoutParkedInstanceInstantiatesPlainCopy) {
    Engine::SceneObject* root = Engine::SceneObject::CreatePrototype("Fx");
    Effect* templ = root->AddComponent<Effect>();
    Engine::Transform* parent = Engine::SceneObject::Create("Parent")->Transform();
    Effect* fx = ObjectPool::RetrieveInstanceFromPool<Effect>(parent, templ);
    EXPECT_EQ(fx->Transform()->Parent(), parent);
    EXPECT_EQ(fx->GetComponent<PoolInstanceBehaviour>(), nullptr);
    EXPECT_EQ(fx->retrieved, 0);
    ASSERT_NE(ObjectPool::PoolParent(), nullptr);
    EXPECT_EQ(ObjectPool::PoolParent()->Name(), "PoolParent");
    EXPECT_FALSE(ObjectPool::PoolParent()->SceneObject()->ActiveSelf());

    ObjectPool::ReturnInstanceToPool<Effect>(fx, templ);
    EXPECT_EQ(fx->returned, 1);
    EXPECT_EQ(ObjectPool::RetrieveInstanceFromPool<Effect>(parent, templ), fx);
    EXPECT_EQ(fx->retrieved, 1);
}

// Destroying the parking object also destroys the effect parked under it, which leaves a dead
// entry on the stack. PoolParent() then reports null and doesn't rebuild anything itself; the next
// retrieval makes the parking object again, drops the dead entry and returns a new copy.
TEST_F(StaticPoolTest, ParkingObjectIsMadeAgainAfterItDied) {
    Engine::SceneObject* root = Engine::SceneObject::CreatePrototype("Fx");
    Effect* templ = root->AddComponent<Effect>();
    Effect* fx = ObjectPool::RetrieveInstanceFromPool<Effect>(nullptr, templ);
    ObjectPool::ReturnInstanceToPool<Effect>(fx, templ);
    Engine::Object::Destroy(ObjectPool::PoolParent()->SceneObject());
    RunFrame();
    EXPECT_EQ(ObjectPool::PoolParent(), nullptr);
    Effect* fresh = ObjectPool::RetrieveInstanceFromPool<Effect>(nullptr, templ);
    ASSERT_NE(ObjectPool::PoolParent(), nullptr);
    EXPECT_NE(fresh, nullptr);
    EXPECT_EQ(ObjectPool::StackCount(templ->InstanceId()), 0);
}

// A null template throws here, where SceneObjectPool gives null. On return the instance is looked
// at first, so a null instance is ignored even when the template is null too.
TEST_F(StaticPoolTest, MissingTemplateIsAnErrorAndMissingInstanceIsIgnored) {
    EXPECT_THROW(ObjectPool::RetrieveInstanceFromPool<Effect>(nullptr, nullptr), System::NullReferenceException);
    ObjectPool::ReturnInstanceToPool<Effect>(nullptr, nullptr);
}

// The static pool throws on a parked entry of the wrong type, where SceneObjectPool discards it
// and goes on.
TEST_F(StaticPoolTest, EntryOfAnotherTypeIsAnInvalidCast) {
    Effect* templ = Engine::SceneObject::CreatePrototype("Fx")->AddComponent<Effect>();
    Badge* badge = Engine::SceneObject::Create("Badge")->AddComponent<Badge>();
    ObjectPool::ReturnInstanceToPool<Engine::Component>(badge, templ);
    EXPECT_THROW(ObjectPool::RetrieveInstanceFromPool<Effect>(nullptr, templ), System::InvalidCastException);
}

// The search starts at the parent itself, so the parent and its active child make 2 entries. The
// inactive child is skipped and travels along, still attached, when the parent is parked. No
// marker is asked for: these effects were added by hand and are parked all the same.
TEST_F(StaticPoolTest, ReturnChildrenIncludesParentAndSkipsInactiveDescendants) {
    Engine::SceneObject* root = Engine::SceneObject::CreatePrototype("Fx");
    Effect* templ = root->AddComponent<Effect>();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    parent->AddComponent<Effect>();
    Engine::SceneObject* active = Engine::SceneObject::Create("Active", parent->Transform());
    active->AddComponent<Effect>();
    Engine::SceneObject* inactive = Engine::SceneObject::Create("Inactive", parent->Transform());
    inactive->AddComponent<Effect>();
    inactive->SetActive(false);
    ObjectPool::ReturnChildrenInstancesToPool<Effect>(parent->Transform(), templ);
    EXPECT_EQ(ObjectPool::StackCount(templ->InstanceId()), 2);
    EXPECT_EQ(parent->Transform()->Parent(), ObjectPool::PoolParent());
    EXPECT_EQ(inactive->Transform()->Parent(), parent->Transform());
}

struct Buffer {
    int uses = 0;
};

// CountAll counts objects ever created by the pool, and is the sum of active and inactive ones.
// The second Get reuses the released buffer, so it stays at 1. The get callback also runs for a
// new object, giving 2 gets against 1 release.
TEST(GenericPoolTest, CountsFollowGetAndRelease) {
    int gets = 0;
    int releases = 0;
    GenericPool<Buffer> pool([&](const auto&) { ++gets; }, [&](const auto&) { ++releases; });
    auto a = pool.Get();
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(pool.CountActive(), 1);
    EXPECT_EQ(pool.CountInactive(), 0);
    pool.Release(a);
    EXPECT_EQ(pool.CountInactive(), 1);
    EXPECT_EQ(pool.CountActive(), 0);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.CountAll(), 1);
    EXPECT_EQ(gets, 2);
    EXPECT_EQ(releases, 1);
}

class SceneObjectUtilsTest : public TestSupport::EngineTest {};

TEST_F(SceneObjectUtilsTest, DirectChildrenInSiblingOrderWithoutGrandchildren) {
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    Engine::SceneObject* a = Engine::SceneObject::Create("A", parent->Transform());
    Engine::SceneObject* b = Engine::SceneObject::Create("B", parent->Transform());
    Engine::SceneObject::Create("Grandchild", a->Transform())->AddComponent<Badge>();
    b->AddComponent<Badge>();
    // B is created second and moved to the front, so the expected order B, A shows that sibling
    // order counts, not creation order.
    b->Transform()->SetAsFirstSibling();

    std::vector<Engine::Transform*> children;
    SceneObjectUtils::GetDirectChildren(parent->Transform(), children);
    EXPECT_EQ(children, (std::vector<Engine::Transform*>{b->Transform(), a->Transform()}));
    std::vector<Badge*> badges;
    SceneObjectUtils::GetDirectChildren<Badge>(parent->Transform(), badges);
    EXPECT_EQ(badges, (std::vector<Badge*>{b->GetComponent<Badge>()}));

    // The caller's list may start shorter than the number of children, as the empty ones above do,
    // but not longer: 3 entries for 2 children throw.
    std::vector<Engine::Transform*> tooMany(3, nullptr);
    EXPECT_THROW(SceneObjectUtils::GetDirectChildren(parent->Transform(), tooMany),
                 System::ArgumentOutOfRangeException);
}

TEST_F(SceneObjectUtilsTest, SetOnClickListenerReplacesOnlyCodeAddedListeners) {
    Engine::SceneObject* object = Engine::SceneObject::Create("Button");
    auto* button = object->AddComponent<Engine::Button>();
    std::vector<std::string> calls;
    // A persistent listener stands for one that belongs to the button's template.
    // SetOnClickListener must leave it in place and clear just those added at run time, so "first"
    // is gone when the click comes.
    button->OnClick().AddPersistentListener(
        System::Delegate<void()>::FromCallable([&] { calls.push_back("template"); }));
    SceneObjectUtils::SetOnClickListener(button,
                                         System::Delegate<void()>::FromCallable([&] { calls.push_back("first"); }));
    SceneObjectUtils::SetOnClickListener(button,
                                         System::Delegate<void()>::FromCallable([&] { calls.push_back("second"); }));
    EXPECT_TRUE(button->Click());
    EXPECT_EQ(calls, (std::vector<std::string>{"template", "second"}));
    SceneObjectUtils::RemoveOnClickListener(button);
    EXPECT_EQ(button->OnClick().RuntimeListenerCount(), 0);
    EXPECT_EQ(button->OnClick().PersistentListenerCount(), 1);
}

TEST_F(SceneObjectUtilsTest, InstantiateTemplateKeepsLocalPlacementAndResetsScale) {
    Engine::SceneObject* root = Engine::SceneObject::CreatePrototype("T");
    root->Transform()->SetLocalPosition(Engine::Vector3(1, 2, 3));
    root->Transform()->SetLocalScale(Engine::Vector3(3, 3, 3));
    Badge* templ = root->AddComponent<Badge>();
    Engine::SceneObject* parent = Engine::SceneObject::Create("Parent");
    // The parent is moved away from the origin so that local and world placement differ. The copy
    // must keep local (1, 2, 3), which is world (11, 2, 3) here.
    parent->Transform()->SetPosition(Engine::Vector3(10, 0, 0));
    Badge* copy = SceneObjectUtils::InstantiateTemplate<Badge>(parent->Transform(), templ);
    EXPECT_EQ(copy->Transform()->LocalPosition(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(copy->Transform()->LocalScale(), Engine::Vector3::one);

    Engine::SceneObject* source = Engine::SceneObject::Create("Source");
    source->Transform()->SetPosition(Engine::Vector3(4, 5, 6));
    source->Transform()->SetEulerAngles(Engine::Vector3(0, 90, 0));
    // This copies world values: under the parent at x = 10, world (4, 5, 6) is local (-6, 5, 6).
    SceneObjectUtils::CopyPositionAndRotation(copy->Transform(), source->Transform());
    EXPECT_EQ(copy->Transform()->Position(), Engine::Vector3(4, 5, 6));
    // The dot product of two equal unit quaternions is 1; the threshold leaves room for rounding
    // when the world rotation is worked out through the parent.
    EXPECT_TRUE(Engine::Quaternion::Dot(copy->Transform()->Rotation(), source->Transform()->Rotation()) > 0.9999F);
}

} // namespace
} // namespace UtilsTests

/*
 * Checks when two delegates count as equal and what a call does. Equality depends on the bound
 * function together with its target object, so a handler rebuilt from the same pair matches the
 * earlier one, while a wrapped callable matches only copies of itself. A call reaches the target
 * unless the delegate is empty or the target is marked dead, and those two cases raise different
 * exceptions.
 */
#include <gtest/gtest.h>

#include "System/Delegate.h"

namespace {

struct Counter {
    int value = 0;
    void Add(int n) { value += n; }
    void Sub(int n) { value -= n; }
};

struct Base {
    virtual ~Base() = default;
    int hits = 0;
    void Hit(int) { ++hits; }
};
struct Other {
    virtual ~Other() = default;
    int pad = 0;
};
// Other comes first and is not empty, so the Base part normally has a different address from the
// whole object, and comparing unadjusted pointers would tell them apart.
struct Derived : Other, Base {};

struct Tracked : System::TrackedObject {
    int hits = 0;
    void Hit(int) { ++hits; }
    void Kill() { MarkDead(); }
};

int g_free = 0;
void FreeAdd(int n) { g_free += n; }
void FreeSub(int n) { g_free -= n; }

using IntHandler = System::Delegate<void(int)>;

TEST(Delegate, SameTargetAndMethodAreEqual) {
    Counter a, b;
    EXPECT_EQ(IntHandler::Bind<&Counter::Add>(&a), IntHandler::Bind<&Counter::Add>(&a));
    EXPECT_EQ(IntHandler::Bind<&Counter::Add>(&a).Hash(), IntHandler::Bind<&Counter::Add>(&a).Hash());
    EXPECT_NE(IntHandler::Bind<&Counter::Add>(&a), IntHandler::Bind<&Counter::Add>(&b));
    EXPECT_NE(IntHandler::Bind<&Counter::Add>(&a), IntHandler::Bind<&Counter::Sub>(&a));
    EXPECT_EQ(IntHandler::From<&FreeAdd>(), IntHandler::From<&FreeAdd>());
    EXPECT_NE(IntHandler::From<&FreeAdd>(), IntHandler::From<&FreeSub>());
}

TEST(Delegate, BaseAndDerivedPointersToOneObjectAreEqual) {
    Derived d;
    Base* asBase = &d;
    auto viaDerived = IntHandler::Bind<&Base::Hit>(&d);
    auto viaBase = IntHandler::Bind<&Base::Hit>(asBase);
    EXPECT_EQ(viaDerived, viaBase);
    viaBase(1);
    EXPECT_EQ(d.hits, 1);
}

TEST(Delegate, LambdaEqualsOnlyItsCopies) {
    int total = 0;
    auto make = [&] { return IntHandler::FromCallable([&total](int n) { total += n; }); };
    auto first = make();
    auto copy = first;
    EXPECT_EQ(first, copy);
    EXPECT_NE(first, make());
    copy(3);
    EXPECT_EQ(total, 3);
}

TEST(Delegate, CallsBoundFunction) {
    Counter c;
    IntHandler::Bind<&Counter::Add> (&c)(5);
    // Nothing resets g_free, so the total of 2 below relies on no earlier call to FreeAdd.
    IntHandler::From<&FreeAdd>()(2);
    EXPECT_EQ(c.value, 5);
    EXPECT_EQ(g_free, 2);
}

TEST(Delegate, DeadTrackedTargetIsDetectedAndNeverCalled) {
    Tracked t;
    auto d = IntHandler::Bind<&Tracked::Hit>(&t);
    EXPECT_TRUE(d.IsTracked());
    EXPECT_FALSE(d.TargetIsGone());
    // Only marks the object dead; t stays in scope, so reading its hits afterwards is valid.
    t.Kill();
    EXPECT_TRUE(d.TargetIsGone());
    EXPECT_THROW(d(1), System::MissingReferenceException);
    EXPECT_EQ(t.hits, 0);
}

TEST(Delegate, EmptyDelegateThrowsNullReference) {
    IntHandler empty;
    EXPECT_FALSE(empty);
    EXPECT_THROW(empty(1), System::NullReferenceException);
    EXPECT_THROW(IntHandler::Bind<&Counter::Add>(static_cast<Counter*>(nullptr)), System::ArgumentNullException);
}

} // namespace

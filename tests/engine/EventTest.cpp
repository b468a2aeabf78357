/*
 * Checks an event's handler list through what its handlers append to a shared vector, so both who
 * ran and in what order show up in one comparison. The tests cover which entry a removal takes,
 * edits made during a dispatch, and copies that later diverge.
 */
#include "engine/event/Event.h"
#include <gtest/gtest.h>

using engine::Event;

namespace {
struct Listener {
    std::vector<int>* seen;
    int tag;
    void On(int v) { seen->push_back(tag * 100 + v); }
    void Other(int v) { seen->push_back(-v); }
};
} // namespace

TEST(EventTest, RemoveTakesTheLastMatchByOwnerAndOperation)
{
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    Event<int> ev;
    ev.Add(&a, &Listener::On);
    ev.Add(&b, &Listener::On);
    ev.Add(&a, &Listener::Other);
    ev.Add(&a, &Listener::On);
    // Removing the first match instead would give 205, -5, 105.
    ev.Remove(&a, &Listener::On);
    ev.Invoke(5);
    EXPECT_EQ(seen, (std::vector<int>{105, 205, -5}));
    ev.Remove(&b, &Listener::Other); // no match: nothing changes
    EXPECT_EQ(ev.Count(), 3u);
}

TEST(EventTest, DispatchWalksTheListAsItWasWhenItBegan)
{
    std::vector<std::string> order;
    Event<> ev;
    int owner = 0;
    ev.Add(&owner, "first", [&] {
        order.push_back("first");
        ev.Remove(&owner, "second");
        ev.Add(&owner, "late", [&] { order.push_back("late"); });
    });
    ev.Add(&owner, "second", [&] { order.push_back("second"); });
    ev.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    order.clear();
    // "first" adds another "late" here, but this walk began with one, so only one is recorded.
    ev.Invoke();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
}

TEST(EventTest, ACopyKeepsItsOwnListWhicheverSideChanges)
{
    std::vector<int> seen;
    Listener a{&seen, 1}, b{&seen, 2};
    Event<int> first;
    first.Add(&a, &Listener::On);
    Event<int> second = first;
    second.Add(&b, &Listener::On);
    first.Remove(&a, &Listener::On);
    // The list is empty by now, so this adds nothing; a shared list would record 201.
    first.Invoke(1);
    second.Invoke(2);
    EXPECT_EQ(seen, (std::vector<int>{102, 202}));
    EXPECT_EQ(first.Count(), 0u);
    second.RemoveOwner(&a);
    EXPECT_EQ(second.Count(), 1u);
}

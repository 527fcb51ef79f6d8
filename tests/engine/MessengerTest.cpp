/*
 * Registers typed listeners on a local bus, broadcasts to them and checks the effects through
 * captured variables. A broadcast whose argument types differ from the listener's is logged and
 * leaves the sums alone.
 */
#include "engine/events/Messenger.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Messenger, TypedListenersAndMismatchIsLoggedNotCalled) {
    EventBus bus;
    int sum = 0;
    std::string text;
    bus.On<int, std::string>("ev", [&](int a, const std::string& s) {
        sum += a;
        text += s;
    });
    bus.On<>("ev0", [&] { ++sum; });
    bus.Broadcast<int, std::string>("ev", 5, "x");
    bus.Broadcast("ev0");
    EXPECT_EQ(sum, 6);
    EXPECT_EQ(text, "x");

    Log::SetStderr(false);
    LogCapture capture;
    bus.Broadcast<float>("ev", 1.0f);
    Log::SetStderr(true);
    EXPECT_EQ(sum, 6);
    EXPECT_TRUE(capture.Contains("other argument types"));
}

TEST(Messenger, RemovalDuringBroadcastIsSafe) {
    EventBus bus;
    int owner = 0;
    int calls = 0;
    // Captured by reference, because the first handler is registered before this id is known.
    ListenerId second = 0;
    bus.On<>(
        "e",
        [&] {
            ++calls;
            bus.RemoveListener(second);       // a later listener of this broadcast
            bus.RemoveListener("e", &owner);  // and itself
        },
        &owner);
    second = bus.On<>("e", [&] { calls += 100; });
    bus.Broadcast("e");
    // 101 would mean the removed second listener was still called.
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(bus.HasListener("e"));
}

#pragma once
// Delayed and repeating calls of component methods by name, in scaled time. Due calls run after the
// frame's updates and routines; a call with delay 0 runs in the next frame.
#include <string>
#include <string_view>

namespace engine {

class Component;

class CallScheduler {
public:
    static void Add(Component* target, std::string_view method, float delay, float repeatRate);
    static void Cancel(const Component* target, std::string_view method);
    static void CancelAll(const Component* target);
    static bool IsCallPending(const Component* target, std::string_view method);
    static bool IsInvokingAny(const Component* target);
    static void RunDue();
    static void Clear();
};

}  // namespace engine

/*
 * Gives lifecycle tests one ordered record of hook calls: each component appends its label and the
 * hook's name, so the order across several objects can be compared as a list of strings.
 */
#pragma once
// A component that writes each lifecycle hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test_core {

// The inline function's static is one vector for the whole program. It outlives each test, so
// tests must clear it before they compare.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    std::string label;
    void OnCreate() override { Journal().push_back(label + ".OnCreate"); }
    void OnEnabled() override { Journal().push_back(label + ".OnEnabled"); }
    void OnStart() override { Journal().push_back(label + ".OnStart"); }
    void OnPhysicsStep() override { Journal().push_back(label + ".OnPhysicsStep"); }
    void OnFrame() override { Journal().push_back(label + ".OnFrame"); }
    void OnLateFrame() override { Journal().push_back(label + ".OnLateFrame"); }
    void OnDisabled() override { Journal().push_back(label + ".OnDisabled"); }
    void OnDestroyed() override { Journal().push_back(label + ".OnDestroyed"); }
};

}  // namespace test_core

#pragma once
// A component that writes each lifecycle hook it receives into a shared journal.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace test_core {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

class Recorder : public engine::Component {
public:
    explicit Recorder(std::string l = "r") : label(std::move(l)) {}
    std::string label;
    void Awake() override { Journal().push_back(label + ".Awake"); }
    void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
    void Start() override { Journal().push_back(label + ".Start"); }
    void FixedUpdate() override { Journal().push_back(label + ".FixedUpdate"); }
    void Update() override { Journal().push_back(label + ".Update"); }
    void LateUpdate() override { Journal().push_back(label + ".LateUpdate"); }
    void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

}  // namespace test_core

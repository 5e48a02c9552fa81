#pragma once
// Helpers of the colour-gate menu scenarios: a record to start from, a scene opened directly, and
// what a grid button shows.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/save/SaveLoad.h"
#include "tests/support/TestApp.h"

namespace colourgate_menus {

using namespace engine;
using namespace Lumora::Modules::Orbshift;

inline testing_support::TestApp::Settings At(const char* now) {
    testing_support::TestApp::Settings settings;
    settings.options.now = now;
    return settings;
}

// Loads the record (a first start makes it) and opens `scene` with it.
inline void Open(testing_support::TestApp& app, std::string_view scene) {
    if (!SaveLoad::savedGame) SaveLoad::LoadSavedGame(10, 5);
    ASSERT_TRUE(Scenes::LoadSceneNow(scene));
    app.Frames(2);
}

inline bool InScene(std::string_view name) {
    return Scenes::GetActiveScene().name == name;
}

inline SceneObject* ChildOf(SceneObject* object, std::string_view path) {
    Transform* found = object ? object->transform()->Find(path) : nullptr;
    return found ? found->sceneObject() : nullptr;
}

inline std::string TextOf(std::string_view name) {
    SceneObject* object = SceneObject::Find(name);
    auto* text = object ? object->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no label " + std::string(name) + ">";
}

}  // namespace colourgate_menus

#pragma once
// Keeps four hoops ahead of the character, 6 units apart at random heights and angles: once the
// character passes the second, the nearest moves to the end of the line.
#include "engine/core/Engine.h"

namespace Hoopglide {

class GameManagerDunk;

class MapGenerator : public engine::Component {
  public:
    engine::Ref<engine::Transform> player;
    // The hoop template.
    engine::Template obstacle;
    // The four hoops, nearest first.
    engine::Ref<engine::SceneObject> obstacle1;
    engine::Ref<engine::SceneObject> obstacle2;
    engine::Ref<engine::SceneObject> obstacle3;
    engine::Ref<engine::SceneObject> obstacle4;
    // Height range of a hoop.
    float minObstacleY = 0.0f;
    float maxObstacleY = 0.0f;
    // Range of a hoop's angle about y, degrees.
    float minObstacleRotation = 0.0f;
    float maxObstacleRotation = 0.0f;
    // Parent of the hoops.
    engine::Ref<engine::Transform> transParent;
    engine::Ref<GameManagerDunk> gameManager;

    void OnStart() override;
    void OnFrame() override;

    // Makes a hoop and places it 6 beyond `x`.
    engine::SceneObject* GenerateObstacle(float x);
    // Places a hoop 6 beyond `x` at a new height and angle.
    void SetTransform(engine::SceneObject* hoop, float x);

    std::string TypeName() const override { return "MapGenerator"; }
};

}  // namespace Hoopglide

#pragma once
// Shapes a platform from one-unit tiles: a row of up to 10 tiles per facing (its walking surface up,
// down, left or right), of which only the facing in use is shown, with the collider fitted to it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Template.h"
#include "games/platformer/carry/SO_PlatformSpritePack.h"
#include "games/platformer/physics/Direction.h"

namespace Tandemtrek {

class PlatformGenerator : public engine::Component {
  public:
    static constexpr std::int32_t maxLength = 10;

    std::shared_ptr<SO_PlatformSpritePack> spritePack;
    std::int32_t platformLength = 1;
    float platformHeight = 0.5f;
    Direction direction = Direction::Up;
    engine::Ref<engine::Transform> containerUp;
    engine::Ref<engine::Transform> containerDown;
    engine::Ref<engine::Transform> containerLeft;
    engine::Ref<engine::Transform> containerRight;

    std::int32_t PlatformLength() const { return platformLength; }
    // The tile container of `direction`.
    engine::Transform* Container() const;
    // Shows only the container of `direction` and sets sticky riding for it.
    engine::Transform* GetContainer();
    void SetEnableSticky(bool isEnable);
    void ModifyPlatform();
    void ResizeCollider();
    void GenerateAllPlatforms();
    void GeneratePlatform(engine::Transform* container, Direction dir);
    static void RotateTile(engine::Transform* tile, Direction dir);
    engine::Vector3 GetTilePosition(int index, Direction dir) const;

    void OnStart() override;

    std::string TypeName() const override { return "PlatformGenerator"; }

  protected:
    // Brings `platformLength` into 1..10 (warning once).
    void ClampLength();
};

}  // namespace Tandemtrek

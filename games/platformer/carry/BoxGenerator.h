#pragma once
// Shapes a box of up to 5 x 5 one-unit tiles: shows the tiles inside its size and fits its collider,
// number sign, carry strip and player block to it.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Sprite.h"

namespace Tandemtrek {

class BoxGenerator : public engine::Component {
  public:
    static constexpr std::int32_t maxSize = 5;
    static constexpr float carryContainerHeight = 0.1f;
    static constexpr float carryContainerWidthReduce = 0.2f;
    static constexpr float playerBlockSizeYModify = -0.2f;

    std::int32_t boxWidth = 1;
    std::int32_t boxHeight = 1;
    std::shared_ptr<engine::Sprite> tilePrefab;
    engine::Ref<engine::Transform> tilesContainer;
    engine::Ref<engine::Transform> signRig;
    engine::Ref<engine::BoxCollider2D> carryContainer;
    engine::Ref<engine::BoxCollider2D> playerBlock;

    void ModifyBox();
    void ResizeCollider();
    void MoveSignToCenter();
    void ResizeCarryContainer();
    void ResizePlayerBlock();
    void GenerateBox();

    void OnStart() override;

    std::string TypeName() const override { return "BoxGenerator"; }

  private:
    void ClampSize();
    engine::Vector2 Centre() const;
};

}  // namespace Tandemtrek

/*
 * Fits one box to its width and height in tiles. ModifyBox clamps the size first, then shows or
 * hides tiles and resizes the collider, sign, carry strip and player block, which all rely on the
 * clamped values. The box's origin is the middle of its bottom left tile, so the parts are placed
 * around Centre rather than around zero. GenerateBox rebuilds the full tile grid and ends in
 * ModifyBox.
 */
#include "games/platformer/carry/BoxGenerator.h"

#include <algorithm>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace Tandemtrek {

void BoxGenerator::OnStart() {
    ModifyBox();
}

void BoxGenerator::ClampSize() {
    for (std::int32_t* side : {&boxWidth, &boxHeight}) {
        if (*side >= 1 && *side <= maxSize) continue;
        const std::int32_t clamped = std::clamp(*side, 1, maxSize);
        engine::Log::Warning("BoxGenerator: " + sceneObject()->name + " asks for a side of " +
                             std::to_string(*side) + " tiles; " + std::to_string(clamped) + " is used");
        *side = clamped;
    }
}

engine::Vector2 BoxGenerator::Centre() const {
    return engine::Vector2(static_cast<float>(boxWidth) / 2 - 0.5f, static_cast<float>(boxHeight) / 2 - 0.5f);
}

void BoxGenerator::ModifyBox() {
    ClampSize();
    if (engine::Transform* tiles = tilesContainer.get()) {
        for (int i = 0; i < tiles->childCount(); ++i) {
            engine::Transform* tile = tiles->GetChild(i);
            const engine::Vector3 local = tile->localPosition();
            // Tiles are switched off rather than destroyed, so a larger size can show them again.
            // Width 3 keeps columns 0, 1 and 2.
            tile->sceneObject()->SetActive(local.x < static_cast<float>(boxWidth) &&
                                           local.y < static_cast<float>(boxHeight));
        }
    }
    ResizeCollider();
    MoveSignToCenter();
    ResizeCarryContainer();
    ResizePlayerBlock();
}

void BoxGenerator::ResizeCollider() {
    auto* collider = GetComponent<engine::BoxCollider2D>();
    if (collider == nullptr) return;
    collider->SetSize(engine::Vector2(static_cast<float>(boxWidth), static_cast<float>(boxHeight)));
    collider->SetOffset(Centre());
}

void BoxGenerator::MoveSignToCenter() {
    if (engine::Transform* sign = signRig.get())
        sign->SetLocalPosition(engine::Vector3(Centre().x, Centre().y, 0));
}

void BoxGenerator::ResizeCarryContainer() {
    engine::BoxCollider2D* strip = carryContainer.get();
    if (strip == nullptr) return;
    strip->SetSize(
        engine::Vector2(static_cast<float>(boxWidth) - carryContainerWidthReduce, carryContainerHeight));
    // Puts the strip's upper edge level with the box's top: at height 2 the top is 1.5, the offset
    // 1.45, and the strip spans 1.4 to 1.5.
    strip->SetOffset(
        engine::Vector2(Centre().x, static_cast<float>(boxHeight) - 0.5f - carryContainerHeight / 2));
}

void BoxGenerator::ResizePlayerBlock() {
    engine::BoxCollider2D* block = playerBlock.get();
    if (block == nullptr) return;
    // Centred but 0.2 shorter than the box, so it stops 0.1 short of the top and bottom edges.
    block->SetSize(engine::Vector2(static_cast<float>(boxWidth),
                                   static_cast<float>(boxHeight) + playerBlockSizeYModify));
    block->SetOffset(Centre());
}

void BoxGenerator::GenerateBox() {
    engine::Transform* tiles = tilesContainer.get();
    if (tiles == nullptr) return;
    // Gathered before destroying, since removing children while indexing them would shift the rest
    // and skip some.
    std::vector<engine::SceneObject*> old;
    for (int i = 0; i < tiles->childCount(); ++i) old.push_back(tiles->GetChild(i)->sceneObject());
    for (engine::SceneObject* tile : old) engine::DestroyImmediate(tile);
    for (int r = 0; r < maxSize; ++r)
        for (int c = 0; c < maxSize; ++c) {
            engine::SceneObject* tile =
                engine::SceneObject::Create("Tile " + std::to_string(r * maxSize + c), tiles);
            tile->transform()->SetPosition(tiles->position() +
                                           engine::Vector3(static_cast<float>(c), static_cast<float>(r), 0));
            tile->transform()->SetRotation(tiles->rotation());
            tile->AddComponent<engine::SpriteRenderer>(tilePrefab)->sortingOrder = 6;
        }
    ModifyBox();
}

}  // namespace Tandemtrek

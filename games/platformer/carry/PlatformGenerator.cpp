/*
 * Builds rows of tiles and fits the platform's look and collider to its length and facing.
 * GeneratePlatform fills a container with the full ten tiles; ModifyPlatform then shows as many as
 * platformLength asks for, picks their pictures and resizes the collider. Tile 0 is centred on
 * this object and the row grows from there, which the tile positions and collider offsets both
 * rely on. Changing platformLength or direction takes effect at the next ModifyPlatform, which
 * also runs at start.
 */
#include "games/platformer/carry/PlatformGenerator.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/platformer/carry/StickyPlatform.h"

namespace Tandemtrek {

void PlatformGenerator::OnStart() {
    ModifyPlatform();
}

void PlatformGenerator::ClampLength() {
    // A length in range leaves silently, so once corrected the value gives no further warning on
    // later calls.
    if (platformLength >= 1 && platformLength <= maxLength) return;
    const std::int32_t clamped = std::clamp(platformLength, 1, maxLength);
    engine::Log::Warning("PlatformGenerator: " + sceneObject()->name + " asks for a length of " +
                         std::to_string(platformLength) + "; " + std::to_string(clamped) + " is used");
    platformLength = clamped;
}

engine::Transform* PlatformGenerator::Container() const {
    switch (direction) {
        case Direction::Down:
            return containerDown.get();
        case Direction::Left:
            return containerLeft.get();
        case Direction::Right:
            return containerRight.get();
        default:
            return containerUp.get();
    }
}

// Though named as a getter, it changes the scene. If the container for the facing is unset, the
// other containers are still hidden and null is returned.
engine::Transform* PlatformGenerator::GetContainer() {
    engine::Transform* shown = Container();
    for (engine::Transform* container :
         {containerUp.get(), containerDown.get(), containerLeft.get(), containerRight.get()})
        if (container != nullptr) container->sceneObject()->SetActive(container == shown);
    // Riding works only on level surfaces, so the left and right facings switch it off.
    SetEnableSticky(direction != Direction::Left && direction != Direction::Right);
    return shown;
}

void PlatformGenerator::SetEnableSticky(bool isEnable) {
    if (StickyPlatform* sticky = GetComponent<StickyPlatform>()) sticky->IsEnable = isEnable;
}

void PlatformGenerator::ModifyPlatform() {
    ClampLength();
    engine::Transform* container = GetContainer();
    if (container != nullptr) {
        const SO_PlatformSpritePack* pack = spritePack.get();
        for (int i = 0; i < container->childCount(); ++i) {
            engine::Transform* tile = container->GetChild(i);
            // Surplus tiles are hidden, not destroyed, so the platform can grow again without
            // being rebuilt.
            const bool shown = i < platformLength;
            tile->sceneObject()->SetActive(shown);
            if (!shown || pack == nullptr) continue;
            auto* renderer = tile->GetComponent<engine::SpriteRenderer>();
            if (renderer == nullptr) continue;
            // Tested first because a lone tile is both the first and the last, and would otherwise
            // get the left end picture.
            if (platformLength == 1)
                renderer->sprite = pack->Single;
            else if (i == 0)
                renderer->sprite = pack->Left;
            else if (i == platformLength - 1)
                renderer->sprite = pack->Right;
            else
                renderer->sprite = pack->Center;
        }
    }
    // Runs even without a container, so the collider still follows the length and facing.
    ResizeCollider();
}

// The box keeps its walking side flush with the outer face of the one-unit tiles and its thickness
// inward. For length 3 and height 0.5 facing up, the size is (3, 0.5) and the offset (1, 0.25),
// covering x from -0.5 to 2.5 and y from 0 to 0.5. Facing down, y runs from -0.5 to 0 instead.
void PlatformGenerator::ResizeCollider() {
    auto* collider = GetComponent<engine::BoxCollider2D>();
    if (collider == nullptr) return;
    const float l = static_cast<float>(platformLength);
    const float h = platformHeight;
    switch (direction) {
        case Direction::Down:
            collider->SetSize(engine::Vector2(l, h));
            collider->SetOffset(engine::Vector2(l / 2 - 0.5f, h / 2 - 0.5f));
            break;
        case Direction::Right:
            // On the upright facings the length runs along y, so the two size values swap places.
            collider->SetSize(engine::Vector2(h, l));
            collider->SetOffset(engine::Vector2(0.5f - h / 2, l / 2 - 0.5f));
            break;
        case Direction::Left:
            collider->SetSize(engine::Vector2(h, l));
            collider->SetOffset(engine::Vector2(h / 2 - 0.5f, l / 2 - 0.5f));
            break;
        default:
            collider->SetSize(engine::Vector2(l, h));
            collider->SetOffset(engine::Vector2(l / 2 - 0.5f, 0.5f - h / 2));
            break;
    }
}

void PlatformGenerator::GenerateAllPlatforms() {
    GeneratePlatform(containerUp.get(), Direction::Up);
    GeneratePlatform(containerDown.get(), Direction::Down);
    GeneratePlatform(containerLeft.get(), Direction::Left);
    GeneratePlatform(containerRight.get(), Direction::Right);
}

void PlatformGenerator::GeneratePlatform(engine::Transform* container, Direction dir) {
    if (container == nullptr) return;
    std::vector<engine::SceneObject*> old;
    // The tiles are gathered before any is destroyed, since removing children while walking them
    // by index would skip some.
    for (int i = 0; i < container->childCount(); ++i) old.push_back(container->GetChild(i)->sceneObject());
    for (engine::SceneObject* tile : old) engine::DestroyImmediate(tile);
    const SO_PlatformSpritePack* pack = spritePack.get();
    for (int i = 0; i < maxLength; ++i) {
        engine::SceneObject* tile = engine::SceneObject::Create("Tile " + std::to_string(i), container);
        tile->transform()->SetPosition(GetTilePosition(i, dir));
        RotateTile(tile->transform(), dir);
        std::shared_ptr<engine::Sprite> sprite;
        // These are the pictures for a full row; ModifyPlatform replaces them on the shown
        // container when the platform is shorter.
        if (pack != nullptr) sprite = i == 0 ? pack->Left : i == maxLength - 1 ? pack->Right : pack->Center;
        tile->AddComponent<engine::SpriteRenderer>(sprite)->sortingOrder = 1;
    }
    // Works on the container of the current direction, which need not be the one just filled.
    ModifyPlatform();
}

// Turns the tile's top towards the facing. Down and Right also mirror x, because the turn alone
// would point the picture's left end away from tile 0; with Left the turn already runs the picture
// upwards along the row.
void PlatformGenerator::RotateTile(engine::Transform* tile, Direction dir) {
    switch (dir) {
        case Direction::Down:
            tile->SetLocalEulerAngles(engine::Vector3(0, 0, 180));
            tile->SetLocalScale(engine::Vector3(-1, 1, 1));
            break;
        case Direction::Right:
            tile->SetLocalEulerAngles(engine::Vector3(0, 0, -90));
            tile->SetLocalScale(engine::Vector3(-1, 1, 1));
            break;
        case Direction::Left:
            tile->SetLocalEulerAngles(engine::Vector3(0, 0, 90));
            break;
        default:
            break;
    }
}

engine::Vector3 PlatformGenerator::GetTilePosition(int index, Direction dir) const {
    const float i = static_cast<float>(index);
    const bool upright = dir == Direction::Left || dir == Direction::Right;
    // Steps one unit per index along this object's own axes, so the row follows its rotation:
    // index 3 facing left lies three units along its up axis.
    return transform()->position() + (upright ? transform()->up() : transform()->right()) * i;
}

}  // namespace Tandemtrek

/*
 * Defines the plank and the stone as templates, each with a mesh, a box collider and an inventory
 * item with a painted icon. The templates and icons are function statics, so each is set up on the
 * first call and shared by later ones. Material fills in the item fields for both kinds, and the
 * caller adds the icon to the item it returns.
 */
#include "kits/shooter/building/BuildingMaterials.h"

#include <cmath>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MossgateFPS::BuildingMaterials {

using engine::Color;
using engine::SceneObject;
using engine::Template;
using engine::Vector3;

namespace {

const Color kPlankWood(0.7f, 0.5f, 0.28f);
const Color kStoneGrey(0.55f, 0.55f, 0.52f);
constexpr int kStack = 50;

// Grain lines along a plank's length.
std::shared_ptr<engine::Sprite> PlankIcon() {
    static const auto icon = engine::Sprite::Painted({0.88f, 0.44f}, 100, {0.5f, 0.5f}, [](float x, float y) {
        const bool edge = x < 0.04f || x > 0.84f || y < 0.08f || y > 0.36f;
        // Repeats a line every 0.09 in y, bent by up to 0.03 along x. Where the sine is zero, y =
        // 0.18 gives 18 mod 9 = 0, a grain line, while y = 0.20 gives 2, plain wood.
        const bool grain = std::fmod(y * 100 + std::sin(x * 9) * 3, 9.0f) < 1.2f;
        if (edge) return Color(0.45f, 0.3f, 0.15f);
        return grain ? Color(0.58f, 0.4f, 0.2f) : kPlankWood;
    });
    return icon;
}

std::shared_ptr<engine::Sprite> StoneIcon() {
    static const auto icon = engine::Sprite::Painted({0.44f, 0.44f}, 100, {0.5f, 0.5f}, [](float x, float y) {
        const float dx = (x - 0.22f) / 0.19f;
        const float dy = (y - 0.2f) / 0.15f;
        // An ellipse test: 0 at the centre (0.22, 0.2) and 1 on the outline. Points beyond 1 are
        // transparent, those above 0.75 form the dark rim, and the rest is split into two greys
        // along a diagonal.
        const float d = dx * dx + dy * dy;
        if (d > 1) return Color(0, 0, 0, 0);
        return d > 0.75f ? Color(0.38f, 0.38f, 0.36f)
                         : (x + y < 0.36f ? kStoneGrey : Color(0.66f, 0.66f, 0.63f));
    });
    return icon;
}

MGInventory::Item* Material(SceneObject* object, int id, const std::string& title,
                            const std::string& description, int width) {
    auto* item = object->AddComponent<MGInventory::Item>();
    item->id = id;
    item->title = title;
    item->description = description;
    item->type = "Material";
    item->width = width;
    item->height = 1;
    item->stackable = true;
    item->maxStackSize = kStack;
    item->stackSize = 1;
    return item;
}

}  // namespace

Template PlankItem() {
    static const Template plank = Template::Define("Plank", [] {
        SceneObject* object = SceneObject::Create("Plank");
        object->tag = "Item";
        const Vector3 size(1.2f, 0.05f, 0.18f);
        PaintFlat(object, engine::Mesh::Box(size), kPlankWood);
        object->AddComponent<engine::BoxCollider>(size);
        Material(object, kPlankId, "Plank", "Building material.", 2)->icon = PlankIcon();
        return object;
    });
    return plank;
}

Template StoneItem() {
    static const Template stone = Template::Define("Stone", [] {
        SceneObject* object = SceneObject::Create("Stone");
        object->tag = "Item";
        SceneObject* model = SceneObject::Create("Model", object->transform());
        // Flattens the sphere of radius 0.13 to about 0.34 x 0.21 x 0.26, which the box collider
        // below matches closely. The scale sits on a child, so the root and its collider stay
        // unscaled.
        model->transform()->SetLocalScale({1.3f, 0.8f, 1});
        PaintFlat(model, engine::Mesh::Sphere(0.13f, 10, 7), kStoneGrey);
        object->AddComponent<engine::BoxCollider>(Vector3(0.34f, 0.2f, 0.26f));
        Material(object, kStoneId, "Stone", "Building material.", 1)->icon = StoneIcon();
        return object;
    });
    return stone;
}

}  // namespace MossgateFPS::BuildingMaterials

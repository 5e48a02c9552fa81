/*
 * Turns a fixed table of three consumables into item templates and places copies of them in the
 * world. A title is looked up, its icon is painted once, and a template is defined whose build
 * function makes the model, the item data and the use effect. Finished templates are kept by title
 * for the life of the program, so asking again gives the same one. Placing a copy also records its
 * template on the item.
 */
#include "kits/shooter/inventory/Consumables.h"

#include <map>
#include <memory>

#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/player/ConsumeEvents.h"
#include "kits/shooter/player/KitSounds.h"
#include "kits/shooter/world/SceneBlocks.h"

namespace MGInventory {

using engine::Color;
using engine::SceneObject;
using engine::Vector3;
using MossgateFPS::ConsumeEvents;

namespace {

// One row of the table. Ids must differ between kinds, because inventory entries with equal ids
// merge their stacks. The event, points, seconds and action text go unchanged to the ConsumeEvents
// component that each copy carries.
struct Consumable {
    int id;
    const char* description;
    ConsumeEvents::ConsumableEvents event;
    int points;
    float seconds;
    const char* action;
    Color body;
    Color mark;
    Vector3 size;
};

const std::map<std::string, Consumable>& Table() {
    // Built on the first call and never changed afterwards, so references and iterators into it
    // stay valid.
    static const std::map<std::string, Consumable> table = {
        {"Medkit",
         {31,
          "Restores 40 health.",
          ConsumeEvents::ConsumableEvents::addHealth,
          40,
          3,
          "Healing",
          Color(0.92f, 0.92f, 0.9f),
          Color(0.85f, 0.15f, 0.15f),
          {0.4f, 0.2f, 0.3f}}},
        {"Food",
         {32,
          "A tin of beans: 30 satiety.",
          ConsumeEvents::ConsumableEvents::addSatiety,
          30,
          2,
          "Eating",
          Color(0.62f, 0.42f, 0.22f),
          Color(0.95f, 0.8f, 0.3f),
          {0.22f, 0.16f, 0.22f}}},
        {"Water",
         {33,
          "A bottle of water: 40 hydration.",
          ConsumeEvents::ConsumableEvents::addHydration,
          40,
          2,
          "Drinking",
          Color(0.3f, 0.6f, 0.9f),
          Color(0.85f, 0.95f, 1.0f),
          {0.14f, 0.3f, 0.14f}}},
    };
    return table;
}

// A cross, a tin with a label band, a bottle with a cap: 40 pixels a side.
std::shared_ptr<engine::Sprite> Icon(const std::string& title, const Consumable& c) {
    const Color clear(0, 0, 0, 0);
    return engine::Sprite::Painted({0.4f, 0.4f}, 100, {0.5f, 0.5f}, [=](float u, float v) {
        // Turns the sprite's coordinates, 0 to 0.4, into -0.5 to 0.5 around the centre: u = 0.3
        // gives x = 0.25. The limits below are therefore fractions of the whole icon.
        const float x = u / 0.4f - 0.5f;
        const float y = v / 0.4f - 0.5f;
        const float ax = engine::math::Abs(x);
        const float ay = engine::math::Abs(y);
        if (title == "Medkit") {
            if (ax > 0.42f || ay > 0.34f) return clear;
            // Two crossing bars, each 0.16 wide and 0.48 long, make the cross.
            return (ax < 0.08f && ay < 0.24f) || (ay < 0.08f && ax < 0.24f) ? c.mark : c.body;
        }
        if (title == "Food") {
            if (ax > 0.3f || ay > 0.36f) return clear;
            return ay < 0.12f ? c.mark : c.body;
        }
        if (ay < 0.2f ? ax > 0.2f : (y > 0 && (ax > 0.1f || y > 0.42f))) return clear;
        // The cap begins above 0.32, so the neck from 0.2 up to there keeps the body colour.
        return y > 0.32f ? c.mark : c.body;
    });
}

}  // namespace

engine::Template ConsumableItem(const std::string& title) {
    static std::map<std::string, engine::Template> made;
    if (auto it = made.find(title); it != made.end()) return it->second;
    const auto entry = Table().find(title);
    // An unknown title is not stored in `made`, so it is looked up afresh each time.
    if (entry == Table().end()) return {};
    const Consumable c = entry->second;
    auto icon = Icon(title, c);
    // The captures are copies because the function outlives this call. The icon is painted outside
    // it, so all copies of a kind share one sprite.
    engine::Template t = engine::Template::Define(title, [title, c, icon] {
        SceneObject* object = SceneObject::Create(title);
        object->tag = "Item";
        object->transform()->SetLocalScale(c.size);
        MossgateFPS::PaintFlat(
            object, title == "Water" ? engine::Mesh::Cylinder(0.5f, 1, 12) : engine::Mesh::Box(), c.body);
        object->AddComponent<engine::BoxCollider>();
        SceneObject* mark = SceneObject::Create(title + " Mark", object->transform());
        // The mark is a child, so its numbers are multiplied by the body's size: on the Medkit
        // 0.51 * 0.2 puts it 0.102 above the centre, just proud of the top.
        mark->transform()->SetLocalPosition({0, 0.51f, 0});
        mark->transform()->SetLocalScale(title == "Medkit" ? Vector3(0.5f, 0.05f, 0.2f)
                                                           : Vector3(1.02f, 0.1f, 1.02f));
        MossgateFPS::PaintFlat(mark, engine::Mesh::Box(), c.mark);
        auto* item = object->AddComponent<Item>();
        item->id = c.id;
        item->title = title;
        item->description = c.description;
        item->type = "Consumable";
        item->icon = icon;
        item->stackable = true;
        item->maxStackSize = 5;
        item->stackSize = 1;
        auto* use = object->AddComponent<ConsumeEvents>();
        use->m_Event = c.event;
        use->pointsToAdd = c.points;
        use->actionWaitTimer = c.seconds;
        use->actionWaitText = c.action;
        use->actionWaitSFX = MossgateFPS::KitSounds::Eat();
        return object;
    });
    made[title] = t;
    return t;
}

SceneObject* PlaceItem(const engine::Template& original, const Vector3& position, engine::Transform* parent) {
    SceneObject* object = engine::Instantiate(original, parent);
    if (!object) return nullptr;
    object->transform()->SetPosition(position);
    // An item that already knows its template keeps it.
    if (auto* item = object->GetComponent<Item>(); item && !item->madeFrom) item->madeFrom = original;
    return object;
}

}  // namespace MGInventory

/*
 * Builds the dig wall's art from code, with no image or model files. The template functions pass
 * Template::Define a name and a lambda that assembles one object from box meshes, colliders,
 * particles or text, then adds its behaviour component where it has one. Textures are drawn texel
 * by texel from an integer hash, so the same block number or crack stage gives the same picture on
 * each run. Block textures are also shared through a cache, while the health bar is created
 * directly under its parent instead of through a template.
 */
#include "games/miningmerge/DigfuseWallArt.h"

#include <cmath>
#include <map>

#include "engine/anim/Animator.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Mesh.h"
#include "engine/render/WorldText.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "games/miningmerge/CameraRotateCanvas.h"
#include "games/miningmerge/Chest.h"
#include "games/miningmerge/CrackEffect.h"
#include "games/miningmerge/DigfuseArt.h"
#include "games/miningmerge/HideAfter.h"
#include "games/miningmerge/ToolBlock.h"

using namespace engine;

namespace Digfuse::Art {
namespace {

// An even size, because BlockTexture shades in patches of 2 by 2 texels: 16 gives exactly 8
// patches a side.
constexpr int kTexels = 16;

// A steady hash of a texel, 0..1.
float Noise(int x, int y, int seed) {
    // Unsigned arithmetic wraps on overflow by definition, which the large multipliers rely on;
    // signed ints would make it undefined.
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u +
                 static_cast<unsigned>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // The low 16 bits are divided by 65535, so both 0 and 1 can occur.
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

// One base colour per world of five blocks: snow, clay, stone, sand, ember, amethyst, steel, gold.
Color WorldColor(int world) {
    static const Color kWorlds[] = {
        {0.86f, 0.92f, 0.98f, 1}, {0.70f, 0.48f, 0.32f, 1}, {0.58f, 0.58f, 0.60f, 1},
        {0.86f, 0.74f, 0.48f, 1}, {0.78f, 0.32f, 0.22f, 1}, {0.58f, 0.40f, 0.78f, 1},
        {0.62f, 0.70f, 0.78f, 1}, {0.92f, 0.78f, 0.30f, 1}, {0.40f, 0.70f, 0.55f, 1}};
    // The clamp lets worlds past the table reuse its last entry, index 8, which must follow the
    // table's length. Block 40, the last of the 41 templates, gives 40 / 5 = 8. A negative world
    // is not handled.
    return kWorlds[std::min(world, 8)];
}

// Returns the renderer so that callers can set its shadow flags or keep a reference to it.
MeshRenderer* Solid(SceneObject* go, std::shared_ptr<Mesh> mesh, const Material& look) {
    return go->AddComponent<MeshRenderer>(std::move(mesh), look);
}

BoxCollider* Box(SceneObject* go, Vector3 size, Vector3 center = Vector3::zero) {
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    box->SetCenter(center);
    return box;
}

// Draws each crack as a random walk from near the middle. Higher stages have more and longer
// walks: stage 0 has 2 of 8 steps, stage 4 has 10 of 20. The rest stays fully transparent, so the
// block beneath shows through.
std::shared_ptr<Texture2D> CrackTexture(int stage) {
    auto texture = std::make_shared<Texture2D>(32, 32);
    std::vector<Color32> pixels(32 * 32, Color32(0, 0, 0, 0));
    for (int line = 0; line < 2 + stage * 2; ++line) {
        // The hash offset is at most 5 either way, so walks start between 11 and 21 on both axes.
        float x = 16.0f + 10.0f * (Noise(line, stage, 7) - 0.5f);
        float y = 16.0f + 10.0f * (Noise(stage, line, 9) - 0.5f);
        float angle = Noise(line, line, 11) * 6.283f;
        for (int step = 0; step < 8 + stage * 3; ++step) {
            const int px = static_cast<int>(x);
            const int py = static_cast<int>(y);
            // A walk of unit steps can run past the 32-texel border. Those steps draw nothing, but
            // the walk goes on and may come back in.
            if (px >= 0 && px < 32 && py >= 0 && py < 32)
                pixels[static_cast<std::size_t>(py * 32 + px)] = Color32(30, 22, 18, 255);
            // Each step turns by at most 0.6 radians, which keeps a crack jagged without doubling
            // back at once.
            angle += (Noise(step, line, stage + 3) - 0.5f) * 1.2f;
            x += std::cos(angle);
            y += std::sin(angle);
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

}  // namespace

std::shared_ptr<Texture2D> BlockTexture(int number) {
    static std::map<int, std::shared_ptr<Texture2D>> made;
    // A reference into the map, so the assignment below fills the cache entry itself and later
    // calls for this number share one texture.
    auto& texture = made[number];
    if (texture) return texture;
    // Within a world each block is 12% darker than the one before. Block 7 is world 1 at depth 2,
    // so its clay colour is scaled by 0.76.
    const Color base = WorldColor(number / 5) * (1.0f - 0.12f * static_cast<float>(number % 5));
    texture = std::make_shared<Texture2D>(kTexels, kTexels);
    std::vector<Color32> pixels;
    pixels.reserve(kTexels * kTexels);
    for (int y = 0; y < kTexels; ++y) {
        for (int x = 0; x < kTexels; ++x) {
            const bool edge = x == 0 || y == 0 || x == kTexels - 1 || y == kTexels - 1;
            // Halving the coordinates gives each 2 by 2 patch one shade, from 0.85 to 1.15. The
            // border is then cut to 70%, which outlines each block against its neighbours.
            float shade = 0.85f + 0.3f * Noise(x / 2, y / 2, number);
            if (edge) shade *= 0.7f;
            const Color c = base * shade;
            // Bright bases overshoot, as 0.98 * 1.15 is about 1.13, so channels are capped at 1.
            // Alpha is set to 1 because the scaling above is meant for colour alone.
            pixels.emplace_back(Color(std::min(c.r, 1.0f), std::min(c.g, 1.0f), std::min(c.b, 1.0f), 1));
        }
    }
    texture->SetPixels32(pixels);
    return texture;
}

Template Block(int number) {
    return Template::Define("Block" + std::to_string(number), [number] {
        SceneObject* go = SceneObject::Create("Block" + std::to_string(number));
        Material look;
        look.mainTexture = BlockTexture(number);
        look.shading = Shading::Flat;
        Solid(go, Mesh::Box({1, 1, kBlockDepth}), look)->receiveShadows = true;
        Box(go, Vector3(1, 1, kBlockDepth));
        return go;
    });
}

Template ChestBlock() {
    return Template::Define("Chest", [] {
        // The pivot is the chest's bottom: the row lays it 0.45 below the row's middle.
        SceneObject* go = SceneObject::Create("Chest");
        Part("Base", go->transform(), Mesh::Box({0.9f, 0.36f, 2.6f}), kWood, Vector3(0, 0.18f, 0));
        Part("Band", go->transform(), Mesh::Box({0.94f, 0.08f, 2.64f}), kGold, Vector3(0, 0.3f, 0));
        SceneObject* hinge = SceneObject::Create("Lid", go->transform());
        // The lid turns about this object, which sits at the base's top, y 0.36. Its children undo
        // the z offset: the top at -0.45 is centred over the base again, and the lock at -1.76
        // ends at z -1.31, just proud of the base's front face at -1.3.
        hinge->transform()->SetLocalPosition(Vector3(0, 0.36f, 0.45f));
        Part("Top", hinge->transform(), Mesh::Box({0.9f, 0.18f, 2.6f}), kWood * 1.2f,
             Vector3(0, 0.09f, -0.45f));
        Part("Lock", hinge->transform(), Mesh::Box({0.2f, 0.2f, 0.06f}), kGold, Vector3(0, 0.02f, -1.76f));
        SceneObject* coins =
            Part("Coins", go->transform(), Mesh::Box({0.8f, 0.1f, 2.4f}), kGold, Vector3(0, 0.38f, 0))
                ->sceneObject();
        // Hidden until the opening clip shows them.
        coins->SetActive(false);
        // Spans y 0 to 0.55 from the bottom pivot, so it covers the base and the closed lid.
        Box(go, Vector3(1, 0.55f, kBlockDepth), Vector3(0, 0.275f, 0));
        auto closed = AnimationClip::Create("Closed", 1.0f, WrapMode::Loop);
        // Curves find their target by child name, so "Lid" and "Coins" must match the names given
        // to the objects above.
        closed->SetCallbackCurve("Lid", AnimationCurve::Constant(0, 1, 0), [](SceneObject* lid, float a) {
            lid->transform()->SetLocalEulerAngles({a, 0, 0});
        });
        auto open = AnimationClip::Create("Activated", 0.5f, WrapMode::ClampForever);
        // Swings the lid from 0 to -110 degrees in half a second; ClampForever then holds it open.
        open->SetCallbackCurve("Lid", AnimationCurve::EaseInOut(0, 0, 0.5f, -110.0f),
                               [](SceneObject* lid, float a) {
                                   lid->transform()->SetLocalEulerAngles({a, 0, 0});
                               });
        // The curve's value is ignored; it is there just to have the callback run and switch the
        // coins on.
        open->SetCallbackCurve("Coins", AnimationCurve::Constant(0, 0.5f, 1),
                               [](SceneObject* shown, float) { shown->SetActive(true); });
        auto controller = AnimatorController::Create("DigfuseChest");
        // No transition is set up between the two states, so the change to "Activated" has to be
        // asked for from outside this controller.
        controller->baseLayer().AddState("Closed", closed);
        controller->baseLayer().AddState("Activated", open);
        go->AddComponent<Animator>(controller);
        go->AddComponent<Chest>();
        return go;
    });
}

// A block-sized box of one look with its collider.
SceneObject* PlainBlock(const std::string& name, const Material& look) {
    SceneObject* go = SceneObject::Create(name);
    // Only opaque looks cast shadows: bedrock with alpha 1 does, the glass with alpha 0.45 does
    // not.
    Solid(go, Mesh::Box({1, 1, kBlockDepth}), look)->castShadows = look.color.a >= 1.0f;
    Box(go, Vector3(1, 1, kBlockDepth));
    return go;
}

Template EndBlock() {
    return Template::Define("End", [] {
        Material bedrock;
        bedrock.color = Color(0.22f, 0.2f, 0.24f, 1);
        bedrock.shading = Shading::Flat;
        return PlainBlock("End", bedrock);
    });
}

Template ToolBlock() {
    return Template::Define("ToolBlok", [] {
        Material glass;
        glass.color = Color(0.6f, 0.9f, 1.0f, 0.45f);
        glass.shading = Shading::Flat;
        SceneObject* go = PlainBlock("ToolBlok", glass);
        // The namespace is needed, since inside Art the plain name ToolBlock means this function
        // and hides the component class.
        go->AddComponent<Digfuse::ToolBlock>();
        return go;
    });
}

Template Crack() {
    return Template::Define("Crack", [] {
        SceneObject* go = SceneObject::Create("Crack");
        // Slightly larger than a block, by 0.01 on each side, so the overlay does not flicker
        // against the block's own faces.
        auto* model = Solid(go, Mesh::Box({1.02f, 1.02f, kBlockDepth + 0.02f}), Material{});
        model->castShadows = false;
        auto* crack = go->AddComponent<CrackEffect>();
        crack->Model = Ref<MeshRenderer>(model);
        // Materials are pushed in stage order, so an index into the list is the crack stage.
        for (int stage = 0; stage < CrackEffect::kStages; ++stage) {
            Material m;
            m.name = "crack" + std::to_string(stage);
            m.mainTexture = CrackTexture(stage);
            m.shading = Shading::Unlit;
            crack->materials.push_back(m);
        }
        return go;
    });
}

Template BreakBurst() {
    return Template::Define("BreakBurst", [] {
        SceneObject* go = SceneObject::Create("BreakBurst");
        ParticleSystem* burst = Burst("Particles", go->transform(), Color::white, 18);
        burst->transform()->SetLocalPosition(Vector3::zero);
        // Starts the particles whenever the object is enabled, so a reused burst plays again
        // without a separate call.
        burst->main.playWhenEnabled = true;
        burst->main.startSize = 0.35f;
        burst->main.startSpeed = 4.0f;
        burst->main.gravityModifier = 1.0f;
        go->AddComponent<HideAfter>()->seconds = 1.0f;
        return go;
    });
}

Template CoinText(float height) {
    // The height in whole centimetres goes into the template's name: 1.25 gives "CoinText125".
    // Heights that round to the same centimetre therefore give the same name.
    const int centimetres = static_cast<int>(std::lround(height * 100.0f));
    return Template::Define("CoinText" + std::to_string(centimetres), [height] {
        SceneObject* go = SceneObject::Create("CoinText");
        go->transform()->SetLocalPosition(Vector3(0, height, -0.3f));
        auto* text = go->AddComponent<WorldText>();
        text->anchor = TextAnchor::MiddleCenter;
        text->alignment = TextAlignment::Center;
        text->fontStyle = FontStyle::Bold;
        text->fontSize = 5;
        text->characterSize = 0.5f;
        text->color = kGold;
        return go;
    });
}

// The bar is returned inactive, so the caller must show it. `fill` is written without a check and
// must not be null.
SceneObject* HealthBar(Transform* parent, float height, Image** fill) {
    SceneObject* go = SceneObject::CreateWith<RectTransform>("HealthBar", parent);
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    auto* rect = dynamic_cast<RectTransform*>(go->transform());
    rect->SetSizeDelta({100, 14});
    rect->SetPivot({0.5f, 0.5f});
    // Turns canvas units into world size: 100 by 14 becomes 0.6 by 0.084 before the parent's
    // scale.
    rect->SetLocalScale({0.006f, 0.006f, 0.006f});
    rect->SetLocalPosition(Vector3(0, height, 0));
    Image* back = UiFactory::MakeImage("Back", rect, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(100, 14),
                                       Color(0.15f, 0.05f, 0.05f, 1));
    back->raycastTarget = false;
    // Four units smaller than the back each way, which leaves a dark rim of 2 units all round.
    Image* bar = UiFactory::MakeImage("Fill", rect, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(96, 10),
                                      Color(0.25f, 0.9f, 0.3f, 1));
    bar->raycastTarget = false;
    // A filled image anchored at the left is shortened by its fill amount, so the bar drains from
    // right to left without being resized.
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->fillOrigin = static_cast<int>(Image::OriginHorizontal::Left);
    go->AddComponent<CameraRotateCanvas>();
    go->SetActive(false);
    *fill = bar;
    return go;
}

}  // namespace Digfuse::Art

/*
 * Builds the colour gates, fly walls, split obstacles, finishes, sounds and particle bursts on
 * first use and keeps them in one shared SectionTemplates. Get runs Make for the sounds, bursts
 * and start section, then DefineUpward, DefineFly and DefineSplit add the spawn entries for the
 * three kinds of course. Section supplies the root that gates, walls and finishes share, and
 * smaller helpers hang blocks, obstacles, stars and colour items beneath it. The upward builders
 * read pickup art back from the same SectionTemplates, so that object must be filled and in its
 * final place before they are defined.
 */
#include "games/colourgate/course/SectionTemplates.h"

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "games/colourgate/actors/Block.h"
#include "games/colourgate/actors/ColorBall.h"
#include "games/colourgate/actors/DestroyAfterDistance.h"
#include "games/colourgate/actors/FinishBlock.h"
#include "games/colourgate/actors/Item.h"
#include "games/colourgate/actors/MovingObject.h"
#include "games/colourgate/actors/ObstacleBlock.h"
#include "games/colourgate/actors/RemoveAfterTimeScript.h"
#include "games/colourgate/actors/RorateScript.h"
#include "games/colourgate/course/CourseArt.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

// The ring band is 1.55 - 1.31 = 0.24 thick, the same as kBarHeight, and its outer edge stays just
// inside the 1.6 radial of both ring sections.
constexpr float kRingOuter = 1.55f;
constexpr float kRingInner = 1.31f;
constexpr float kBarHeight = 0.24f;
// Half the width of the play field (the screen is 5.625 units wide).
constexpr float kHalfWidth = 2.8125f;

// The offset is local to the parent, so pieces keep their layout wherever the section root is
// placed and turn or slide with a moving parent.
SceneObject* Child(const std::string& name, Transform* parent, Vector3 local = Vector3::zero) {
    SceneObject* object = SceneObject::Create(name, parent);
    object->transform()->SetLocalPosition(local);
    return object;
}

// Higher orders draw in front: blocks stay at 0, the hub and finish checks use 1, pickups use 2.
void Paint(SceneObject* object, std::shared_ptr<Sprite> sprite, Color color, int order = 0) {
    auto* renderer = object->AddComponent<SpriteRenderer>(std::move(sprite), color);
    renderer->sortingOrder = order;
}

// The root itself has no sprite or collider; callers add those as children. The values must be the
// same ones handed to Entry, or the spacing read before placing would differ from the placed
// section.
SceneObject* Section(const std::string& name, const SectionValues& values) {
    SceneObject* root = SceneObject::Create(name);
    root->AddComponent<SectionItem>()->Apply(values);
    root->AddComponent<DestroyAfterDistance>();
    return root;
}

// Makes one coloured trigger block whose sprite and collider cover the same rectangle. The pivot
// is the point of the block that sits at the local position and about which it turns. colorIndex
// must not be negative, since it indexes the palette after % 4.
SceneObject* BoxBlock(const std::string& name, Transform* parent, Vector3 local, Vector2 size, int colorIndex,
                      Vector2 pivot = {0.5f, 0.5f}) {
    SceneObject* piece = Child(name, parent, local);
    Paint(piece, Sprite::RoundedBox(size, std::min(size.x, size.y) * 0.45f, pivot),
          CourseArt::kGateColors[static_cast<std::size_t>(colorIndex % 4)]);
    auto* box = piece->AddComponent<BoxCollider2D>(size);
    // The collider is centred on the object by default, so it is shifted to follow the sprite's
    // pivot. For size 1.3 by 0.24 and pivot (0, 0.5) the offset is (0.65, 0), which puts the box
    // to the right of the pivot.
    box->SetOffset(Vector2((0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y));
    box->SetIsTrigger(true);
    piece->AddComponent<Block>()->colorIndex = colorIndex;
    return piece;
}

// Carries ObstacleBlock instead of Block, so the piece has no colour index to match.
SceneObject* ObstacleBox(const std::string& name, Transform* parent, Vector3 local, Vector2 size) {
    SceneObject* piece = Child(name, parent, local);
    Paint(piece, Sprite::RoundedBox(size, 0.1f), CourseArt::kObstacle);
    piece->AddComponent<BoxCollider2D>(size)->SetIsTrigger(true);
    piece->AddComponent<ObstacleBlock>();
    return piece;
}

// Splits the ring into four quarter arcs, with piece i spanning 90 * i to 90 * (i + 1) degrees.
// Arc 2, for example, covers 180 to 270 degrees and takes colour 2.
void RingPieces(Transform* ring, float inner, float outer) {
    for (int i = 0; i < 4; ++i) {
        const auto points = CourseArt::ArcPoints(inner, outer, 90.0f * i, 90.0f * (i + 1));
        SceneObject* arc = Child("Arc" + std::to_string(i), ring);
        Paint(arc, Sprite::Polygon(points), CourseArt::kGateColors[static_cast<std::size_t>(i)]);
        // The collider uses the sprite's own outline, so the hole in the middle stays open and a
        // hit matches the colour seen there.
        arc->AddComponent<PolygonCollider2D>(points)->SetIsTrigger(true);
        arc->AddComponent<Block>()->colorIndex = i;
    }
}

// The art must already hold pickupBurst and soundPickup, because both are assigned from it as the
// star is built.
void AddStar(Transform* parent, Vector3 local, const SectionTemplates& art) {
    SceneObject* star = Child("Star", parent, local);
    Paint(star, Sprite::Polygon(CourseArt::StarPoints(0.26f, 0.11f)), CourseArt::kText, 2);
    star->AddComponent<CircleCollider2D>(0.22f)->SetIsTrigger(true);
    auto* item = star->AddComponent<Item>();
    // The target and the function are given as strings, so renaming either one elsewhere will not
    // raise a compile error here.
    item->touchFunctions = {Types::TouchFunction{"ChangeScore", "GameController", 1}};
    item->pickupEffect = art.pickupBurst;
    item->soundPickup = art.soundPickup;
}

// The four slices are painted children without colliders; one circle on the parent takes the
// touch, so the item is picked up as a whole.
void AddColorItem(Transform* parent, float y, const SectionTemplates& art) {
    SceneObject* item = Child("ColorItem", parent, Vector3(0, y, 0));
    for (int i = 0; i < 4; ++i) {
        SceneObject* slice = Child("Slice" + std::to_string(i), item->transform());
        Paint(slice, Sprite::Polygon(CourseArt::SlicePoints(0.2f, 90.0f * i, 90.0f * (i + 1))),
              CourseArt::kGateColors[static_cast<std::size_t>(i)], 2);
    }
    item->AddComponent<CircleCollider2D>(0.22f)->SetIsTrigger(true);
    auto* colorBall = item->AddComponent<ColorBall>();
    // These indices match the four gate colours used by the ring, cross and bars, so a colour
    // drawn from the list has a matching piece in those gates.
    colorBall->possibleColors = {0, 1, 2, 3};
    colorBall->pickupEffect = art.pickupBurst;
    item->AddComponent<RorateScript>()->speed = -120;
}

// The lambda captures by value because the arguments are gone by the time a later copy is built.
Template Burst(const std::string& name, int count, float speed, float size) {
    return Template::Define(name, [=] {
        SceneObject* root = SceneObject::Create(name);
        auto* particles = root->AddComponent<ParticleSystem>();
        particles->main.duration = 0.3f;
        particles->main.loop = false;
        particles->main.startLifetime = 0.7f;
        particles->main.startSpeed = speed;
        particles->main.startSize = size;
        particles->main.startColor = CourseArt::kText;
        particles->main.gravityModifier = 0.2f;
        // With no steady emission, the particles come from the single burst entry at time 0.
        particles->emission.rateOverTime = 0;
        particles->emission.bursts = {ParticleBurst{0, count, 1, 0.01f}};
        particles->shape.angle = 180;
        particles->sortingOrder = 5;
        // Removal at 1.2 s comes after the 0.7 s particle lifetime, so the burst fades out before
        // its object goes.
        root->AddComponent<RemoveAfterTimeScript>()->removeAfterTime = 1.2f;
        return root;
    });
}

// Stores the values beside the template so that they can be read without building a copy.
Spawn Entry(Template object, int chance, SectionValues values) { return Spawn{std::move(object), chance, values}; }

void DefineUpward(SectionTemplates& t) {
    // SectionValues is filled by position: gap, finish flag, difficulty, obstacle flag, radial.
    const SectionValues ring{3.0f, false, 1, false, 1.6f};
    t.ringGate = Entry(Template::Define("RingGate",
                                        [&t, ring] {
                                            SceneObject* root = Section("RingGate", ring);
                                            // The arcs hang on a separate turning child, so the
                                            // star and the colour item on the root do not orbit
                                            // with the ring.
                                            SceneObject* turn = Child("Ring", root->transform());
                                            turn->AddComponent<RorateScript>()->speed = 75;
                                            RingPieces(turn->transform(), kRingInner, kRingOuter);
                                            AddStar(root->transform(), Vector3::zero, t);
                                            // At 2.9 the item lies well past the ring's outer
                                            // radius of 1.55, so the ball meets it after leaving
                                            // the gate.
                                            AddColorItem(root->transform(), 2.9f, t);
                                            return root;
                                        }),
                       3, ring);
    const SectionValues fast{3.0f, false, 2, false, 1.6f};
    t.ringGateFast = Entry(Template::Define("RingGateFast",
                                            [&t, fast] {
                                                SceneObject* root = Section("RingGateFast", fast);
                                                SceneObject* turn = Child("Ring", root->transform());
                                                // The same ring turned the opposite way and faster,
                                                // 120 against 75, which is why it has difficulty 2
                                                // and a chance of 1 instead of 3.
                                                turn->AddComponent<RorateScript>()->speed = -120;
                                                RingPieces(turn->transform(), kRingInner, kRingOuter);
                                                AddStar(root->transform(), Vector3::zero, t);
                                                AddColorItem(root->transform(), 2.9f, t);
                                                return root;
                                            }),
                           1, fast);
    const SectionValues cross{3.0f, false, 2, false, 1.4f};
    t.crossGate = Entry(Template::Define("CrossGate",
                                         [&t, cross] {
                                             SceneObject* root = Section("CrossGate", cross);
                                             // The hub sits 1.12 left of the centre line and the
                                             // arms are 1.3 long, so an arm pointing right ends at
                                             // x = 0.18 and sweeps across the middle.
                                             SceneObject* turn = Child("Cross", root->transform(), Vector3(-1.12f, 0, 0));
                                             turn->AddComponent<RorateScript>()->speed = 95;
                                             for (int i = 0; i < 4; ++i) {
                                                 // The left-end pivot puts the inner end of the arm
                                                 // on the hub, so the rotation below swings it
                                                 // outward instead of spinning it about its own
                                                 // centre.
                                                 SceneObject* arm = BoxBlock("Arm" + std::to_string(i), turn->transform(),
                                                                             Vector3::zero, Vector2(1.3f, kBarHeight), i,
                                                                             Vector2(0, 0.5f));
                                                 arm->transform()->SetLocalEulerAngles(Vector3(0, 0, 90.0f * i));
                                             }
                                             SceneObject* hub = Child("Hub", turn->transform());
                                             // Drawn at order 1 to cover the point where the four
                                             // arms meet; it has no collider.
                                             Paint(hub, Sprite::Circle(0.34f), CourseArt::kBackground, 1);
                                             // The star's centre is about 1.50 from the hub, from
                                             // offsets of 1.12 and 1.0, and so lies beyond the 1.3
                                             // arms.
                                             AddStar(root->transform(), Vector3(0, 1.0f, 0), t);
                                             AddColorItem(root->transform(), 2.7f, t);
                                             return root;
                                         }),
                        3, cross);
    const SectionValues bars{3.0f, false, 1, false, 0.6f};
    t.barGate = Entry(Template::Define("BarGate",
                                       [&t, bars] {
                                           SceneObject* root = Section("BarGate", bars);
                                           SceneObject* band = Child("Band", root->transform());
                                           auto* mover = band->AddComponent<MovingObject>();
                                           // The travel of 4 * 1.4 = 5.6 is one full colour cycle.
                                           // At the far end bar 4, colour 0, stands at -2.1 where
                                           // bar 0 began, so both ends show the same pattern.
                                           // Change the step here and in the bar positions
                                           // together.
                                           mover->waypoints = {Waypoint{Vector2::zero, 0},
                                                               Waypoint{Vector2(-4 * 1.4f, 0), 0}};
                                           mover->isReverse = true;
                                           mover->moveSpeed = 1.5f;
                                           // Eight bars are two colour cycles, enough to span the
                                           // field at both ends of the travel: from about -2.78 at
                                           // the start, and up to about 2.78 after the shift. The
                                           // 1.36 width leaves a 0.04 gap in each 1.4 step.
                                           for (int i = 0; i < 8; ++i)
                                               BoxBlock("Bar" + std::to_string(i), band->transform(),
                                                        Vector3(-2.1f + 1.4f * i, 0, 0), Vector2(1.36f, kBarHeight),
                                                        i % 4);
                                           AddStar(root->transform(), Vector3(0, 0.75f, 0), t);
                                           AddColorItem(root->transform(), 2.0f, t);
                                           return root;
                                       }),
                      3, bars);
    const SectionValues finish{3.0f, true, 1, false, 0.5f};
    t.finishLine = Entry(Template::Define("FinishLine",
                                          [finish] {
                                              SceneObject* root = Section("FinishLine", finish);
                                              SceneObject* line = Child("Finish", root->transform());
                                              // The line is 6.625 wide on a 5.625 field, so it
                                              // runs 0.5 past both edges and leaves no way round.
                                              Paint(line, Sprite::Box(Vector2(2 * kHalfWidth + 1, 0.3f)), CourseArt::kText);
                                              // Ten squares at a 0.6 step run from -2.7 to 2.7,
                                              // and their 0.3 width leaves equal stripes of the
                                              // line between them.
                                              for (int i = 0; i < 10; ++i) {
                                                  SceneObject* check = Child("Check" + std::to_string(i), line->transform(),
                                                                             Vector3(-2.7f + 0.6f * i, 0, 0));
                                                  Paint(check, Sprite::Box(Vector2(0.3f, 0.3f)), CourseArt::kBackground, 1);
                                              }
                                              // The trigger is 0.6 high, twice the painted line,
                                              // and is the sole collider here; the checks are
                                              // decoration.
                                              line->AddComponent<BoxCollider2D>(Vector2(2 * kHalfWidth + 1, 0.6f))
                                                  ->SetIsTrigger(true);
                                              line->AddComponent<FinishBlock>();
                                              return root;
                                          }),
                         1, finish);
}

void DefineFly(SectionTemplates& t) {
    auto wall = [](const std::string& name, const SectionValues& values, float blockWidth) {
        // Captures by value are needed: name and values are references that end with the call to
        // wall, while the template keeps the builder.
        return Template::Define(name, [=] {
            SceneObject* root = Section(name, values);
            SceneObject* column = Child("Wall", root->transform());
            // The first two pieces are the opening; the rest close the column.
            const float ys[] = {0.25f, -0.25f, 0.75f, -0.75f, 1.25f, -1.25f};
            // Pieces of height 0.48 at a 0.5 step leave 0.02 between neighbours, and the column
            // spans -1.49 to 1.49. The order of ys fixes which numbers the opening gets: Piece0
            // and Piece1 sit around the centre. The whole column starts with colour index 0.
            for (int i = 0; i < 6; ++i)
                BoxBlock("Piece" + std::to_string(i), column->transform(), Vector3(0, ys[i], 0),
                         Vector2(blockWidth, 0.48f), 0);
            return root;
        });
    };
    const SectionValues open{4.5f, false, 1, false, 1.5f};
    t.flyWall = Entry(wall("FlyWall", open, 0.5f), 3, open);
    // Harder than FlyWall in two ways: the gap before it drops from 4.5 to 3.5, and its blocks are
    // 0.8 wide instead of 0.5.
    const SectionValues tight{3.5f, false, 2, false, 1.5f};
    t.flyWallTight = Entry(wall("FlyWallTight", tight, 0.8f), 3, tight);
    // A zero gap adds no spacing of its own, and the obstacle flag tells this piece apart from the
    // walls.
    const SectionValues piece{0, false, 1, true, 0.5f};
    t.flyObstacle = Entry(Template::Define("FlyObstacle",
                                           [piece] {
                                               SceneObject* root = Section("FlyObstacle", piece);
                                               SceneObject* holder = Child("Obstacle", root->transform());
                                               // The 0.96 height nearly fills the 0.98 that the two
                                               // opening pieces of a wall cover, and colour index 1
                                               // differs from the walls' 0.
                                               BoxBlock("Block", holder->transform(), Vector3::zero,
                                                        Vector2(0.5f, 0.96f), 1);
                                               return root;
                                           }),
                          1, piece);
    const SectionValues finish{3.0f, true, 1, false, 0.5f};
    t.finishWall = Entry(Template::Define("FinishWall",
                                          [finish] {
                                              SceneObject* root = Section("FinishWall", finish);
                                              SceneObject* line = Child("Finish", root->transform());
                                              // Upright, unlike FinishLine, because the fly course
                                              // runs sideways; the 12 unit height closes the way
                                              // above and below.
                                              Paint(line, Sprite::Box(Vector2(0.3f, 12)), CourseArt::kText);
                                              line->AddComponent<BoxCollider2D>(Vector2(0.6f, 12))->SetIsTrigger(true);
                                              line->AddComponent<FinishBlock>();
                                              return root;
                                          }),
                         1, finish);
}

void DefineSplit(SectionTemplates& t) {
    const SectionValues center{7.0f, false, 1, false, 0.3f};
    t.splitCenter = Entry(Template::Define("SplitCenter",
                                           [center] {
                                               SceneObject* root = Section("SplitCenter", center);
                                               // The box covers x from -0.35 to 0.35, which leaves
                                               // about 2.46 free on either side.
                                               ObstacleBox("Middle", root->transform(), Vector3::zero, Vector2(0.7f, 0.5f));
                                               return root;
                                           }),
                          3, center);
    const SectionValues sides{7.0f, false, 2, false, 0.3f};
    t.splitSides = Entry(Template::Define("SplitSides",
                                          [sides] {
                                              SceneObject* root = Section("SplitSides", sides);
                                              // The left box covers -2.7 to -0.8 and the right one
                                              // mirrors it, so the way through is the middle 1.6
                                              // units.
                                              ObstacleBox("Left", root->transform(), Vector3(-1.75f, 0, 0), Vector2(1.9f, 0.5f));
                                              ObstacleBox("Right", root->transform(), Vector3(1.75f, 0, 0), Vector2(1.9f, 0.5f));
                                              return root;
                                          }),
                         3, sides);
}

// Fills the parts that need no reference to the finished object. The result is returned by value,
// so builders that capture a SectionTemplates by reference are defined later, in Get.
SectionTemplates Make() {
    SectionTemplates t;
    t.soundJump = AudioClip::Synth("ob_jump", SynthTone{Waveform::Sine, 520, 780, 0.09f, 0.35f, 0.003f, 0.05f});
    t.soundPickup = AudioClip::Preset("coin");
    t.soundGameOver = AudioClip::Preset("fail");
    t.soundClick = AudioClip::Preset("click");
    t.ballBurst = Burst("BallBurst", 36, 5.0f, 0.16f);
    t.pickupBurst = Burst("PickupBurst", 14, 2.5f, 0.09f);
    // Built without Section, so it gets no DestroyAfterDistance. It has no visible pieces and a
    // zero gap.
    t.startSection = Template::Define("StartSection", [] {
        SceneObject* root = SceneObject::Create("StartSection");
        root->AddComponent<SectionItem>()->Apply(SectionValues{0, false, 1, false, 1});
        return root;
    });
    return t;
}

}  // namespace

// The returned reference points into made and must not be used after the registered reset has run;
// call Get again instead.
const SectionTemplates& SectionTemplates::Get() {
    static std::optional<SectionTemplates> made;
    // The function-local static registers the reset once. The reset empties made, so the next call
    // builds a fresh set.
    [[maybe_unused]] static const bool registered = Statics::Register(&made, [] { made.reset(); });
    if (!made) {
        // The move into made has to come before the Define calls, because DefineUpward's lambdas
        // keep a reference to the object they are given. A local SectionTemplates would leave them
        // dangling.
        made = Make();
        DefineUpward(*made);
        DefineFly(*made);
        DefineSplit(*made);
    }
    return *made;
}

}  // namespace Lumora::Modules::Orbshift

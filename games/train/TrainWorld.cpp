/*
 * Builds the whole train scene in code and returns references to the parts its caller needs. Small
 * helpers make the repeated pieces: coloured meshes, cars, levers, sliders and the templates for
 * bullets and glows. Build lays the track first, since the locomotive needs it, then hangs the
 * cab's and the wagon's fittings on their cars in local space, so that they travel with them. The
 * control panel and the levers exist before the components that refer to them are wired up.
 */
#include "games/train/TrainWorld.h"

#include <cmath>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/services/Locomotive.h"
#include "engine/services/RailTrack.h"
#include "engine/services/TrainControlPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "games/train/BulletTurret.h"
#include "games/train/ControllingPP.h"
#include "games/train/ControllingSliders.h"
#include "games/train/DestroyingObjects.h"
#include "games/train/ManagerTrain.h"
#include "games/train/ManagerTurret.h"
#include "games/train/NightScenery.h"
#include "games/train/RumbletonUi.h"

namespace Rumbleton {

using namespace engine;

namespace {

// The levers stand on posts, within an arm's reach of a rider's eyes.
constexpr float kLeverBase = TrainWorld::kFloorTop + 0.5f;

const Color kGround(0.16f, 0.2f, 0.18f, 1.0f);
const Color kRail(0.45f, 0.42f, 0.4f, 1.0f);
const Color kCab(0.62f, 0.16f, 0.12f, 1.0f);
const Color kWagon(0.2f, 0.32f, 0.5f, 1.0f);
const Color kMetal(0.55f, 0.56f, 0.6f, 1.0f);
const Color kLamp(1.0f, 0.25f, 0.15f, 1.0f);

// Makes a child that is drawn but has no collider; callers that need a solid part add one to the
// returned renderer's object.
MeshRenderer* Part(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, Color color, Vector3 at) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(at);
    Material material;
    material.color = color;
    material.shading = Shading::Flat;
    return go->AddComponent<MeshRenderer>(std::move(mesh), material);
}

// A car: a kinematic floor the player stands on, with railings round it.
SceneObject* Car(const char* name, Color color) {
    // The floor is 0.4 thick and centred at 1.0, so its top lies at 1.2, the same height as
    // kFloorTop. Changing either number alone would put riders and levers above or below the
    // floor.
    SceneObject* car = SceneObject::Create(name);
    auto* floor = car->AddComponent<BoxCollider>(Vector3(3.0f, 0.4f, 7.0f));
    floor->SetCenter(Vector3(0, 1.0f, 0));
    car->AddComponent<Body3D>()->SetBodyType(BodyType::Kinematic);
    Part("Body", car->transform(), Mesh::Box({3.0f, 0.4f, 7.0f}), color, Vector3(0, 1.0f, 0));
    for (float x : {-0.55f, 0.55f}) {
        for (float z : {-2.5f, 2.5f}) {
            // x * 2.2 puts the wheels 1.21 either side of the middle, inside the 1.5 half-width of
            // the floor. The 90 degree roll lays the cylinder's axis across the car.
            Part("Wheel", car->transform(), Mesh::Cylinder(0.35f, 0.2f, 12), kMetal,
                 Vector3(x * 2.2f, 0.4f, z))
                ->transform()
                ->SetLocalRotation(Quaternion::Euler(0, 0, 90));
        }
    }
    // Each rail is 0.9 high and centred at 1.65, so it stands on the floor at 1.2 and ends at 2.1.
    // It gets its own collider because the car's box covers only the floor.
    for (float x : {-1.45f, 1.45f}) {
        Part("Railing", car->transform(), Mesh::Box({0.08f, 0.9f, 7.0f}), kMetal, Vector3(x, 1.65f, 0))
            ->sceneObject()
            ->AddComponent<BoxCollider>(Vector3(0.08f, 0.9f, 7.0f));
    }
    return car;
}

// The tag doubles as the object's name, and its first letter picks the knob's colour:
// "StartEngine" gets the lamp red, "ChangeDirection" the yellow. The handle and knob are children,
// so they tilt with the lever's rotation about its base.
SceneObject* Lever(const char* tag, Transform* cab, Vector3 at, Vector3 euler) {
    SceneObject* lever = SceneObject::Create(tag, cab);
    lever->tag = tag;
    lever->transform()->SetLocalPosition(at);
    lever->transform()->SetLocalRotation(Quaternion::Euler(euler));
    // The box runs from the pivot up over the handle and the knob, where a rider aims.
    lever->AddComponent<BoxCollider>(Vector3(0.3f, 1.0f, 0.3f))->SetCenter(Vector3(0, 0.4f, 0));
    Part("Handle", lever->transform(), Mesh::Box({0.08f, 0.8f, 0.08f}), kMetal, Vector3(0, 0.4f, 0));
    Part("Knob", lever->transform(), Mesh::Sphere(0.09f),
         tag[0] == 'S' ? kLamp : Color(0.9f, 0.8f, 0.2f, 1.0f), Vector3(0, 0.8f, 0));
    return lever;
}

// A short-lived glowing ball: a bullet's spark or a muzzle puff.
Template Glow(const char* name, float radius, Color color, float seconds) {
    // The lambda keeps the name as a bare pointer and reads it whenever the template builds an
    // object, so the name must outlive the template. String literals, as passed here, do.
    return Template::Define(name, [name, radius, color, seconds] {
        SceneObject* glow = SceneObject::Create(name);
        Material hot;
        hot.color = color;
        hot.shading = Shading::Unlit;
        glow->AddComponent<MeshRenderer>(Mesh::Sphere(radius), hot);
        glow->AddComponent<DestroyingObjects>()->waitingTime = seconds;
        return glow;
    });
}

Template BulletTemplate(const Template& spark) {
    return Template::Define("Bullet", [spark] {
        SceneObject* bullet = SceneObject::Create("Bullet");
        Material brass;
        brass.color = Color(1.0f, 0.85f, 0.4f, 1.0f);
        brass.shading = Shading::Unlit;
        bullet->AddComponent<MeshRenderer>(Mesh::Sphere(0.08f), brass);
        bullet->AddComponent<SphereCollider>(0.08f);
        auto* body = bullet->AddComponent<Body3D>();
        body->SetMass(1.0f);
        // Without gravity the ball keeps a straight line instead of dropping on its way.
        body->SetUseGravity(false);
        // The ball is only 0.16 across, so a fast one could pass through a thin collider between
        // two physics steps; continuous detection guards against that.
        body->SetContinuous(true);
        bullet->AddComponent<BulletTurret>()->EffectDestroy =
            Glow("Spark", 0.15f, Color(1.0f, 0.8f, 0.3f, 1.0f), 0.4f);
        return bullet;
    });
}

Slider* PanelSlider(const char* name, const char* caption, Transform* canvas, Vector2 at, float value) {
    Slider* slider =
        RumbletonUi::Slider(name, canvas, Vector2(1, 0), at, Vector2(120, 14), RumbletonUi::kAccent);
    // The starting value is set before ControllingSliders is attached further down, so that
    // component finds the slider already at it.
    slider->SetValue(value);
    // Right-aligned boxes: the caption ends clear of the track and of the handle at its left end.
    RumbletonUi::Label(std::string(name) + "Caption", canvas, Vector2(1, 0), at - Vector2(134, 0),
                       Vector2(80, 18), caption, 12);
    Text* label = RumbletonUi::Label(std::string(name) + "Value", canvas, Vector2(1, 0), at + Vector2(80, 0),
                                     Vector2(40, 18), "", 12);
    // The value label starts empty and is handed to ControllingSliders, which sits on the slider's
    // own object.
    slider->sceneObject()->AddComponent<ControllingSliders>()->Value = label;
    return slider;
}

}  // namespace

// The result is a plain set of references; the scene objects themselves are created as a side
// effect, so each call builds another train.
TrainWorld TrainWorld::Build() {
    TrainWorld world;
    NightScenery::FogAndMoon(0.018f, Color(0.28f, 0.3f, 0.4f, 1.0f), Vector3(50, -30, 0));

    SceneObject* ground = SceneObject::Create("Ground");
    // The ground box is 1 thick, so a centre at -0.5 puts its surface at height 0, where the track
    // points lie.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>(Vector3(400, 1, 400));
    Material grass;
    grass.color = kGround;
    grass.shading = Shading::Flat;
    ground->AddComponent<MeshRenderer>(Mesh::Box({400, 1, 400}), grass)->receiveShadows = true;

    // The loop: a circle of 16 control points whose spline measures 350 m.
    const float radius = kTrackLength / (2.0f * math::PI);
    // The radius comes to 350 / (2 * pi), about 55.7 m. The 16 points stand 22.5 degrees apart,
    // starting at (55.7, 0, 0), and the first is not repeated at the end.
    std::vector<Vector3> points;
    for (int i = 0; i < 16; ++i) {
        const float a = 2.0f * math::PI * static_cast<float>(i) / 16.0f;
        points.emplace_back(radius * std::cos(a), 0.0f, radius * std::sin(a));
    }
    SceneObject* trackObject = SceneObject::Create("Track");
    auto* track = trackObject->AddComponent<RailTrack>();
    track->SetPoints(points);
    world.track = track;
    for (int i = 0; i < 120; ++i) {
        // Sampling by distance rather than by control point spaces the sleepers evenly: 350 / 120
        // is about 2.9 m. Dividing by the count keeps the last one short of the first instead of
        // on top of it.
        const TrackPoint p = track->Sample(track->length() * static_cast<float>(i) / 120.0f);
        MeshRenderer* sleeper =
            Part("Sleeper", trackObject->transform(), Mesh::Box({2.4f, 0.12f, 0.4f}), kRail, p.position);
        // Facing along the tangent puts the 2.4 side of the box across the track.
        sleeper->transform()->SetRotation(Quaternion::LookRotation(p.tangent));
    }

    SceneObject* cab = Car("Locomotive", kCab);
    Part("Console", cab->transform(), Mesh::Box({2.8f, 0.8f, 1.6f}), kCab, Vector3(0, 1.6f, 2.6f));
    auto* loco = cab->AddComponent<Locomotive>();
    loco->maxSpeed = kTopSpeed;
    loco->maxTraction = 3.0f;
    // The track is given before AddCar and PlaceAt are called below.
    loco->SetTrack(track);
    world.locomotive = loco;
    SceneObject* wagon = Car("Wagon", kWagon);
    // Both cars are 7 long, so 8 between their centres leaves a gap of 1 for the gangway to
    // bridge.
    loco->AddCar(wagon->transform(), 8.0f);
    world.wagon = wagon->transform();
    // A plate over the coupling, so a rider walks from the cab onto the wagon.
    SceneObject* plate = Part("Gangway", wagon->transform(), Mesh::Box({1.4f, 0.1f, 1.6f}), kMetal,
                              Vector3(0, kFloorTop - 0.05f, 4.1f))
                             ->sceneObject();
    // The plate's top is level with the floor at 1.2, so there is no step. It runs from 3.3 to 4.9
    // in the wagon's space: 0.2 over the wagon's end at 3.5, and past the gap onto the cab's end
    // at 4.5.
    plate->AddComponent<BoxCollider>(Vector3(1.4f, 0.1f, 1.6f));
    // Each stand is 0.5 high and centred 0.25 above the floor, so it ends exactly at kLeverBase,
    // where the lever pivots.
    for (float x : {-0.5f, 0.5f})
        Part("LeverStand", cab->transform(), Mesh::Box({0.2f, 0.5f, 0.2f}), kMetal,
             Vector3(x, kFloorTop + 0.25f, 0.0f));

    SceneObject* spot = SceneObject::Create("StandingSpot", cab->transform());
    // Half a metre behind the levers, which stand at z = 0 to the left and right.
    spot->transform()->SetLocalPosition(Vector3(0, kFloorTop, -0.5f));
    world.standingSpot = spot->transform();
    SceneObject* engineLever =
        Lever("StartEngine", cab->transform(), Vector3(-0.5f, kLeverBase, 0.0f), Vector3(0, -24.024f, 0));
    SceneObject* directionLever = Lever("ChangeDirection", cab->transform(), Vector3(0.5f, kLeverBase, 0.0f),
                                        Vector3(-185.608f, 0, 90));
    SceneObject* lamp =
        Part("IndicateurStop", cab->transform(), Mesh::Sphere(0.18f), kLamp, Vector3(0, 2.2f, 2.2f))
            ->sceneObject();

    Canvas* hud = RumbletonUi::Canvas("TrainHUD", 5);
    auto* panel = hud->sceneObject()->AddComponent<TrainControlPanel>();
    panel->locomotive = loco;
    // The train starts with the throttle at half and the brake fully on.
    panel->accelerationSlider =
        PanelSlider("Acceleration", "THROTTLE", hud->transform(), Vector2(-110, 48), 0.5f);
    panel->brakeSlider = PanelSlider("Brake", "BRAKE", hud->transform(), Vector2(-110, 24), 1.0f);
    world.panel = panel;
    Button* use =
        UiFactory::MakeButton("CabUseButton", hud->transform(), Vector2(0.5f, 0), Vector2(0, 70),
                              Vector2(110, 34), "USE", Color(0.2f, 0.6f, 0.3f, 1.0f), Color::white, 16);
    // The button starts hidden; the cab's manager receives the reference to it below.
    use->sceneObject()->SetActive(false);

    auto* manager = cab->AddComponent<ManagerTrain>();
    manager->ControlPanel = panel;
    manager->StartEngine = engineLever;
    manager->ChangeDirection = directionLever;
    manager->IndicateurStop = lamp;
    manager->UseButton = use;
    world.cab = manager;

    SceneObject* leave = SceneObject::Create("LeaveVolume", cab->transform());
    // In the cab's space the box runs from z = -12 to 4, covering the cab and a wagon centred 8
    // behind it. Its 3.4 width reaches past the railings on both sides, so a rider at the rail is
    // still inside. Lengthening the train means resizing it.
    auto* volume = leave->AddComponent<BoxCollider>(Vector3(3.4f, 3.0f, 16.0f));
    volume->SetCenter(Vector3(0, 2.6f, -4.0f));
    // As a trigger it detects riders without blocking them.
    volume->SetIsTrigger(true);
    auto* pp = leave->AddComponent<ControllingPP>();
    pp->ControllerTrain = loco;
    pp->TrainController = manager;

    SceneObject* gun = SceneObject::Create("Gun", wagon->transform());
    gun->transform()->SetLocalPosition(Vector3(0, 1.9f, -1.0f));
    // The barrel is turned from upright to lie along z, and its 1.6 length centred at 0.8 makes it
    // start at the gun's pivot.
    Part("Barrel", gun->transform(), Mesh::Cylinder(0.12f, 1.6f, 12), kMetal, Vector3(0, 0, 0.8f))
        ->transform()
        ->SetLocalRotation(Quaternion::Euler(90, 0, 0));
    Part("Mount", gun->transform(), Mesh::Box({0.6f, 0.5f, 0.6f}), kMetal, Vector3(0, -0.3f, 0));
    SceneObject* muzzle = SceneObject::Create("PositionBullet", gun->transform());
    // This is 0.2 beyond the barrel's end at 1.6, which leaves room for a bullet of radius 0.08.
    muzzle->transform()->SetLocalPosition(Vector3(0, 0, 1.8f));
    SceneObject* flashAt = SceneObject::Create("PositionEffect", gun->transform());
    flashAt->transform()->SetLocalPosition(Vector3(0, 0, 1.7f));
    SceneObject* flash = Part("FlashFire", gun->transform(), Mesh::Sphere(0.25f),
                              Color(1.0f, 0.9f, 0.5f, 1.0f), Vector3(0, 0, 1.9f))
                             ->sceneObject();
    flash->SetActive(false);
    // The turret component sits on the wagon, not on the gun, and reaches the gun's parts through
    // the references below.
    auto* turret = wagon->AddComponent<ManagerTurret>();
    turret->Bullet = BulletTemplate(Glow("Spark", 0.15f, Color(1.0f, 0.8f, 0.3f, 1.0f), 0.4f));
    turret->Effectpuzzle = Glow("Muzzle", 0.2f, Color(1.0f, 0.6f, 0.2f, 1.0f), 0.1f);
    // The container has no parent, so bullets put under it do not ride along with the wagon.
    turret->ContainerBullet = SceneObject::Create("ContainerBullet")->transform();
    turret->PositionBullet = muzzle->transform();
    turret->PositionEffect = flashAt->transform();
    turret->FlashFire = flash;
    world.turret = turret;
    SceneObject::Create("ContainerSpaweners");

    // Placing comes last, when the track and the wagon are attached. Fittings parented to either
    // car need no placing of their own.
    loco->PlaceAt(0.0f);
    return world;
}

}  // namespace Rumbleton

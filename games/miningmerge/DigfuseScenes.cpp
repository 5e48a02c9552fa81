/*
 * Builds the two scenes of the mining merge game in code: a splash screen, and the game scene with
 * its board, wall, enemies, cameras, scenery and user interface. The helpers create scene objects,
 * fill the public fields of their components and tie buttons to methods, while the rules of play
 * stay in those components. BuildGameDigfuseScene makes the camera and the board first, because
 * later steps take them as arguments. The slots, wall and surrounding earth share one set of
 * layout constants, so their columns line up. Panels are built active, wired, and then switched
 * off until something shows them.
 */
#include "games/miningmerge/DigfuseScenes.h"

#include "engine/core/LayerMask.h"
#include "engine/physics3d/Physics3D.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Light.h"
#include "engine/render/Mesh.h"
#include "engine/ui/UiFactory.h"
#include "games/miningmerge/CameraFolloe.h"
#include "games/miningmerge/CameraTilt.h"
#include "games/miningmerge/CardMonster.h"
#include "games/miningmerge/CardWarrior.h"
#include "games/miningmerge/CheckRewardToShow.h"
#include "games/miningmerge/DigfuseArt.h"
#include "games/miningmerge/DigfuseWallArt.h"
#include "games/miningmerge/Enemies.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/GameManager.h"
#include "games/miningmerge/LevelMaker.h"
#include "games/miningmerge/LevelPlan.h"
#include "games/miningmerge/LockCameraZ.h"
#include "games/miningmerge/ManageLevel.h"
#include "games/miningmerge/NewCharacterMonster.h"
#include "games/miningmerge/NewCharacterWarrior.h"
#include "games/miningmerge/ObjectPooler.h"
#include "games/miningmerge/Players.h"
#include "games/miningmerge/RandomMap.h"
#include "games/miningmerge/RandomMatrial.h"
#include "games/miningmerge/SettingUi.h"
#include "games/miningmerge/SkyGradient.h"
#include "games/miningmerge/SmoothCameraFollow.h"
#include "games/miningmerge/SoundManager.h"
#include "games/miningmerge/SpinPrize.h"
#include "games/miningmerge/Splash.h"
#include "games/miningmerge/UiManager.h"
#include "games/miningmerge/WinLosePanel.h"

using namespace engine;

namespace Digfuse {
namespace {

// Layer numbers are bit positions: BuildBoard shifts 1 by them to make its masks, and
// BuildGameDigfuseScene gives them their names. The slots and the drag plane need separate layers
// so that the board can ask for one without the other.
constexpr int kCadreLayer = 20;
constexpr int kGroundLayer = 21;
// These counts set how many unit templates, cards and "new unit" entries are built. They must stay
// within the levels that Digger and Archer accept, 1 to 10 and 1 to 9.
constexpr int kMonsterLevels = 10;
constexpr int kWarriorLevels = 9;
// Slots per row and wall columns alike. With the first column at -3.6 and a pitch of 1.8, the
// columns stand at -3.6, -1.8, 0, 1.8 and 3.6, which centres the board and the wall on x = 0.
constexpr int kColumns = 5;
// The wall the fight digs lies below the board: its first column at this x, its blocks this far apart.
constexpr float kWallX = -3.6f;
constexpr float kBlockPitch = 1.0f;
// Slots and wall columns share this pitch, so each column of slots stands right above a column of
// blocks.
constexpr float kSlotPitch = 1.8f * kBlockPitch;
// Less than the pitch of 1.8, which leaves a gap of 0.25 between neighbouring tiles.
constexpr float kTileSize = 1.55f;
// The wall's top row lies just below the slots; the earth around it is open in front, so its face shows.
constexpr float kWallTop = -1.0f;
// Half a column, added beyond the outer column centres to reach the wall's edges: -3.6 - 0.9 =
// -4.5 on the left and 3.6 + 0.9 = 4.5 on the right. BuildEarth centres its back and floor on x =
// 0, so these two edges have to stay symmetric.
constexpr float kWallHalf = 0.5f * kSlotPitch;
constexpr float kWallLeft = kWallX - kWallHalf;
constexpr float kWallRight = kWallX + kSlotPitch * (kColumns - 1) + kWallHalf;
// Half the wall's thickness from front to back, measured from z = 0. The earth behind the wall
// begins at this z.
constexpr float kWallDepth = 0.5f * kSlotPitch * Art::kBlockDepth;
// The lowest point of the earth. The floor in BuildEarth fills the space from below the last row
// down to here, so this must lie deeper than the tallest wall.
constexpr float kEarthBottom = -46.0f;
constexpr int kBursts = 20;
// Just outside the wall's edge at 4.5, so the enemy archers stand on the side earth and not over
// the opening. Their z of 3.2 is behind the back row of slots at 1.8.
constexpr float kEnemyX = 4.6f;
constexpr float kEnemyZ = 3.2f;
// Below the banner strip at the top of the 360x640 screen.
constexpr float kTopRow = -80.0f;

// Calls `method` on `owner` when the button is clicked. The listener keeps a Ref instead of the
// raw pointer and tests it on each click, so a click does nothing once the Ref yields null.
template <class T, class F>
void Bind(Button* button, T* owner, F method) {
    Ref<T> handle(owner);
    button->onClick.AddPersistentListener([handle, method] {
        if (T* o = handle.get()) (o->*method)();
    });
}

// Labels ignore the pointer, since many of them lie on top of buttons and would otherwise catch
// the click meant for the button below.
Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
            const std::string& text, int fontSize, Color color = Art::kText) {
    Text* label = UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize, color);
    label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    return label;
}

void Managers() {
    SceneObject::Create("GameManager")->AddComponent<GameManager>();
    auto* sound = SceneObject::Create("SoundManager")->AddComponent<SoundManager>();
    // The sound names double as the clip names passed to Art::Clip, so renaming one here also
    // changes which clip is asked for.
    for (const char* name : {"button", "deploy", "win", "lose", "arrow", "Tool"})
        sound->sounds.push_back(Sounds{name, Art::Clip(name), {}});
    // Each brick set gets two variants, 0 and 1. The set names must be ones that Art::BrickClip
    // knows.
    for (const char* set : {"Snow", "Stone", "Metal", "MetalStone"})
        sound->soundBricks.push_back(SoundBricks{set, {Art::BrickClip(set, 0), Art::BrickClip(set, 1)}, {}});
}

// Places a perspective camera and turns it towards `target`. The two points must differ, because
// the look direction is their difference. BuildCameraRig later reads this position and pitch back
// as the starting view.
Camera* MakeCamera(Vector3 position, Vector3 target, float fov) {
    SceneObject* go = SceneObject::Create("cam");
    go->tag = "MainCamera";
    go->transform()->SetPosition(position);
    go->transform()->SetRotation(Quaternion::LookRotation(target - position));
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = false;
    camera->fieldOfView = fov;
    camera->nearClipPlane = 0.3f;
    camera->farClipPlane = 200.0f;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Art::kSky;
    return camera;
}

void Sun() {
    SceneObject* go = SceneObject::Create("Sun");
    go->transform()->SetEulerAngles(Vector3(55, -25, 0));
    go->AddComponent<Light>()->shadows = LightShadows::Soft;
}

// ---- The board ----

Cadre* BuildSlot(int index, Transform* board) {
    SceneObject* go = SceneObject::Create("Cadre" + std::to_string(index), board);
    go->layer = kCadreLayer;
    go->transform()->SetPosition(SlotPosition(index));
    auto* box = go->AddComponent<BoxCollider>();
    // The box rises from the slot's origin to 0.3 above it, because its centre is lifted by half
    // its height. As a trigger it blocks no bodies.
    box->SetSize(Vector3(kTileSize, 0.3f, kTileSize));
    box->SetCenter(Vector3(0, 0.15f, 0));
    box->SetIsTrigger(true);
    Material glow;
    glow.color = Art::kHighlight;
    glow.shading = Shading::Flat;
    // The highlight is 0.1 wider than the tile and its top is lower, at 0.06 against the tile's
    // 0.09. Once enabled, it shows as a rim 0.05 wide around the tile instead of covering it. At
    // 1.65 it is still narrower than the pitch, so neighbouring rims don't touch.
    auto* highlight =
        go->AddComponent<MeshRenderer>(Mesh::Box({kTileSize + 0.1f, 0.12f, kTileSize + 0.1f}), glow);
    highlight->SetEnabled(false);
    MeshRenderer* tile = Art::Part("Tile", go->transform(), Mesh::Box({kTileSize, 0.14f, kTileSize}),
                                   Art::kTile, Vector3(0, 0.02f, 0));
    tile->receiveShadows = true;
    tile->castShadows = false;
    auto* slot = go->AddComponent<Cadre>();
    // The stand point and both unit parents sit at 0.1, a hair above the tile's top at 0.09, so
    // units don't sink into the tile.
    SceneObject* stand = SceneObject::Create("pos", go->transform());
    stand->transform()->SetLocalPosition(Vector3(0, 0.1f, 0));
    slot->pos = Ref<Transform>(stand->transform());
    SceneObject* monsters = SceneObject::Create("dinosaur_parent", go->transform());
    monsters->transform()->SetLocalPosition(Vector3(0, 0.1f, 0));
    SceneObject* warriors = SceneObject::Create("warriors_parent", go->transform());
    warriors->transform()->SetLocalPosition(Vector3(0, 0.1f, 0));
    // Half a turn about y, so a unit placed here with no rotation of its own faces the opposite
    // way from one placed under dinosaur_parent.
    warriors->transform()->SetLocalRotation(Quaternion::Euler(0, 180, 0));
    slot->dinosaur_parent = Ref<SceneObject>(monsters);
    slot->warriors_parent = Ref<SceneObject>(warriors);
    slot->effect_one = Ref<ParticleSystem>(Art::Burst("effect_one", go->transform(), Color(1, 1, 1, 1), 24));
    slot->effect_two = Ref<ParticleSystem>(Art::Burst("effect_two", go->transform(), Art::kGold, 40));
    return slot;
}

// Earth around the wall: solid to the sides (the wall's guards), behind it, and a floor below its
// deepest row; the front is open down to the floor, so the wall's face shows below the board.
void BuildEarth(int rows) {
    Material dirt;
    dirt.color = Art::kDirt;
    dirt.shading = Shading::Flat;
    // The ground surface is y = 0, so the height is the depth of the bottom with its sign turned:
    // 46. Boxes centred at -height / 2 then have their tops exactly at 0.
    const float height = -kEarthBottom;
    const float sideWidth = 20.0f;
    for (int side = -1; side <= 1; side += 2) {
        const float inner = side < 0 ? kWallLeft : kWallRight;
        SceneObject* earth = SceneObject::Create(side < 0 ? "EarthLeft" : "EarthRight");
        // Shifts the centre outwards by half the width, so the inner face lies flush with the
        // wall's edge. On the left, -4.5 - 10 gives a centre of -14.5 and a span from -24.5 to
        // -4.5.
        earth->transform()->SetPosition(
            Vector3(inner + static_cast<float>(side) * sideWidth * 0.5f, -height * 0.5f, 0));
        earth->AddComponent<MeshRenderer>(Mesh::Box({sideWidth, height, 30}), dirt)->receiveShadows = true;
        earth->AddComponent<BoxCollider>()->SetSize(Vector3(sideWidth, height, 30));
        // A thin slab centred on the earth's top face, so it reaches 0.05 above and below y = 0.
        // The offset is local to the earth box, hence half its height.
        Art::Part("Grass", earth->transform(), Mesh::Box({sideWidth, 0.1f, 30}), Art::kGrass,
                  Vector3(0, height * 0.5f, 0))
            ->receiveShadows = true;
    }
    // Fills the space from the wall's back to z = 15, where the side boxes, 30 deep and centred on
    // 0, also end.
    const float backDepth = 15.0f - kWallDepth;
    SceneObject* back = SceneObject::Create("EarthBack");
    back->transform()->SetPosition(Vector3(0, -height * 0.5f, kWallDepth + backDepth * 0.5f));
    back->AddComponent<MeshRenderer>(Mesh::Box({kWallRight - kWallLeft, height, backDepth}), dirt);
    Art::Part("Grass", back->transform(), Mesh::Box({kWallRight - kWallLeft, 0.1f, backDepth}), Art::kGrass,
              Vector3(0, height * 0.5f, 0))
        ->receiveShadows = true;
    // Solid below the level's end row, also in front of the wall.
    const float bottom = kWallTop - kSlotPitch * static_cast<float>(rows - 1) - kWallHalf;
    const float floorHeight = bottom - kEarthBottom;
    // Reaches from the wall's back forward to z = -15, so the ground in front of the open face is
    // solid too, at the level where the wall ends.
    const float floorDepth = 15.0f + kWallDepth;
    SceneObject* floor = SceneObject::Create("Floor");
    floor->transform()->SetPosition(Vector3(0, bottom - floorHeight * 0.5f, kWallDepth - floorDepth * 0.5f));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(kWallRight - kWallLeft, floorHeight, floorDepth));
    floor->AddComponent<MeshRenderer>(Mesh::Box({kWallRight - kWallLeft, floorHeight, floorDepth}), dirt)
        ->receiveShadows = true;
}

// Builds the drag plane, the earth, the slots and the unit templates, and returns the controller
// that the interface and the camera are tied to afterwards.
GameController* BuildBoard() {
    // The pointer's drags run over this plane.
    SceneObject* ground = SceneObject::Create("Ground");
    ground->layer = kGroundLayer;
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    auto* groundBox = ground->AddComponent<BoxCollider>();
    // One unit thick and centred at -0.5, so its upper face is y = 0, level with the slots. It
    // stretches over the wall's opening as well, and being a trigger it does not hold up units
    // that drop into the wall.
    groundBox->SetSize(Vector3(40, 1, 30));
    groundBox->SetIsTrigger(true);
    // The floor's depth depends on the saved level's wall height, so the earth is fitted to the
    // level being loaded.
    BuildEarth(LevelPlan::HeightFor(GameManager::SavedLevel()));

    SceneObject* boardObject = SceneObject::Create("GameController");
    auto* board = boardObject->AddComponent<GameController>();
    board->cadre_layer = LayerMask(1 << kCadreLayer);
    board->ground_layer = LayerMask(1 << kGroundLayer);
    board->game_run = true;
    // Templates are added in rising level order, so a unit of level n is found at index n - 1 in
    // both lists.
    for (int level = 1; level <= kMonsterLevels; ++level) board->Ranger.push_back(Art::Digger(level));
    for (int level = 1; level <= kWarriorLevels; ++level) board->Worriars.push_back(Art::Archer(level));
    // The index passed to BuildSlot is also the slot's place in list_cadres, and SlotPosition
    // turns the same index into a position. Keep this order, or a list index would no longer match
    // its place on the board.
    for (int i = 0; i < GameManager::kSlotCount; ++i)
        board->list_cadres.emplace_back(BuildSlot(i, boardObject->transform()));
    SceneObject::Create("Players")->AddComponent<Players>();
    return board;
}

// ---- The screen ----

// A square icon button for the top row.
Button* IconButton(const std::string& name, Transform* parent, float x, const std::string& label,
                   Color color) {
    // Anchored to the top right corner, so a more negative x moves a button left. The callers use
    // -12, -64 and -116: steps of 52 for buttons 48 wide, which leave a gap of 4.
    return UiFactory::MakeButton(name, parent, Vector2(1, 1), Vector2(x, kTopRow), Vector2(48, 48), label,
                                 color, Art::kText, 11);
}

// A buy button at the bottom with its family name and price; `price` is its price label.
Button* BuyButton(const std::string& name, Transform* parent, float x, const std::string& family, Color color,
                  Text** price) {
    // The button's own text is left empty, because the family name and the price are separate
    // labels. `price` must not be null: the new label is stored through it, so that the caller can
    // hand it to the UiManager.
    Button* button = UiFactory::MakeButton(name, parent, Vector2(0.5f, 0), Vector2(x, 24), Vector2(124, 72),
                                           "", color, Art::kText);
    Label("Family", button->transform(), Vector2(0.5f, 1), Vector2(0, -10), Vector2(120, 20), family, 14);
    Image* coin = UiFactory::MakeImage("CoinIcon", button->transform(), Vector2(0.5f, 0), Vector2(-30, 14),
                                       Vector2(18, 18), Art::kGold, Image::Shape::Circle);
    // The coin lies on the button, so it must not take the pointer or it would leave a dead spot
    // there.
    coin->raycastTarget = false;
    *price = Label("Price", button->transform(), Vector2(0.5f, 0), Vector2(12, 10), Vector2(80, 26), "", 18);
    return button;
}

// Uses the same anchor, size and height as BuyButton, and BuildScreen gives both the same x, so
// the two share one place on the screen. This one starts inactive, and the buy button is what
// shows at first.
Button* AdButton(const std::string& name, Transform* parent, float x, const std::string& family) {
    Button* button = UiFactory::MakeButton(name, parent, Vector2(0.5f, 0), Vector2(x, 24), Vector2(124, 72),
                                           "", Art::kAdButton, Art::kText);
    Label("Family", button->transform(), Vector2(0.5f, 1), Vector2(0, -10), Vector2(120, 20), family, 14);
    Image* mark =
        UiFactory::MakeImage("AdMark", button->transform(), Vector2(0.5f, 0), Vector2(0, 12), Vector2(60, 26),
                             Color(1, 1, 1, 0.95f), Image::Shape::RoundedRectangle);
    mark->raycastTarget = false;
    Label("AdLabel", mark->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(60, 26), "AD", 16,
          Art::kAdButton);
    button->sceneObject()->AddComponent<CheckRewardToShow>();
    button->sceneObject()->SetActive(false);
    return button;
}

Image* Panel(const std::string& name, Transform* parent, Vector2 size, const std::string& title) {
    Image* panel = UiFactory::MakeImage(name, parent, Vector2(0.5f, 0.5f), Vector2(0, -10), size, Art::kPanel,
                                        Image::Shape::RoundedRectangle);
    panel->cornerRadius = 16;
    // The title must stay the first child of the panel, because EndPanel finds it as child 0 to
    // recolour it.
    Label("Title", panel->transform(), Vector2(0.5f, 1), Vector2(0, -26), Vector2(size.x - 20, 30), title, 20,
          Art::kGold);
    return panel;
}

// A toggle with child 0 the "on" picture and child 1 the "off" one.
SceneObject* Toggle(const std::string& name, Transform* parent, float y, const std::string& what) {
    // The caption hangs on the panel and not on the button, so it does not disturb the order of
    // the button's two pictures.
    Label(what + "Label", parent, Vector2(0.5f, 0.5f), Vector2(-60, y), Vector2(120, 30), what, 16);
    Button* button = UiFactory::MakeButton(name, parent, Vector2(0.5f, 0.5f), Vector2(60, y), Vector2(90, 40),
                                           "", Color(0.3f, 0.33f, 0.42f, 1), Art::kText);
    Image* on =
        UiFactory::MakeImage("On", button->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(86, 36),
                             Color(0.3f, 0.75f, 0.35f, 1), Image::Shape::RoundedRectangle);
    on->raycastTarget = false;
    Label("OnText", on->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(86, 36), "ON", 16);
    // Lies exactly over the "on" picture and is also created active. Nothing here chooses between
    // the two, so the setting's owner has to show one and hide the other.
    Image* off =
        UiFactory::MakeImage("Off", button->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(86, 36),
                             Color(0.6f, 0.25f, 0.25f, 1), Image::Shape::RoundedRectangle);
    off->raycastTarget = false;
    Label("OffText", off->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(86, 36), "OFF", 16);
    return button->sceneObject();
}

// Builds the settings panel and its component. The toggles are stored first, since the click
// bindings fetch the Button back from the stored objects.
void BuildSettings(Transform* ui, UiManager* manager, GameController* board) {
    Image* panel = Panel("setting_panel", ui, Vector2(300, 240), "SETTINGS");
    auto* settings = panel->sceneObject()->AddComponent<SettingUi>();
    settings->btn_snd = Ref<SceneObject>(Toggle("btn_snd", panel->transform(), 40, "SOUND"));
    settings->btn_vibra = Ref<SceneObject>(Toggle("btn_vibra", panel->transform(), -14, "VIBRATION"));
    settings->gamecontroller_script = Ref<GameController>(board);
    Bind(settings->btn_snd->GetComponent<Button>(), settings, &SettingUi::btn_sound);
    Bind(settings->btn_vibra->GetComponent<Button>(), settings, &SettingUi::btn_vibration);
    Button* close =
        UiFactory::MakeButton("btn_close_setting", panel->transform(), Vector2(0.5f, 0), Vector2(0, 20),
                              Vector2(140, 44), "CLOSE", Art::kMonsterButton, Art::kText, 16);
    Bind(close, settings, &SettingUi::btn_close);
    manager->setting_panel = Ref<SceneObject>(panel->sceneObject());
    // Switched off last, when the children and references are in place.
    panel->sceneObject()->SetActive(false);
}

// One card: its picture (the Image itself, off until unlocked), then the unit's colour, name,
// level and the lock cover as children 0 to 3.
SceneObject* Card(const std::string& name, Transform* parent, int index, Color color,
                  const std::string& family) {
    // Four cards to a row. Index 9 falls in column 1 of row 2, which gives x = -111 + 74 = -37 and
    // y = -8 - 172 = -180. The steps of 74 and 86 leave gaps of 6 and 8 around cards of 68 by 78,
    // and ten cards fit the 300 by 300 list in three rows.
    const float x = -111.0f + 74.0f * static_cast<float>(index % 4);
    const float y = -8.0f - 86.0f * static_cast<float>(index / 4);
    Image* card = UiFactory::MakeImage(name, parent, Vector2(0.5f, 1), Vector2(x, y), Vector2(68, 78),
                                       Color(0.95f, 0.92f, 0.85f, 1), Image::Shape::RoundedRectangle);
    card->cornerRadius = 10;
    Image* swatch = UiFactory::MakeImage("Unit", card->transform(), Vector2(0.5f, 0.5f), Vector2(0, 8),
                                         Vector2(38, 38), color, Image::Shape::RoundedRectangle);
    swatch->raycastTarget = false;
    Label("Name", card->transform(), Vector2(0.5f, 0), Vector2(0, 4), Vector2(66, 14), family, 9,
          Color::black);
    // The index counts from 0 and the shown level from 1. This label sits at the same spot and
    // size as the colour swatch, so the number appears in the middle of it.
    Label("Level", card->transform(), Vector2(0.5f, 0.5f), Vector2(0, 8), Vector2(38, 38),
          std::to_string(index + 1), 18);
    // Covers the whole card and is created after the other children, so it stays child 3. Adding a
    // child before it would shift that index.
    Image* lock =
        UiFactory::MakeImage("Lock", card->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(68, 78),
                             Color(0.05f, 0.06f, 0.1f, 0.85f), Image::Shape::RoundedRectangle);
    lock->raycastTarget = false;
    Label("LockText", lock->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(68, 20), "?", 24);
    // The first level is every player's from the start; the others wait for the unlock step.
    if (index == 0) {
        lock->sceneObject()->SetActive(false);
    } else {
        // Disables just the card's Image and leaves the object active, so that the children,
        // including the lock cover, are still drawn while the card is locked.
        card->SetEnabled(false);
    }
    return card->sceneObject();
}

// Builds the card panel with two tabs. Both lists occupy the same rectangle, so one of them has to
// be inactive at any time; the diggers' list and its underline are the ones left on at the start.
void BuildCards(Transform* ui, UiManager* manager) {
    Image* panel = Panel("card_panel", ui, Vector2(320, 420), "CARDS");
    Transform* p = panel->transform();
    Button* monsters =
        UiFactory::MakeButton("btn_show_monsters", p, Vector2(0.5f, 1), Vector2(-75, -60), Vector2(130, 34),
                              "DIGGERS", Art::kMonsterButton, Art::kText, 15);
    Button* warriors =
        UiFactory::MakeButton("btn_show_warriors", p, Vector2(0.5f, 1), Vector2(75, -60), Vector2(130, 34),
                              "ARCHERS", Art::kWarriorButton, Art::kText, 15);
    Bind(monsters, manager, &UiManager::btn_show_monsters);
    Bind(warriors, manager, &UiManager::btn_show_warriors);
    Image* lineMonster = UiFactory::MakeImage("line_monster", p, Vector2(0.5f, 1), Vector2(-75, -96),
                                              Vector2(120, 4), Art::kGold);
    Image* lineWarrior = UiFactory::MakeImage("line_warrior", p, Vector2(0.5f, 1), Vector2(75, -96),
                                              Vector2(120, 4), Art::kGold);
    lineWarrior->SetEnabled(false);
    manager->line_monster = Ref<Image>(lineMonster);
    manager->line_warrior = Ref<Image>(lineWarrior);

    RectTransform* monsterList =
        UiFactory::MakeRect("scroll_monster", p, Vector2(0.5f, 1), Vector2(0, -104), Vector2(300, 300));
    RectTransform* warriorList =
        UiFactory::MakeRect("scroll_warrior", p, Vector2(0.5f, 1), Vector2(0, -104), Vector2(300, 300));
    auto* monsterCards = panel->sceneObject()->AddComponent<CardMonster>();
    auto* warriorCards = panel->sceneObject()->AddComponent<CardWarrior>();
    // Cards are appended by rising level, so index i holds the card of level i + 1, and the colour
    // is asked for with that 1-based level.
    for (int i = 0; i < kMonsterLevels; ++i)
        monsterCards->list_monster_cards.emplace_back(
            Card("MonsterCard" + std::to_string(i), monsterList, i, Art::MonsterColor(i + 1), "DIGGER"));
    for (int i = 0; i < kWarriorLevels; ++i)
        warriorCards->list_warrior_cards.emplace_back(
            Card("WarriorCard" + std::to_string(i), warriorList, i, Art::WarriorColor(i + 1), "ARCHER"));
    manager->scroll_monster = Ref<SceneObject>(monsterList->sceneObject());
    manager->scroll_warrior = Ref<SceneObject>(warriorList->sceneObject());
    warriorList->sceneObject()->SetActive(false);
    Button* close = UiFactory::MakeButton("btn_close_card_panel", p, Vector2(0.5f, 0), Vector2(0, 16),
                                          Vector2(140, 40), "CLOSE", Art::kMonsterButton, Art::kText, 16);
    Bind(close, manager, &UiManager::btn_close_card_panel);
    manager->card_panel = Ref<SceneObject>(panel->sceneObject());
    panel->sceneObject()->SetActive(false);
}

// Builds the panel that announces a newly reached unit. `Shower` is the component that holds the
// entries, and `monster` must agree with it: the flag picks the colours, while the type picks the
// list that is filled.
template <class Shower>
SceneObject* NewCharacterPanel(const std::string& name, Transform* ui, const std::string& family, int levels,
                               bool monster, UiManager* manager, void (UiManager::*close)()) {
    Image* panel = Panel(name, ui, Vector2(300, 260), "NEW " + family);
    auto* shower = panel->sceneObject()->AddComponent<Shower>();
    // Entries begin at level 2, since level 1 is available from the start. A list index is
    // therefore the level minus 2, and callers pass one less than the number of levels: 9 for the
    // diggers gives levels 2 to 10.
    for (int i = 0; i < levels; ++i) {
        const Color color = monster ? Art::MonsterColor(i + 2) : Art::WarriorColor(i + 2);
        Image* entry =
            UiFactory::MakeImage(family + std::to_string(i + 2), panel->transform(), Vector2(0.5f, 0.5f),
                                 Vector2(0, 10), Vector2(90, 90), color, Image::Shape::RoundedRectangle);
        Label("Level", entry->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(90, 90),
              std::to_string(i + 2), 36);
        // All entries lie at the same spot and start off, so showing one means switching on a
        // single object.
        entry->sceneObject()->SetActive(false);
        // The two components name their lists differently. The branch is chosen at compile time,
        // and the other one is discarded for that type; a plain `if` would fail to compile on the
        // missing member.
        if constexpr (std::is_same_v<Shower, NewCharacterMonster>)
            shower->list_monsters.emplace_back(entry->sceneObject());
        else
            shower->list_warriors.emplace_back(entry->sceneObject());
    }
    Button* closeButton =
        UiFactory::MakeButton("btn_close_" + name, panel->transform(), Vector2(0.5f, 0), Vector2(0, 18),
                              Vector2(140, 40), "OK", Art::kAdButton, Art::kText, 16);
    Bind(closeButton, manager, close);
    panel->sceneObject()->SetActive(false);
    return panel->sceneObject();
}

// Declared ahead because BuildScreen calls both functions before their definitions further down.
// The signatures must match exactly, or the calls would refer to a different, undefined overload.
void BuildFightButtons(Transform* ingame, Transform* controls, UiManager* manager);
SceneObject* EndPanel(const std::string& name, Transform* ui, const std::string& title, Color titleColor,
                      Text** earnings);

// Builds the canvas and everything on it, and fills the UiManager's references as it goes. The
// board must exist already, because the manager and the settings panel both keep a reference to
// it.
UiManager* BuildScreen(GameController* board) {
    Canvas* canvas = UiFactory::MakeCanvas("GameCanvas", 0);
    Transform* ui = canvas->transform();
    auto* manager = SceneObject::Create("UiManager")->AddComponent<UiManager>();
    manager->gamecontroller_script = Ref<GameController>(board);

    RectTransform* ingame = UiFactory::MakeFill("ingame", ui);
    manager->ingame = Ref<SceneObject>(ingame->sceneObject());
    Image* coinBox =
        UiFactory::MakeImage("CoinBox", ingame, Vector2(0, 1), Vector2(12, kTopRow), Vector2(116, 40),
                             Color(0, 0, 0, 0.45f), Image::Shape::RoundedRectangle);
    coinBox->raycastTarget = false;
    Image* coin = UiFactory::MakeImage("Coin", coinBox->transform(), Vector2(0, 0.5f), Vector2(8, 0),
                                       Vector2(24, 24), Art::kGold, Image::Shape::Circle);
    coin->raycastTarget = false;
    manager->txt_mmoney = Ref<Text>(
        Label("txt_mmoney", coinBox->transform(), Vector2(0, 0.5f), Vector2(38, 0), Vector2(76, 30), "", 18));
    manager->txt_mmoney->alignment = TextAnchor::MiddleLeft;
    // Sits 52 below the line of the top row, which takes it past the icon buttons of height 48.
    manager->level_nbr_txt =
        Ref<Text>(Label("level_nbr_txt", ingame, Vector2(0.5f, 1), Vector2(-10, kTopRow - 52),
                        Vector2(200, 34), "", 26, Color(1, 1, 1, 1)));

    Button* home = IconButton("buttonHomeMain", ingame, -12, "HOME", Color(0.36f, 0.45f, 0.55f, 1));
    Button* setting = IconButton("btn_setting", ingame, -64, "SET", Color(0.45f, 0.40f, 0.62f, 1));
    Button* cards = IconButton("btn_cadre", ingame, -116, "CARDS", Color(0.82f, 0.45f, 0.30f, 1));
    manager->buttonHomeMain = Ref<Button>(home);
    manager->btn_setting = Ref<SceneObject>(setting->sceneObject());
    manager->btn_cadre = Ref<SceneObject>(cards->sceneObject());
    Bind(setting, manager, &UiManager::btn_open_setting);
    Bind(cards, manager, &UiManager::btn_open_card_panel);

    // The buy, ad and fight buttons go under this container, so switching game_control off hides
    // them together while the coins and the top row stay.
    RectTransform* controls = UiFactory::MakeFill("game_control", ingame);
    manager->game_control = Ref<SceneObject>(controls->sceneObject());
    // Filled in by BuyButton, then handed to the manager, which needs the labels to write the
    // prices.
    Text* monsterPrice = nullptr;
    Text* warriorPrice = nullptr;
    Button* buyMonster =
        BuyButton("btn_monster_", controls, -110, "DIGGER", Art::kMonsterButton, &monsterPrice);
    Button* buyWarrior =
        BuyButton("btn_warrior_", controls, 110, "ARCHER", Art::kWarriorButton, &warriorPrice);
    Button* adMonster = AdButton("btn_monster_ads", controls, -110, "DIGGER");
    Button* adWarrior = AdButton("btn_warrior_ads", controls, 110, "ARCHER");
    manager->btn_monster_ = Ref<SceneObject>(buyMonster->sceneObject());
    manager->btn_warrior_ = Ref<SceneObject>(buyWarrior->sceneObject());
    manager->btn_monster_ads = Ref<SceneObject>(adMonster->sceneObject());
    manager->btn_warrior_ads = Ref<SceneObject>(adWarrior->sceneObject());
    manager->txt_coin_monster = Ref<Text>(monsterPrice);
    manager->txt_coin_warrior = Ref<Text>(warriorPrice);
    Bind(buyMonster, manager, &UiManager::btn_add_monster);
    Bind(buyWarrior, manager, &UiManager::btn_add_warrior);
    Bind(adMonster, manager, &UiManager::btn_add_monster_ads);
    Bind(adWarrior, manager, &UiManager::btn_add_warrior_ads);

    BuildSettings(ui, manager, board);
    BuildCards(ui, manager);
    // One fewer than the number of levels, because the panel has no entry for level 1.
    manager->new_character_monster_panel = Ref<SceneObject>(NewCharacterPanel<NewCharacterMonster>(
        "new_character_monster_panel", ui, "DIGGER", kMonsterLevels - 1, true, manager,
        &UiManager::btn_close_new_character_monster_panel));
    manager->new_character_warrior_panel = Ref<SceneObject>(NewCharacterPanel<NewCharacterWarrior>(
        "new_character_warrior_panel", ui, "ARCHER", kWarriorLevels - 1, false, manager,
        &UiManager::btn_close_new_character_warrior_panel));
    BuildFightButtons(ingame, controls, manager);
    // One variable serves both end panels. The win panel's label has to be stored in the manager
    // before the second EndPanel call overwrites the pointer.
    Text* earnings = nullptr;
    manager->winpanel = Ref<SceneObject>(EndPanel("winpanel", ui, "YOU WIN!", Art::kGold, &earnings));
    manager->txt_earning_win = Ref<Text>(earnings);
    manager->lose_panel =
        Ref<SceneObject>(EndPanel("lose_panel", ui, "YOU LOSE", Color(0.9f, 0.4f, 0.35f, 1), &earnings));
    manager->txt_earning_lose = Ref<Text>(earnings);
    return manager;
}

// ---- The fight ----

void BuildWall() {
    SceneObject* wall = SceneObject::Create("Wall");
    // The wall's origin is the centre of its top left block, not a corner: the first column's x
    // and the top row's y. BuildEarth counts its rows from this same point.
    wall->transform()->SetPosition(Vector3(kWallX, kWallTop, 0));
    auto* maker = SceneObject::Create("LevelMaker")->AddComponent<LevelMaker>();
    // Added in template order, so a position in AllBloks equals the number given to Art::Block.
    for (int n = 0; n < Art::kBlockTemplates; ++n) maker->AllBloks.push_back(Art::Block(n));
    maker->Chest = Art::ChestBlock();
    maker->End = Art::EndBlock();
    maker->ToolBlok = Art::ToolBlock();
    maker->Crack = Art::Crack();
    maker->Wall = Ref<Transform>(wall->transform());
    maker->MaximumTools = 3;
    auto* pool = SceneObject::Create("ObjectPooler")->AddComponent<ObjectPooler>();
    pool->objectToPool = Art::BreakBurst();
    pool->amountToPool = kBursts;
}

// The level's two archers stand on the earth beside the board, behind its back row.
void BuildEnemies() {
    SceneObject::Create("Enemies")->AddComponent<Enemies>();
    auto* level = SceneObject::Create("ManageLevel")->AddComponent<ManageLevel>();
    // Turns the saved level, which counts from 0, into the shown one. The sum is done in long long
    // so that adding 1 to the largest int cannot overflow, and the cap of 1,000,000 keeps the
    // health at 300,000,000 at most, which fits an int.
    const int nowLevel = static_cast<int>(std::min<long long>(GameManager::SavedLevel() + 1LL, 1000000));
    for (int side = -1; side <= 1; side += 2) {
        // The side is -1 or 1, so the two archers mirror each other in x and in yaw, the left one
        // being created first.
        SceneObject* archer =
            Instantiate(Art::EnemyArcher(), Vector3(static_cast<float>(side) * kEnemyX, 0, kEnemyZ),
                        Quaternion::Euler(0, side < 0 ? 120.0f : -120.0f, 0));
        auto* unit = archer->GetComponent<Warrior>();
        // Set on each instance after it is created, since the template carries level 1's values. A
        // saved level of 4 is shown level 5, with damage 20 and health 1500.
        unit->damage = Art::EnemyDamage(nowLevel);
        unit->health = Art::EnemyHealth(nowLevel);
        level->list_warrior.emplace_back(unit);
    }
}

// The main camera eases down after the deepest broken block, flattening its look on the way; the
// virtual camera rig is kept in the scene, switched off.
void BuildCameraRig(Camera* camera) {
    camera->sceneObject()->AddComponent<SmoothCameraFollow>()->translationFactor = 20.0f;
    // Eased down 3.5 above the first broken row (the wall's top at kWallTop), the camera looks
    // nearly level, so the rows above the deepest break stay below the top bar.
    auto* tilt = camera->sceneObject()->AddComponent<CameraTilt>();
    // From MakeCamera's values the height is 8 and the pitch about 28 degrees, as the camera looks
    // 7.5 down over a distance of 14. The tilt works from this view towards the one at digHeight.
    tilt->boardHeight = camera->transform()->position().y;
    tilt->boardPitch = camera->transform()->eulerAngles().x;
    tilt->digHeight = kWallTop + SmoothCameraFollow::kHeightAbove;
    SceneObject* rig = SceneObject::Create("CM vcam1");
    rig->transform()->SetPosition(camera->transform()->position());
    auto* follow = rig->AddComponent<FollowCamera>();
    follow->output = Ref<Camera>(camera);
    follow->followOffset = Vector3(0, 3.5f, -12.0f);
    rig->AddComponent<LockCameraZ>();
    rig->AddComponent<CameraFolloe>();
    // The rig's FollowCamera outputs to the same camera that SmoothCameraFollow sits on. Keeping
    // the rig inactive leaves a single component steering the camera's position.
    rig->SetActive(false);
}

// Every measure scales with `size`. The trunk is lifted by half its height, so it stands on the
// ground, and the crown, from 0.7 to 1.9 times the size, overlaps the trunk's top at 1.0 so that
// no gap shows.
SceneObject* Tree(Transform* parent, Vector3 at, float size) {
    SceneObject* tree = SceneObject::Create("Tree", parent);
    tree->transform()->SetPosition(at);
    Art::Part("Trunk", tree->transform(), Mesh::Cylinder(0.15f * size, 1.0f * size, 8), Art::kWood,
              Vector3(0, 0.5f * size, 0));
    Art::Part("Crown", tree->transform(), Mesh::Sphere(0.6f * size, 8, 6), Color(0.25f, 0.55f, 0.25f, 1),
              Vector3(0, 1.3f * size, 0));
    return tree;
}

SceneObject* Rock(Transform* parent, Vector3 at, float size, Color color) {
    // The centre is at ground level, so the lower half is buried. With size 1.4 the radius is 0.7,
    // and flattened by 0.7 the rock rises about 0.49 above the ground.
    MeshRenderer* rock = Art::Part("Rock", parent, Mesh::Sphere(0.5f * size, 6, 4), color, at);
    rock->transform()->SetLocalScale(Vector3(1.3f, 0.7f, 1.0f));
    return rock->sceneObject();
}

// Three sceneries around the board; one is shown per level.
void BuildSceneries() {
    auto* random = SceneObject::Create("RandomMap")->AddComponent<RandomMap>();
    // All spots lie at least 7 from the middle, clear of the opening that ends at 4.5, so the
    // scenery rests on the side earth. The three maps reuse the same spots, which is why they are
    // not meant to be seen together.
    const Vector3 spots[] = {{-8.5f, 0, 4},  {8.8f, 0, 3},  {-10, 0, -2},
                             {10.5f, 0, -3}, {-7.5f, 0, 8}, {7, 0, 9}};
    SceneObject* forest = SceneObject::Create("MapForest");
    for (const Vector3& at : spots) Tree(forest->transform(), at, 1.3f);
    SceneObject* rocks = SceneObject::Create("MapRocks");
    for (const Vector3& at : spots) Rock(rocks->transform(), at, 1.4f, Color(0.55f, 0.55f, 0.58f, 1));
    SceneObject* crystals = SceneObject::Create("MapCrystals");
    for (const Vector3& at : spots) {
        // Lifted by half its height of 1.6, so it stands on the ground before the tilt, which
        // turns it about its own centre.
        Art::Part("Crystal", crystals->transform(), Mesh::Box({0.4f, 1.6f, 0.4f}),
                  Color(0.55f, 0.45f, 0.9f, 1), at + Vector3(0, 0.8f, 0))
            ->transform()
            ->SetRotation(Quaternion::Euler(10, 35, 15));
        Tree(crystals->transform(), at + Vector3(1.2f, 0, 0.8f), 0.8f);
    }
    for (SceneObject* map : {forest, rocks, crystals}) random->Maps.emplace_back(map);
}

// A backdrop far behind the board, drawn from the sky's colour at the top to the level's horizon
// colour ("_Color2", drawn by RandomMatrial) at the bottom.
void BuildSky() {
    SceneObject* sky = SceneObject::Create("Sky");
    // The quad is 80 high and centred at 20, so it spans y from -20 to 60. It is 84 in front of
    // the game camera's starting place at z = -14, and its corners must stay inside the far clip
    // distance of 200.
    sky->transform()->SetPosition(Vector3(0, 20, 70));
    sky->transform()->SetRotation(Quaternion::Euler(0, 180, 0));
    Material look;
    look.color = Art::kSky;
    // Unlit, so the sun does not shade the backdrop, and two-sided, so it is drawn whichever way
    // the quad faces.
    look.shading = Shading::Unlit;
    look.twoSided = true;
    // The horizon starts in the same colour as the top, so the sky is plain until another horizon
    // colour is set.
    look.SetColor(SkyGradient::kHorizon, Art::kSky);
    auto* renderer = sky->AddComponent<MeshRenderer>(Mesh::Quad({260, 80}), look);
    renderer->castShadows = false;
    renderer->receiveShadows = false;
    sky->AddComponent<SkyGradient>();
    auto* colours = SceneObject::Create("RandomMatrial")->AddComponent<RandomMatrial>();
    colours->sky = Ref<MeshRenderer>(renderer);
    colours->Colors = {Color(0.98f, 0.86f, 0.66f, 1), Color(0.97f, 0.75f, 0.78f, 1),
                       Color(0.85f, 0.95f, 0.98f, 1), Color(0.80f, 0.93f, 0.78f, 1),
                       Color(0.86f, 0.80f, 0.97f, 1)};
}

// Hangs the burst on the camera, 7 in front of it and a little above the middle of the view, so it
// is in sight wherever the camera has moved.
ParticleSystem* Confetti(Transform* camera) {
    ParticleSystem* confetti = Art::Burst("confetti", camera, Art::kGold, 80);
    confetti->transform()->SetLocalPosition(Vector3(0, 2.5f, 7));
    confetti->main.startSpeed = 5.0f;
    confetti->main.startLifetime = 2.0f;
    confetti->main.startSize = 0.2f;
    confetti->main.gravityModifier = 0.5f;
    // Particles are kept in the camera's space, so they travel with the view and don't trail
    // behind as the camera moves.
    confetti->main.simulationSpace = ParticleSpace::Local;
    confetti->shape.angle = 70.0f;
    return confetti;
}

void BuildFightButtons(Transform* ingame, Transform* controls, UiManager* manager) {
    Button* fight =
        UiFactory::MakeButton("btn_fight", controls, Vector2(0.5f, 0), Vector2(0, 112), Vector2(200, 58),
                              "FIGHT", Color(0.85f, 0.2f, 0.25f, 1), Art::kText, 26);
    Bind(fight, manager, &UiManager::btn_fight);
    // A child of `ingame` and not of `controls`, unlike the fight button, so it can be shown while
    // game_control is switched off.
    Button* retry =
        UiFactory::MakeButton("btn_retr", ingame, Vector2(0.5f, 0), Vector2(0, 30), Vector2(170, 52), "RETRY",
                              Color(0.36f, 0.45f, 0.55f, 1), Art::kText, 22);
    Bind(retry, manager, &UiManager::btn_retry);
    manager->btn_retr = Ref<SceneObject>(retry->sceneObject());
    retry->sceneObject()->SetActive(false);
}

// The reward bar: five zones over [-250, 250] in a container scaled to fit the screen, an arrow that
// sweeps them, and the multiplied earnings above.
SpinPrize* RewardBar(Transform* panel) {
    RectTransform* holder =
        UiFactory::MakeRect("RewardBar", panel, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(500, 80));
    // The bar is laid out 500 wide and shrunk to 300, which fits the end panel's 320. Zones and
    // arrow are children, so they keep working in the unscaled range of -250 to 250.
    holder->SetLocalScale(Vector3(0.6f, 0.6f, 1));
    struct Zone {
        float from, to;
        const char* label;
        Color color;
    };
    // Each zone starts where the one before it ends, with no holes over the whole range. These
    // edges are not handed to the SpinPrize below, which receives the arrow, its speed, its two
    // limits and a text, so they must be kept in step with the ones it pays by.
    const Zone zones[] = {{-250, -160, "x2", Color(0.35f, 0.6f, 0.9f, 1)},
                          {-160, -52, "x3", Color(0.4f, 0.75f, 0.4f, 1)},
                          {-52, 57, "x5", Color(0.95f, 0.7f, 0.2f, 1)},
                          {57, 165, "x4", Color(0.85f, 0.45f, 0.3f, 1)},
                          {165, 250, "x2", Color(0.35f, 0.6f, 0.9f, 1)}};
    for (const Zone& zone : zones) {
        Image* area = UiFactory::MakeImage(std::string("Zone") + zone.label, holder, Vector2(0.5f, 0.5f),
                                           Vector2((zone.from + zone.to) * 0.5f, 0),
                                           Vector2(zone.to - zone.from - 4, 60), zone.color);
        area->raycastTarget = false;
        Label("Label", area->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(90, 50), zone.label,
              34);
    }
    Image* arrow = UiFactory::MakeImage("arrow", holder, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(10, 96),
                                        Color(1, 1, 1, 1));
    arrow->raycastTarget = false;
    auto* prize = holder->sceneObject()->AddComponent<SpinPrize>();
    prize->arrow = Ref<Transform>(arrow->transform());
    prize->speed_arrow = 420.0f;
    // The limits of the sweep are the outer edges of the first and last zones, so the arrow stays
    // over the bar.
    prize->min_dist_arrow = -250.0f;
    prize->max_dist_arrow = 250.0f;
    // Placed on the panel and not in the scaled holder, so the text keeps its full size.
    prize->coin_text = Ref<Text>(Label("coin_text", panel, Vector2(0.5f, 0.5f), Vector2(0, 40),
                                       Vector2(260, 36), "", 26, Color::white));
    return prize;
}

// Builds the win or the lose panel. Each has its own SpinPrize, to which both of its buttons are
// bound. `earnings` must not be null; it receives the label for the amount.
SceneObject* EndPanel(const std::string& name, Transform* ui, const std::string& title, Color titleColor,
                      Text** earnings) {
    Image* panel = Panel(name, ui, Vector2(320, 400), title);
    // Child 0 is the title that Panel creates first, recoloured here from its default gold.
    panel->transform()->GetChild(0)->GetComponent<Text>()->color = titleColor;
    Label("EarnedLabel", panel->transform(), Vector2(0.5f, 1), Vector2(0, -70), Vector2(260, 24), "EARNED",
          16);
    *earnings = Label("txt_earning", panel->transform(), Vector2(0.5f, 1), Vector2(0, -102), Vector2(260, 40),
                      "", 32, Art::kGold);
    SpinPrize* prize = RewardBar(panel->transform());
    Button* claim = UiFactory::MakeButton("Claim", panel->transform(), Vector2(0.5f, 0), Vector2(0, 86),
                                          Vector2(200, 54), "CLAIM", Art::kAdButton, Art::kText, 22);
    Image* mark =
        UiFactory::MakeImage("AdMark", claim->transform(), Vector2(1, 1), Vector2(-4, -4), Vector2(34, 20),
                             Color(1, 1, 1, 0.95f), Image::Shape::RoundedRectangle);
    mark->raycastTarget = false;
    Label("AdLabel", mark->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(34, 20), "AD", 12,
          Art::kAdButton);
    claim->sceneObject()->AddComponent<CheckRewardToShow>();
    Bind(claim, prize, &SpinPrize::button_Claim);
    Button* noThanks =
        UiFactory::MakeButton("NoThanks", panel->transform(), Vector2(0.5f, 0), Vector2(0, 30),
                              Vector2(160, 40), "NO THANKS", Color(0.3f, 0.33f, 0.42f, 1), Art::kText, 16);
    Bind(noThanks, prize, &SpinPrize::button_NoThanks);
    panel->sceneObject()->AddComponent<WinLosePanel>()->no_thanks_btn =
        Ref<SceneObject>(noThanks->sceneObject());
    panel->sceneObject()->SetActive(false);
    return panel->sceneObject();
}

}  // namespace

// Turns a slot index into its place on the board, going left to right and then from the back row
// to the front. Index 0 gives (-3.6, 0, 1.8), index 7 is column 2 of row 1 and gives the origin,
// and index 14 gives (3.6, 0, -1.8). The index must not be negative.
Vector3 SlotPosition(int index) {
    const int column = index % kColumns;
    const int row = index / kColumns;
    return Vector3(kWallX + kSlotPitch * static_cast<float>(column), 0.0f,
                   kSlotPitch * static_cast<float>(1 - row));
}

// Builds the title screen. The digger here is the bare model without a unit, so the scene needs no
// board or managers, and the play button leads to Splash::NextScene.
void BuildSplashDigfuseScene() {
    MakeCamera(Vector3(0, 2.6f, -7.0f), Vector3(0, 1.1f, 0), 50);
    Sun();
    // One unit thick and lowered by half, so its top is y = 0, where the digger stands.
    Art::Part("Ground", nullptr, Mesh::Box({20, 1, 20}), Art::kGrass, Vector3(0, -0.5f, 0))->receiveShadows =
        true;
    SceneObject* digger = Art::DiggerModel(3);
    digger->transform()->SetLocalScale(Vector3(2.2f, 2.2f, 2.2f));
    digger->transform()->SetRotation(Quaternion::Euler(0, -25, 0));

    Canvas* canvas = UiFactory::MakeCanvas("SplashCanvas", 0);
    Transform* ui = canvas->transform();
    Label("Title", ui, Vector2(0.5f, 1), Vector2(0, -120), Vector2(340, 60), "DIGFUSE", 48, Art::kText);
    Label("Tagline", ui, Vector2(0.5f, 1), Vector2(0, -168), Vector2(340, 26),
          "Merge diggers, break the wall", 16, Color(1, 1, 1, 0.9f));
    auto* splash = SceneObject::Create("Splash")->AddComponent<Splash>();
    Button* play = UiFactory::MakeButton("PLAY", ui, Vector2(0.5f, 0), Vector2(0, 90), Vector2(200, 64),
                                         "PLAY", Art::kMonsterButton, Art::kText, 28);
    Bind(play, splash, &Splash::NextScene);
}

// Builds the game scene. The order matters where a step uses an earlier one: the camera rig reads
// the placed camera, the screen needs the board, and the confetti needs both the camera and the
// finished UiManager.
void BuildGameDigfuseScene() {
    LayerMask::Define(kCadreLayer, "Cadre");
    LayerMask::Define(kGroundLayer, "Ground");
    Managers();
    // Low enough that the wall's face shows below the board and, once the camera eases down after the
    // dig, the digging row sits in the screen's upper half.
    Camera* camera = MakeCamera(Vector3(0, 8.0f, -14.0f), Vector3(0, 0.5f, 0), 60);
    Sun();
    GameController* board = BuildBoard();
    // The board is built without a camera, so it is given this one here.
    board->cam = Ref<Camera>(camera);
    BuildWall();
    BuildEnemies();
    BuildCameraRig(camera);
    BuildSceneries();
    BuildSky();
    UiManager* ui = BuildScreen(board);
    ui->confetti = Ref<ParticleSystem>(Confetti(camera->transform()));
}

}  // namespace Digfuse

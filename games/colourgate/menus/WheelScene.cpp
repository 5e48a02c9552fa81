/*
 * Builds the prize wheel from world sprites and lays a canvas with texts, buttons and panels over
 * it, then hands the parts to one WheelManager that runs them. The slices are drawn from the same
 * table the manager pays from, so picture and prize change together. Listeners need the manager,
 * so it is created before the canvas, and its references are filled in as the parts appear. What
 * shows first, the spin button or the countdown, is left to the manager's OnStart.
 */
#include "games/colourgate/menus/WheelScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/UiFactory.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/menus/CharacterArt.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/MenuKit.h"
#include "games/colourgate/menus/WheelManager.h"
#include "games/colourgate/services/SoundController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

using MenuKit::Call;
using MenuKit::Label;

// Slices, labels and pointer are all placed from this radius, so changing it moves them together.
constexpr float kRadius = 2.0f;
constexpr Vector3 kWheelAt{0, -0.25f, 0};

// The wheel turns by its angle d (counter-clockwise); sector k pays for d in [45k, 45k + 45), so it
// is drawn where the pointer at the top meets it: from 45 - 45k to 90 - 45k degrees on the wheel.
SceneObject* MakeWheel(Transform* parent) {
    SceneObject* wheel = SceneObject::Create("Wheel", parent);
    wheel->transform()->SetLocalPosition(kWheelAt);
    const float step = WheelManager::kSectorDegrees;
    for (std::size_t k = 0; k < WheelManager::kSectors.size(); ++k) {
        // Sector 0 spans 45 to 90 degrees and sector 1 spans 0 to 45. With the wheel turned to 60,
        // the pointer at 90 meets the wheel's own angle 30, which lies in slice 1, and
        // SectorAt(60) is 1 as well.
        const float from = 45.0f - step * static_cast<float>(k);
        const WheelSector& sector = WheelManager::kSectors[k];
        // The character sector has a colour of its own; the others take the gate colours in turn,
        // wrapping round when k passes the end of the list.
        const Color fill = sector.character ? CourseArt::kObstacle
                                            : CourseArt::kGateColors[k % CourseArt::kGateColors.size()];
        SceneObject* slice = SceneObject::Create("Sector" + std::to_string(k), wheel->transform());
        slice
            ->AddComponent<SpriteRenderer>(
                Sprite::Polygon(CourseArt::SlicePoints(kRadius, from, from + step)), fill)
            ->sortingOrder = 1;
        // The middle of the slice, 67.5 degrees for sector 0, in radians because std::cos and
        // std::sin expect them.
        const float middle = (from + step * 0.5f) * math::Deg2Rad;
        // A child of the wheel, so the label turns with its slice. It sits at 0.66 of the radius,
        // 1.32 units from the centre.
        SceneObject* label = SceneObject::Create("Label" + std::to_string(k), wheel->transform());
        label->transform()->SetLocalPosition(Vector3(std::cos(middle), std::sin(middle), 0) *
                                             (kRadius * 0.66f));
        auto* text = label->AddComponent<WorldText>();
        text->text = std::string(sector.label);
        text->fontSize = 18;
        text->characterSize = 0.2f;
        text->fontStyle = FontStyle::Bold;
        text->anchor = TextAnchor::MiddleCenter;
        text->alignment = TextAlignment::Center;
        text->color = CourseArt::kBackground;
        text->sortingOrder = 3;
    }
    SceneObject* hub = SceneObject::Create("Hub", wheel->transform());
    // Covers the point where the slices meet. The sorting orders are slices 1, hub 2, labels 3 and
    // pointer 4, so neither hub nor slices hide a label.
    hub->AddComponent<SpriteRenderer>(Sprite::Circle(0.5f), CourseArt::kBackground)->sortingOrder = 2;
    return wheel;
}

void MakePointer(Transform* parent) {
    // The pointer hangs under the panel beside the wheel, not under the wheel, so it stands still
    // while the wheel turns.
    SceneObject* pointer = SceneObject::Create("Pointer", parent);
    // The height comes to -0.25 + 2 + 0.12 = 1.87, just beyond the rim.
    pointer->transform()->SetLocalPosition(kWheelAt + Vector3(0, kRadius + 0.12f, 0));
    pointer->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 180));
    pointer->AddComponent<SpriteRenderer>(Sprite::Triangle(Vector2(0.42f, 0.5f)), CourseArt::kText)
        ->sortingOrder = 4;
}

}  // namespace

void BuildWheelPrizeScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    MenuKit::MakeCamera();
    // The word equals the default of WheelManager's soundSourceTag, which OnStart uses to look for
    // a sound source.
    MenuKit::MakeSoundObject("GameController");
    // Pay reads a won character's picture from this list by position, so the order of the designs
    // must follow the character ids.
    SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>()->characterSprites =
        CharacterArt::Designs();

    // Wheel and pointer share this parent, so FinishSpin hides both by switching off one object.
    SceneObject* wheelPanel = SceneObject::Create("WheelPanel");
    SceneObject* wheel = MakeWheel(wheelPanel->transform());
    MakePointer(wheelPanel->transform());

    auto* manager = SceneObject::Create("WheelManager")->AddComponent<WheelManager>();
    manager->wheelGO = wheel;
    manager->wheelPanel = wheelPanel;
    manager->soundLoad = art.soundClick;

    Canvas* canvas = UiFactory::MakeCanvas("CanvasWheel", 1);
    Transform* root = canvas->transform();
    Label("WheelTitle", root, Vector2(0.5f, 1), Vector2(0, -54), Vector2(240, 32), "PRIZE WHEEL", 24,
          CourseArt::kText, true);
    // Left empty here; OnStart writes the waiting time into it. The coin text's "0" is likewise
    // replaced by ShowCoins.
    manager->titleText = Label("TitleText", root, Vector2(0.5f, 1), Vector2(0, -88), Vector2(300, 34), "", 12,
                               CourseArt::kMuted);
    Label("CoinLabel", root, Vector2(0.5f, 1), Vector2(0, -124), Vector2(200, 16), "COINS", 11,
          CourseArt::kMuted);
    manager->coinText = Label("CoinText", root, Vector2(0.5f, 1), Vector2(0, -140), Vector2(200, 26), "0", 20,
                              CourseArt::kGateColors[2], true);
    MenuKit::MakeSoundButton(root, Vector2(1, 0), Vector2(-10, 41));

    Button* spin =
        UiFactory::MakeButton("buttonSpin", root, Vector2(0.5f, 0), Vector2(0, 112), Vector2(200, 54), "SPIN",
                              CourseArt::kGateColors[1], CourseArt::kText, 22);
    spin->onClick.AddPersistentListener(Call(manager, &WheelManager::ButtonSpinStart));
    manager->spinButton = spin;

    // At 260 by 66 against 200 by 54, and in nearly the same place, the panel covers the spin
    // button. It is left active here, and OnStart either hides it or starts the countdown in it.
    Image* lock = UiFactory::MakeImage("LockPanel", root, Vector2(0.5f, 0), Vector2(0, 106), Vector2(260, 66),
                                       CourseArt::kPanel, Image::Shape::RoundedRectangle);
    Label("LockText", lock->transform(), Vector2(0.5f, 1), Vector2(0, -6), Vector2(250, 18), "NEXT SPIN IN",
          12, CourseArt::kMuted);
    manager->hourText = Label("HourText", lock->transform(), Vector2(0.5f, 0), Vector2(0, 6),
                              Vector2(250, 34), "00:00:00", 26, CourseArt::kText, true);
    manager->lockPanel = lock->sceneObject();

    Image* result =
        UiFactory::MakeImage("ResultPanel", root, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(300, 230),
                             CourseArt::kPanel, Image::Shape::RoundedRectangle);
    Label("ResultTitle", result->transform(), Vector2(0.5f, 1), Vector2(0, -14), Vector2(280, 24), "YOU WON",
          16, CourseArt::kMuted, true);
    manager->prizeText = Label("PrizeText", result->transform(), Vector2(0.5f, 1), Vector2(0, -44),
                               Vector2(280, 50), "", 20, CourseArt::kText, true);
    Image* picture = UiFactory::MakeImage("CharacterImage", result->transform(), Vector2(0.5f, 0),
                                          Vector2(0, 24), Vector2(96, 96), CourseArt::kGateColors[0]);
    // Keeps the design's proportions inside the square 96 by 96 frame.
    picture->preserveAspect = true;
    // Stays hidden for coin prizes; Pay shows it only when a character with a picture is won.
    picture->sceneObject()->SetActive(false);
    manager->characterImage = picture;
    // The chime sits on the result panel itself, so it stays inactive until FinishSpin shows the
    // panel.
    auto* chime = result->sceneObject()->AddComponent<SoundController>();
    chime->sound = MenuKit::WinSound();
    manager->resultPanel = result->sceneObject();
    // Hidden once its children are in place. FinishSpin shows it, and Unlock hides it again when
    // the wait ends.
    result->sceneObject()->SetActive(false);

    Button* home = UiFactory::MakeButton("buttonHome", root, Vector2(0.5f, 0), Vector2(0, 36),
                                         Vector2(150, 42), "HOME", CourseArt::kPanel, CourseArt::kText, 16);
    home->onClick.AddPersistentListener(Call(manager, &WheelManager::GoToHomeScene));
}

}  // namespace Lumora::Modules::Orbshift

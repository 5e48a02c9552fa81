/*
 * Builds the lobby as one object tree under a root that carries StageStartManager, and hands the
 * builder to Template::Define. Blocks, signs, doors and the key come from the shared builders of
 * the stage scene, so they look and collide as in any other stage. The chooser door, the text over
 * the exit door and the hidden popup are linked to StageStartManager last, once they exist.
 */
#include "games/platformer/TandemtrekLobby.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/UiFactory.h"
#include "games/platformer/TandemtrekArt.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/lobby/DoorChooseStageController.h"
#include "games/platformer/lobby/StageStartManager.h"

using namespace engine;

namespace Tandemtrek {
namespace {

// The words over a door, larger than a sign's.
WorldText* DoorText(Transform* parent, Vector3 position, const char* text) {
    // BuildSign sets a world position, so a label keeps its place even when its parent is a door
    // that stands elsewhere.
    WorldText* label = BuildSign(parent, position, text, 5);
    label->sceneObject()->name = "DoorText";
    return label;
}

// Parenting the canvas to the lobby ties the popup's life to the stage. It is returned inactive,
// and StageStartManager holds it as menuObject.
SceneObject* NoHeartsPopup(Transform* lobby, StageStartManager* start) {
    Canvas* canvas = UiFactory::MakeCanvas("NoHeartsCanvas", 10);
    canvas->GetComponent<CanvasScale>()->referenceResolution = Vector2(640.0f, 360.0f);
    canvas->transform()->SetParent(lobby, false);
    Image* panel = UiFactory::MakeImage("NoHearts", canvas->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                        Vector2(320, 160), Art::kPanel, Image::Shape::RoundedRectangle);
    panel->cornerRadius = 16;
    Text* text =
        UiFactory::MakeText("Text", panel->transform(), Vector2(0.5f, 0.5f), Vector2(0, 36), Vector2(290, 50),
                            "NO HEARTS LEFT\nwatch a video for one more", 14, Art::kText);
    text->fontStyle = FontStyle::Bold;
    Image* heart = UiFactory::MakeImage("Heart", panel->transform(), Vector2(0.5f, 0.5f), Vector2(-70, -34),
                                        Vector2(36, 36), Art::kHeart);
    heart->sprite = Art::Heart();
    heart->raycastTarget = false;
    Button* button =
        UiFactory::MakeButton("buttonHeart", panel->transform(), Vector2(0.5f, 0.5f), Vector2(20, -34),
                              Vector2(120, 36), "+1 HEART", Art::kHeart, Color::white, 14);
    // The listener keeps a Ref, not the raw pointer, so a click after the manager is gone finds
    // null and does nothing.
    const Ref<StageStartManager> handle(start);
    button->onClick.AddPersistentListener([handle] {
        if (StageStartManager* s = handle.get()) s->Heart();
    });
    canvas->sceneObject()->SetActive(false);
    return canvas->sceneObject();
}

SceneObject* BuildLobby() {
    SceneObject* lobby = SceneObject::Create("Lobby");
    Transform* t = lobby->transform();
    auto* start = lobby->AddComponent<StageStartManager>();

    SceneObject* hills = SceneObject::Create("Hills", t);
    hills->transform()->SetLocalPosition(Vector3(-2, 1.5f, 0));
    hills->AddComponent<SpriteRenderer>(Art::Hills(36.0f))->sortingOrder = -20;

    BuildBlock("WallLeft", t, -3, 0, -1, 14);
    // Tiles are centred on whole units, so rows 0 to 2 put the walking surface at y 2.5, the
    // height at which both doors stand.
    BuildBlock("Ground", t, 0, 0, 24, 2);
    BuildBlock("WallRight", t, 25, 0, 32, 14);
    BuildSign(t, Vector3(1.45f, 5.9f, 0), "Take the key,\nopen a door");

    // The key hangs low enough to be taken by walking: its trigger covers y 2.85 to 3.35, and a
    // character on the ground covers 2.5 to 3.4.
    BuildKey(t, Vector3(6.0f, 3.1f, 0));

    // Only the frame is built here, so that the door gets a DoorChooseStageController where
    // BuildDoor would add a DoorController.
    SceneObject* chooser = BuildDoorFrame(t, Vector3(12.0f, 2.5f, 0));
    chooser->name = "DoorChooseStage";
    chooser->AddComponent<DoorChooseStageController>();
    DoorText(chooser->transform(), Vector3(12.0f, 5.7f, 0), "CHOOSE STAGE\nv");

    BuildDoor(t, Vector3(22.0f, 2.5f, 0));
    WorldText* startText = DoorText(t, Vector3(22.0f, 5.7f, 0), "CONTINUE\nv");
    startText->sceneObject()->name = "textStartGame";

    SceneObject* players = SceneObject::Create("PlayersManager", t);
    players->transform()->SetPosition(Vector3(1.5f, 3.0f, 0));
    auto* manager = players->AddComponent<PlayersManager>();
    manager->numPlayers = 2;
    manager->playerSpawnDistanceX = 1.5f;
    manager->playerSpawnDistanceY = 0.0f;

    start->doorChooseStage = chooser;
    start->textStartGame = startText;
    start->menuObject = NoHeartsPopup(t, start);
    return lobby;
}

}  // namespace

Template LobbyTemplate() {
    return Template::Define("TandemtrekLobby", [] { return BuildLobby(); });
}

}  // namespace Tandemtrek

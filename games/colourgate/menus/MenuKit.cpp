/*
 * Paints the tiles and marks, synthesizes the tune and assembles the objects that the menu scenes
 * have in common. The two clips live in function statics, so every caller shares them, while each
 * sprite call asks for a new painting. The painters are asked for a colour at points of a unit
 * square with y growing upwards, and answer through the shape tests at the top. The builders
 * return the object or component they made, so that the scene can go on setting it up.
 */
#include "games/colourgate/menus/MenuKit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/UiFactory.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/services/ToggleSoundScript.h"

using namespace engine;

namespace Lumora::Modules::Orbshift::MenuKit {

namespace {

std::shared_ptr<AudioClip> MakeMusic() {
    // A light pentatonic loop: two phrases over a steady pulse.
    constexpr std::array<float, 32> melody{
        523.25f, 659.25f, 783.99f, 659.25f, 880.00f, 783.99f, 659.25f, 587.33f, 523.25f, 587.33f, 659.25f,
        783.99f, 659.25f, 587.33f, 523.25f, 440.00f, 587.33f, 659.25f, 783.99f, 880.00f, 1046.5f, 880.00f,
        783.99f, 659.25f, 587.33f, 659.25f, 587.33f, 523.25f, 440.00f, 523.25f, 587.33f, 523.25f};
    std::vector<SynthTone> tones;
    for (std::size_t i = 0; i < melody.size(); ++i) {
        SynthTone note;
        note.wave = Waveform::Triangle;
        note.startFrequency = note.endFrequency = melody[i];
        note.duration = 0.24f;
        // Notes 0, 4, 8 and so on are louder, which gives the pulse of the loop.
        note.volume = i % 4 == 0 ? 0.2f : 0.14f;
        // The short ramps at both ends keep a tone from starting or stopping with a click.
        note.attack = 0.01f;
        note.release = 0.12f;
        tones.push_back(note);
    }
    return AudioClip::Synth("ob_music", tones);
}

constexpr float kTilePixels = 64;

// Distance from (x, y) to the segment from a to b.
float SegmentDistance(float x, float y, Vector2 a, Vector2 b) {
    const Vector2 ab = b - a;
    // Projects the point onto the line and clamps the result to the segment, so beyond an end the
    // distance is measured to that end. For a segment from (0, 0) to (1, 0) and the point (2, 0),
    // t goes from 2 to 1 and the distance is 1, not 0. The ends must differ, or the division is by
    // zero.
    const float t =
        math::Clamp(((x - a.x) * ab.x + (y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
    const float dx = x - (a.x + ab.x * t);
    const float dy = y - (a.y + ab.y * t);
    return std::sqrt(dx * dx + dy * dy);
}

bool InRoundedSquare(float x, float y, float radius) {
    const float qx = std::fabs(x - 0.5f) - (0.5f - radius);
    const float qy = std::fabs(y - 0.5f) - (0.5f - radius);
    const float ox = std::max(qx, 0.0f);
    const float oy = std::max(qy, 0.0f);
    return std::sqrt(ox * ox + oy * oy) <= radius;
}

bool InPadlock(float x, float y) {
    const bool body = x > 0.32f && x < 0.68f && y > 0.22f && y < 0.5f;
    const float dx = x - 0.5f;
    const float dy = y - 0.5f;
    const float r = std::sqrt(dx * dx + dy * dy);
    const bool shackle = y >= 0.5f && r > 0.1f && r < 0.16f;
    return body || shackle;
}

}  // namespace

std::shared_ptr<Sprite> TileSprite(Color fill, bool padlock) {
    return Sprite::Painted(Vector2(1, 1), kTilePixels, Vector2(0.5f, 0.5f),
                           [fill, padlock](float x, float y) {
                               // The outline is tested first, so the corners stay transparent
                               // whatever else is drawn.
                               if (!InRoundedSquare(x, y, 0.18f)) return Color(0, 0, 0, 0);
                               // The padlock is the fill at 45 percent brightness, so it suits any
                               // tile colour: a channel of 0.30 becomes 0.135.
                               if (padlock && InPadlock(x, y))
                                   return Color(fill.r * 0.45f, fill.g * 0.45f, fill.b * 0.45f, 1);
                               return fill;
                           });
}

std::shared_ptr<Sprite> CheckSprite() {
    return Sprite::Painted(Vector2(1, 1), kTilePixels, Vector2(0.5f, 0.5f), [](float x, float y) {
        // Taking the smaller distance joins the two strokes, which share the point (0.42, 0.28).
        // The limit of 0.08 on each side makes a stroke 0.16 wide, about 10 of the 64 pixels.
        const float d = std::min(SegmentDistance(x, y, Vector2(0.18f, 0.52f), Vector2(0.42f, 0.28f)),
                                 SegmentDistance(x, y, Vector2(0.42f, 0.28f), Vector2(0.84f, 0.76f)));
        return d < 0.08f ? Color(1, 1, 1, 1) : Color(0, 0, 0, 0);
    });
}

std::shared_ptr<AudioClip> Music() {
    static const std::shared_ptr<AudioClip> music = MakeMusic();
    return music;
}

std::shared_ptr<AudioClip> WinSound() {
    static const std::shared_ptr<AudioClip> win = AudioClip::Preset("success");
    return win;
}

SceneObject* MakeCamera() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = CourseArt::kBackground;
    return cameraObject;
}

// Sets the source up without starting it; playback is left to playWhenEnabled.
void PlayMusic(AudioSource* source) {
    source->clip = Music();
    source->loop = true;
    source->playWhenEnabled = true;
}

SceneObject* MakeSoundObject(const std::string& name) {
    SceneObject* sound = SceneObject::Create(name);
    sound->tag = "GameController";
    PlayMusic(sound->AddComponent<AudioSource>());
    return sound;
}

Button* MakeSoundButton(Transform* parent, Vector2 anchor, Vector2 position) {
    Button* button = UiFactory::MakeButton("buttonSound", parent, anchor, position, Vector2(72, 32), "SOUND",
                                           CourseArt::kPanel, CourseArt::kText, 12);
    // The toggle lives on the button's own object, so the two share one lifetime.
    auto* toggle = button->sceneObject()->AddComponent<ToggleSoundScript>();
    button->onClick.AddPersistentListener(Call(toggle, &ToggleSoundScript::ToggleSound));
    return button;
}

// The width is the cells plus the gaps between them, and the view adds 12 for a margin of 6 on
// each side. The content's height is fixed by `rows` and does not grow with the cells, so `rows`
// must cover the largest number of cells; later ones would lie past the end of the scroll range.
RectTransform* MakeScrollGrid(const std::string& name, Transform* parent, Vector2 position, float height,
                              Vector2 cell, float spacing, int columns, int rows) {
    const float width = static_cast<float>(columns) * cell.x + static_cast<float>(columns - 1) * spacing;
    RectTransform* view = UiFactory::MakeRect(name + "Scroll", parent, Vector2(0.5f, 0.5f), position,
                                              Vector2(width + 12, height));
    view->sceneObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.18f);
    auto* scroll = view->sceneObject()->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    scroll->movementType = ScrollRect::MovementType::Clamped;
    RectTransform* viewport = UiFactory::MakeFill("Viewport", view);
    viewport->sceneObject()->AddComponent<ClipRect>();
    // The first row at the top.
    RectTransform* content =
        UiFactory::MakeRect(name, viewport, Vector2(0.5f, 1), Vector2(0, -6),
                            Vector2(width, static_cast<float>(rows) * (cell.y + spacing)));
    // The layout places the cells, so whatever is parented to the content needs no position of its
    // own.
    auto* grid = content->sceneObject()->AddComponent<GridLayout>();
    grid->cellSize = cell;
    grid->spacing = Vector2(spacing, spacing);
    grid->constraint = GridLayout::Constraint::FixedColumnCount;
    grid->constraintCount = columns;
    scroll->viewport = viewport;
    scroll->content = content;
    return content;
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
            const std::string& text, int fontSize, Color color, bool bold) {
    Text* label = UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize, color);
    if (bold) label->fontStyle = FontStyle::Bold;
    // Labels often lie on buttons and must let the tap through.
    label->raycastTarget = false;
    return label;
}

}  // namespace Lumora::Modules::Orbshift::MenuKit

/*
 * Builds the game's pictures, hero animations and sounds in code. Sprites are painted into a
 * Pixels buffer and converted, while the sky is written straight into a texture. Random choices
 * come from Hash with fixed seeds, so the pictures come out the same on each run. The animations
 * find the hero's parts by name, so the hero needs a "Rig" child holding "LegL" and "LegR" to move
 * fully.
 */
#include "games/arcade/polewalker/PolewalkerArt.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"

using namespace engine;

namespace Polewalker::Art {

namespace {

// Pixels of a generated picture, rows from the bottom.
class Pixels {
  public:
    Pixels(int width, int height)
        : width_(width), height_(height), data_(width * height, Color32(0, 0, 0, 0)) {}

    // Draws color over the stored pixel, weighting channels by alpha. White at alpha 0.5 stays
    // white on an empty pixel and gives mid grey on opaque black. Points outside the picture are
    // skipped, so shapes may overhang its edges.
    void Blend(int x, int y, const Color& color) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
        Color32& target = data_[static_cast<std::size_t>(y * width_ + x)];
        const Color below = target;
        const float a = color.a + below.a * (1.0f - color.a);
        // Both layers are fully transparent here, and mix would divide by zero.
        if (a <= 0.0f) return;
        const auto mix = [&](float top, float under) {
            return (top * color.a + under * below.a * (1.0f - color.a)) / a;
        };
        target = Color(mix(color.r, below.r), mix(color.g, below.g), mix(color.b, below.b), a);
    }
    // The end coordinates are exclusive: x from 146 to 154 paints 8 columns.
    void FillRect(int x0, int y0, int x1, int y1, const Color& color) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) Blend(x, y, color);
    }
    // A disc whose alpha falls off toward its rim by `softness` (0 hard, 1 fully soft).
    void Disc(float cx, float cy, float radius, const Color& color, float softness = 0.0f) {
        for (int y = static_cast<int>(cy - radius) - 1; y <= static_cast<int>(cy + radius) + 1; ++y) {
            for (int x = static_cast<int>(cx - radius) - 1; x <= static_cast<int>(cx + radius) + 1; ++x) {
                const float d =
                    std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy);
                if (d > radius) continue;
                // Softness is the share of the radius over which alpha fades. With radius 60 and
                // softness 1, a pixel at d = 30 gets edge 0.5, so an alpha of 0.35 becomes 0.175.
                const float edge =
                    softness > 0.0f ? math::Clamp01((radius - d) / (radius * softness)) : 1.0f;
                Blend(x, y, Color(color.r, color.g, color.b, color.a * edge));
            }
        }
    }
    const std::vector<Color32>& data() const { return data_; }
    int width() const { return width_; }
    int height() const { return height_; }

  private:
    int width_;
    int height_;
    std::vector<Color32> data_;
};

// A fixed pseudo-random value in [0, 1) for an index; the pictures must not draw from the game's
// random source, whose stream the pillars use.
float Hash(std::uint32_t n) {
    n = (n ^ 61u) ^ (n >> 16);
    n *= 9u;
    n ^= n >> 4;
    n *= 0x27d4eb2du;
    n ^= n >> 15;
    // A float holds 24 bits exactly, so the result cannot round up to 1.
    return static_cast<float>(n & 0xFFFFFFu) / 16777216.0f;
}

void AddBuildings(Pixels& pixels) {
    const Color wall(0.16f, 0.15f, 0.27f);
    const Color window(1.0f, 0.82f, 0.5f, 0.85f);
    int x = 0;
    // Places buildings 70 to 159 pixels wide from left to right, with separate seeds for width and
    // height. The last one is cut at the picture's edge, which ends the loop.
    for (std::uint32_t i = 0; x < pixels.width(); ++i) {
        const int width = 70 + static_cast<int>(Hash(i * 3 + 1) * 90.0f);
        const int height = 200 + static_cast<int>(Hash(i * 3 + 2) * 260.0f);
        const int right = std::min(x + width, pixels.width());
        pixels.FillRect(x, 0, right - 6, height, wall);
        for (int wy = 24; wy + 14 < height - 10; wy += 30) {
            for (int wx = x + 12; wx + 12 < right - 12; wx += 24) {
                // Values under 0.55 leave the window dark, so a little under half of them are lit.
                if (Hash(static_cast<std::uint32_t>(wx * 131 + wy * 7)) < 0.55f) continue;
                pixels.FillRect(wx, wy, wx + 10, wy + 14, window);
            }
        }
        x = right;
    }
}

// The hero's parts, posed from a bob, a leg swing and a lean.
void PoseHero(SceneObject* hero, float bob, float swing, float lean) {
    Transform* rig = hero->transform()->Find("Rig");
    if (rig == nullptr) return;
    rig->SetLocalPosition(Vector3(0.0f, bob, 0.0f));
    rig->SetLocalEulerAngles(Vector3(0.0f, 0.0f, lean));
    // Opposite signs move the legs against each other: swing 0.05 puts them at x -0.02 and 0.02,
    // swing -0.05 at -0.12 and 0.12.
    if (Transform* left = rig->Find("LegL")) left->SetLocalPosition(Vector3(-0.07f + swing, -0.24f, 0.0f));
    if (Transform* right = rig->Find("LegR")) right->SetLocalPosition(Vector3(0.07f - swing, -0.24f, 0.0f));
}

std::shared_ptr<AudioClip> Tone(const char* name, Waveform wave, float from, float to, float seconds,
                                float volume) {
    SynthTone tone;
    tone.wave = wave;
    tone.startFrequency = from;
    tone.endFrequency = to;
    tone.duration = seconds;
    tone.volume = volume;
    return AudioClip::Synth(name, tone);
}

std::shared_ptr<AudioClip> Chime(const char* name, std::vector<float> notes, float each, float volume) {
    std::vector<SynthTone> tones;
    for (const float note : notes) {
        SynthTone tone;
        tone.wave = Waveform::Triangle;
        tone.startFrequency = note;
        tone.endFrequency = note;
        tone.duration = each;
        tone.volume = volume;
        tones.push_back(tone);
    }
    return AudioClip::Synth(name, tones);
}

KVXSound Entry(const char* key, std::shared_ptr<AudioClip> clip, float volume) {
    KVXSound sound;
    sound.name = key;
    sound.clip = std::move(clip);
    sound.volume = volume;
    return sound;
}

}  // namespace

std::shared_ptr<Texture2D> SkyTexture() {
    constexpr int kWidth = 256;
    // The quad it covers is 7.2 x 12.4 units; the same aspect keeps the stars round.
    constexpr int kHeight = 440;
    auto texture = std::make_shared<Texture2D>(kWidth, kHeight);
    texture->name = "PolewalkerSky";
    texture->wrapMode = TextureWrapMode::Repeat;
    const Color low(0.55f, 0.32f, 0.42f);
    const Color mid(0.2f, 0.18f, 0.38f);
    const Color high(0.06f, 0.07f, 0.18f);
    for (int y = 0; y < kHeight; ++y) {
        const float t = static_cast<float>(y) / (kHeight - 1);
        // Two ramps meet at t = 0.4: t = 0.2 is halfway from low to mid, and t = 0.7 halfway from
        // mid to high.
        const Color row =
            t < 0.4f ? Color::Lerp(low, mid, t / 0.4f) : Color::Lerp(mid, high, (t - 0.4f) / 0.6f);
        for (int x = 0; x < kWidth; ++x) texture->SetPixel(x, y, row);
    }
    for (std::uint32_t i = 0; i < 90; ++i) {
        const int x = static_cast<int>(Hash(i * 2 + 11) * kWidth);
        // Row 190 is t of about 0.43, so stars appear only in the upper ramp; Hash staying below 1
        // keeps y under kHeight.
        const int y = 190 + static_cast<int>(Hash(i * 2 + 12) * (kHeight - 190));
        const float glow = 0.5f + 0.5f * Hash(i + 97);
        texture->SetPixel(x, y, Color(glow, glow, 1.0f));
    }
    return texture;
}

std::shared_ptr<Sprite> SkylineSprite() {
    Pixels pixels(1200, 500);
    AddBuildings(pixels);
    auto sprite =
        Sprite::FromPixels(pixels.width(), pixels.height(), pixels.data(), 100.0f, Vector2(0.5f, 0.0f));
    sprite->name = "Skyline";
    return sprite;
}

std::shared_ptr<Sprite> LampSprite() {
    Pixels pixels(300, 520);
    const Color pole(0.24f, 0.22f, 0.34f);
    pixels.FillRect(146, 0, 154, 470, pole);
    pixels.FillRect(150, 462, 186, 470, pole);
    // Painting order matters: the glow covers the pole, the box covers the glow, and the small
    // bright disc goes on top.
    pixels.Disc(182.0f, 448.0f, 60.0f, Color(1.0f, 0.8f, 0.45f, 0.35f), 1.0f);
    pixels.FillRect(172, 446, 194, 464, Color(0.3f, 0.28f, 0.4f));
    pixels.Disc(183.0f, 444.0f, 8.0f, Color(1.0f, 0.9f, 0.6f));
    auto sprite = Sprite::FromPixels(pixels.width(), pixels.height(), pixels.data(), 100.0f);
    sprite->name = "Lamp";
    return sprite;
}

std::shared_ptr<SkeletonDesc> HeroSkeleton() {
    auto data = SkeletonDesc::Create();
    data->AddAnimation("idle", 1.2f, nullptr, [](SceneObject* hero, float t) {
        // One full sine turn in 1.2 seconds ends where it began, so the loop shows no jump.
        PoseHero(hero, 0.015f * std::sin(t / 1.2f * 2.0f * math::PI), 0.0f, 0.0f);
    });
    data->AddAnimation("run", 0.32f, nullptr, [](SceneObject* hero, float t) {
        const float phase = t / 0.32f * 2.0f * math::PI;
        // The absolute sine lifts the body twice per cycle, at each extreme of the leg swing.
        PoseHero(hero, 0.02f * std::fabs(std::sin(phase)), 0.05f * std::sin(phase), -6.0f);
    });
    data->AddAnimation("die", 0.5f, nullptr, [](SceneObject* hero, float t) {
        // The lean reaches 160 degrees at 0.5 seconds, and the clamp holds it there.
        PoseHero(hero, 0.0f, 0.04f, 160.0f * math::Clamp01(t / 0.5f));
    });
    return data;
}

std::vector<KVXSound> Sounds() {
    // The volume inside Tone or Chime goes into the generated clip; the last number is stored
    // separately on the sound entry.
    return {
        Entry("Button", Tone("Button", Waveform::Square, 720.0f, 560.0f, 0.06f, 0.3f), 0.6f),
        Entry("Stick_Grow_Loop", Tone("Stick_Grow_Loop", Waveform::Triangle, 180.0f, 760.0f, 1.75f, 0.35f),
              0.5f),
        Entry("ScoreStick", Chime("ScoreStick", {660.0f, 990.0f}, 0.09f, 0.45f), 0.8f),
        Entry("Diamond", Chime("Diamond", {1320.0f, 1760.0f, 2093.0f}, 0.06f, 0.35f), 0.8f),
        Entry("GameOverStick", Tone("GameOverStick", Waveform::Square, 420.0f, 90.0f, 0.6f, 0.35f), 0.8f),
    };
}

}  // namespace Polewalker::Art

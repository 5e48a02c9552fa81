/*
 * Wraps UiFactory so that the train game's screens share one palette and one layout scale. Canvas
 * makes the root that the other pieces are placed under, in units of a 640x360 layout. Button,
 * Label and Slider then build parts under any parent, with colours from the constants below.
 */
#include "games/train/RumbletonUi.h"

#include "engine/ui/Button.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"

namespace Rumbleton {

using namespace engine;

const Color RumbletonUi::kAccent(0.85f, 0.42f, 0.16f, 1.0f);
const Color RumbletonUi::kPanel(0.06f, 0.07f, 0.11f, 0.86f);
const Color RumbletonUi::kText(0.95f, 0.93f, 0.88f, 1.0f);

Canvas* RumbletonUi::Canvas(const std::string& name, int sortingOrder) {
    // Inside this struct the plain name Canvas means this function, so the type needs its engine::
    // prefix; Slider has the same clash.
    engine::Canvas* canvas = UiFactory::MakeCanvas(name, sortingOrder);
    if (auto* scale = canvas->GetComponent<CanvasScale>()) {
        scale->referenceResolution = Vector2(640.0f, 360.0f);
        // 1 scales by height alone: a 2400x1080 screen gets a factor of 3 and a layout 800 wide,
        // so wider screens gain room at the sides.
        scale->matchWidthOrHeight = 1.0f;
    }
    return canvas;
}

Button* RumbletonUi::Button(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size, const std::string& label, Color color, int fontSize) {
    return UiFactory::MakeButton(name, parent, anchor, position, size, label, color, kText, fontSize);
}

Text* RumbletonUi::Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                         Vector2 size, const std::string& text, int fontSize) {
    Text* label = UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize, kText);
    // Text would otherwise catch clicks meant for whatever lies behind it.
    label->raycastTarget = false;
    return label;
}

Slider* RumbletonUi::Slider(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size, Color fill) {
    // Only the track takes the pointer; fill and handle are made transparent to it, so a press on
    // them still reaches the slider.
    Image* track = UiFactory::MakeImage(name, parent, anchor, position, size, Color(0, 0, 0, 0.55f),
                                        Image::Shape::RoundedRectangle);
    auto* slider = track->sceneObject()->AddComponent<engine::Slider>();
    RectTransform* area = UiFactory::MakeFill("Fill Area", track->transform(), 2);
    Image* bar = UiFactory::MakeImage("Fill", area, Vector2(0, 0), Vector2::zero, Vector2::zero, fill);
    bar->raycastTarget = false;
    slider->SetFillRect(static_cast<RectTransform*>(bar->transform()));
    RectTransform* slide = UiFactory::MakeFill("Handle Slide Area", track->transform(), 0);
    // The handle is 4 larger than the track is high: a 16-high track gets a 20-wide circle, 2 over
    // each edge.
    Image* handle = UiFactory::MakeImage("Handle", slide, Vector2(0, 0.5f), Vector2::zero,
                                         Vector2(size.y + 4, size.y + 4), kText, Image::Shape::Circle);
    handle->raycastTarget = false;
    slider->SetHandleRect(static_cast<RectTransform*>(handle->transform()));
    return slider;
}

}  // namespace Rumbleton

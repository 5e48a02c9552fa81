/*
 * Builds ready-made UI objects from code, each helper resting on a simpler one: a button is an
 * image plus a text, and both start from MakeRect. New objects all go on the same layer and are
 * returned as the component the caller will most likely adjust next.
 */
#include "engine/ui/UiFactory.h"

namespace engine {
namespace {

// The unchecked cast holds only for objects created with a RectTransform, as the helpers here do.
RectTransform* RectOf(SceneObject* go) { return static_cast<RectTransform*>(go->transform()); }

}  // namespace

Canvas* UiFactory::MakeCanvas(const std::string& name, int sortingOrder) {
    // One event system serves all canvases, so it is created only when none is current.
    if (!EventSystem::current()) SceneObject::Create("EventSystem")->AddComponent<EventSystem>();
    SceneObject* go = SceneObject::CreateWith<RectTransform>(name);
    go->layer = 5;
    auto* canvas = go->AddComponent<Canvas>();
    canvas->sortingOrder = sortingOrder;
    go->AddComponent<CanvasScale>();
    go->AddComponent<UiRaycaster>();
    // Called once the sorting order is set and the scale component is attached.
    canvas->UpdateScreenLayout();
    return canvas;
}

// One anchor value sets both anchors and the pivot, so the position is measured from a point on
// the parent to the same point on the new rectangle. Anchor (1, 1) with position (-10, -10) puts
// its top right corner 10 units in from the parent's. Because the anchors coincide, the size delta
// is the actual size.
RectTransform* UiFactory::MakeRect(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                                   Vector2 size) {
    SceneObject* go = SceneObject::CreateWith<RectTransform>(name, parent);
    go->layer = 5;
    RectTransform* rt = RectOf(go);
    rt->SetAnchorMin(anchor);
    rt->SetAnchorMax(anchor);
    rt->SetPivot(anchor);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    return rt;
}

// Stretches with the parent and keeps the inset on all four sides: an inset of 8 in a 200 by 100
// parent leaves 184 by 84. A negative inset would reach past the parent's edges.
RectTransform* UiFactory::MakeFill(const std::string& name, Transform* parent, float inset) {
    SceneObject* go = SceneObject::CreateWith<RectTransform>(name, parent);
    go->layer = 5;
    RectTransform* rt = RectOf(go);
    rt->SetAnchorMin(Vector2::zero);
    rt->SetAnchorMax(Vector2::one);
    rt->SetPivot(Vector2(0.5f, 0.5f));
    rt->SetOffsetMin(Vector2(inset, inset));
    rt->SetOffsetMax(Vector2(-inset, -inset));
    return rt;
}

Image* UiFactory::MakeImage(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                            Vector2 size, Color color, Image::Shape shape) {
    auto* image = MakeRect(name, parent, anchor, position, size)->sceneObject()->AddComponent<Image>();
    image->color = color;
    image->shape = shape;
    return image;
}

Text* UiFactory::MakeText(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                          Vector2 size, const std::string& text, int fontSize, Color color, TextAnchor alignment) {
    auto* label = MakeRect(name, parent, anchor, position, size)->sceneObject()->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = alignment;
    // A label is not a pointer target, so presses on a button's caption reach the button's
    // background.
    label->raycastTarget = false;
    return label;
}

Button* UiFactory::MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                              Vector2 size, const std::string& label, Color color, Color labelColor, int fontSize) {
    Image* background = MakeImage(name, parent, anchor, position, size, color, Image::Shape::RoundedRectangle);
    // The radius is 30% of the height, capped at 14: a height of 40 gives 12, while 60 would give
    // 18 and gets 14.
    background->cornerRadius = std::min(size.y * 0.3f, 14.0f);
    auto* button = background->sceneObject()->AddComponent<Button>();
    // Names the background as the graphic to tint, so the caption keeps its own colour.
    button->targetGraphic = background;
    // An empty label creates no text child, which suits a button that will carry something else,
    // such as an icon.
    if (!label.empty()) {
        Text* text = MakeText("Text", background->transform(), Vector2(0.5f, 0.5f), Vector2::zero, size, label,
                              fontSize, labelColor);
        text->fontStyle = FontStyle::Bold;
    }
    return button;
}

}  // namespace engine

/*
 * Keeps a list of options and a selected index, mirrors the selection into the caption, and builds
 * the pop-up list anew each time it opens. Show places two objects under the root canvas, a
 * full-size blocker and the list, and Hide destroys both. A click on an item goes through Choose,
 * a click elsewhere lands on the blocker and just closes the list. The items are a snapshot:
 * options changed while the list is open appear in it the next time it is shown.
 */
#include "engine/ui/Dropdown.h"

#include <array>

#include "engine/core/SceneObject.h"
#include "engine/core/Scalar.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

RectTransform* MakeRect(const std::string& name, Transform* parent) {
    return dynamic_cast<RectTransform*>(SceneObject::CreateWith<RectTransform>(name, parent)->transform());
}

// Anchors on opposite corners with a zero size delta make the rectangle fill its parent and follow
// its size.
void Stretch(RectTransform& rt) {
    rt.SetAnchorMin(Vector2::zero);
    rt.SetAnchorMax(Vector2::one);
    rt.SetSizeDelta(Vector2::zero);
    rt.SetAnchoredPosition(Vector2::zero);
}

}  // namespace

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

// The index returns to 0 without raising onValueChanged, and the refresh then blanks the caption
// and its image.
void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    const bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
    if (Text* caption = captionText.get())
        caption->text = valid ? options[static_cast<std::size_t>(value_)].text : "";
    if (Image* image = captionImage.get())
        image->sprite = valid ? options[static_cast<std::size_t>(value_)].image : nullptr;
}

void Dropdown::Set(int value, bool notify) {
    // The empty check also keeps the upper bound of the clamp from becoming -1. With three
    // options, a value of 7 is stored as 2.
    if (value == value_ || options.empty()) return;
    value_ = math::Clamp(value, 0, static_cast<int>(options.size()) - 1);
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::Choose(int index) {
    // Closing comes first, so the value changes with the list already out of the way.
    Hide();
    SetValue(index);
}

void Dropdown::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    Show();
}

void Dropdown::Show() {
    if (IsExpanded() || !IsActive() || !IsInteractable()) return;
    Canvas* canvas = sceneObject()->GetComponentInParent<Canvas>();
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!canvas || !self) return;
    Canvas* root = canvas->rootCanvas();
    RectTransform* rootRect = root->rectTransform();
    if (!rootRect) return;

    // Created before the list, so that the list is the later sibling and lies on top of it.
    RectTransform* blocker = MakeRect("Blocker", rootRect);
    Stretch(*blocker);
    // The clear image shows nothing but gives pointers a surface to hit.
    blocker->sceneObject()->AddComponent<Image>()->color = Color::clear;
    // The listener holds a Ref instead of a bare pointer, so a click that arrives after the
    // dropdown is gone does nothing.
    blocker->sceneObject()->AddComponent<Button>()->onClick.AddListener([self = Ref<Dropdown>(this)] {
        if (self) self->Hide();
    });
    blocker_ = blocker->sceneObject();

    // The list hangs under the dropdown, or above it when there is no room below.
    std::array<Vector3, 4> corners;
    self->GetWorldCorners(corners);
    // The corners are taken into the root's local space, so the dropdown may sit at any depth or
    // scale below the root.
    const Vector3 lowerLeft = rootRect->InverseTransformPoint(corners[0]);
    const Vector3 upperLeft = rootRect->InverseTransformPoint(corners[1]);
    const Rect canvasRect = rootRect->rect();
    const float width = self->rect().width;
    const float height = itemHeight * static_cast<float>(options.size());
    RectTransform* list = MakeRect("Dropdown List", rootRect);
    // Anchoring at the centre lets root-local coordinates serve directly as anchored positions,
    // given the centred pivot that UpdateScreenLayout sets on a screen-space root.
    list->SetAnchorMin(Vector2(0.5f, 0.5f));
    list->SetAnchorMax(Vector2(0.5f, 0.5f));
    list->SetSizeDelta(Vector2(width, height));
    // Below is also the choice when neither side has room. On a canvas from -320 to 320, a
    // dropdown between -200 and -160 with a list 150 high would reach -350 below, but ends at -10
    // above, so it opens upwards.
    const bool below = lowerLeft.y - height >= canvasRect.yMin() || upperLeft.y + height > canvasRect.yMax();
    list->SetPivot(below ? Vector2(0.0f, 1.0f) : Vector2(0.0f, 0.0f));
    list->SetAnchoredPosition(Vector2(lowerLeft.x, below ? lowerLeft.y : upperLeft.y));
    list->sceneObject()->AddComponent<Image>()->color = listColor;
    list_ = list->sceneObject();

    for (std::size_t i = 0; i < options.size(); ++i) {
        RectTransform* item = MakeRect("Item " + std::to_string(i) + ": " + options[i].text, list);
        // Items stack from the top without gaps: at an item height of 30 the third starts 60 down,
        // and together they fill the list's height exactly.
        item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, itemHeight * static_cast<float>(i),
                                            itemHeight);
        item->SetInsetAndSizeFromParentEdge(RectTransform::Edge::Left, 0.0f, width);
        auto* background = item->sceneObject()->AddComponent<Image>();
        background->color = static_cast<int>(i) == value_ ? selectedItemColor : listColor;
        const int index = static_cast<int>(i);
        item->sceneObject()->AddComponent<Button>()->onClick.AddListener([self = Ref<Dropdown>(this), index] {
            if (self) self->Choose(index);
        });
        RectTransform* label = MakeRect("Item Label", item);
        Stretch(*label);
        label->SetOffsetMin(Vector2(10.0f, 0.0f));
        auto* text = label->sceneObject()->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = itemFontSize;
        text->color = itemTextColor;
        text->alignment = TextAnchor::MiddleLeft;
        // Keeps the label from taking the pointer, so the click reaches the item's background and
        // button.
        text->raycastTarget = false;
    }
}

void Dropdown::Hide() {
    // The list is gone for input at once, though destroyed at the end of the frame.
    for (SceneObject* go : {list_.get(), blocker_.get()}) {
        // Skipping empty references lets Hide be called with no list open, as OnDisabled may do.
        if (!go || go->IsDestroyRequested()) continue;
        go->SetActive(false);
        Destroy(go);
    }
    list_.reset();
    blocker_.reset();
}

void Dropdown::OnStart() {
    RefreshShownValue();
}

void Dropdown::OnDisabled() {
    // The list hangs under the root canvas, not under the dropdown, so disabling the dropdown
    // would otherwise leave it on the screen.
    Hide();
    Interactable::OnDisabled();
}

}  // namespace engine

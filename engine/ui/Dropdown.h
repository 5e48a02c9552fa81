#pragma once
// Dropdown: shows the chosen option in its caption; a click opens a list of every option over the
// canvas (and a blocker behind it that closes the list when clicked), and choosing one sets the
// value and tells onValueChanged.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Interactable.h"
#include "engine/ui/Text.h"
#include "engine/ui/Signal.h"

namespace engine {

class Sprite;

class Dropdown : public Interactable, public PointerClickHandler {
  public:
    struct OptionData {
        OptionData() = default;
        OptionData(std::string text_) : text(std::move(text_)) {}
        std::string text;
        std::shared_ptr<const Sprite> image;
    };
    using DropdownEvent = Signal<int>;

    Ref<Text> captionText;
    Ref<Image> captionImage;
    std::vector<OptionData> options;
    DropdownEvent onValueChanged;
    // The look of the opened list, in canvas units.
    float itemHeight = 36.0f;
    int itemFontSize = 16;
    Color listColor = Color::white;
    Color selectedItemColor{0.85f, 0.85f, 0.85f, 1.0f};
    Color itemTextColor{50.0f / 255.0f, 50.0f / 255.0f, 50.0f / 255.0f, 1.0f};

    int value() const { return value_; }
    void SetValue(int value) { Set(value, true); }
    void SetValueWithoutNotify(int value) { Set(value, false); }
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& more);
    void ClearOptions();
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return static_cast<bool>(list_); }

    void OnPointerClick(PointerEventData& eventData) override;

    void OnStart() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "Dropdown"; }

  private:
    void Set(int value, bool notify);
    void Choose(int index);

    int value_ = 0;
    Ref<SceneObject> list_;
    Ref<SceneObject> blocker_;
};

}  // namespace engine

#pragma once
// The window-size menu: its dropdown lists every size the display offers ("1280x720") with the size
// in use chosen, and choosing one sets the window to it.
#include "engine/core/Component.h"

namespace engine {
class Dropdown;
class Slider;
}  // namespace engine

namespace MossgateFPS {

class ResolutionChanger : public engine::Component {
  public:
    bool fullscreen = true;
    engine::Slider* qualitySlider = nullptr;
    engine::Dropdown* dropdown = nullptr;

    void OnStart() override;
    // Sets the size of the chosen option.
    void ChangeResolution();
    // Sets the size of option `index`; an index outside the options or a text that is no size is
    // logged and changes nothing.
    void ChangeResolution(int index);
    std::string TypeName() const override { return "ResolutionChanger"; }
};

}  // namespace MossgateFPS

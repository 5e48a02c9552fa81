#pragma once
// A painter for tests of the service overlays: draws nothing and remembers the texts.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Painter.h"

namespace services_test {

using namespace engine;

// Draws nothing; remembers the texts.
class TextPainter : public Painter {
  public:
    std::vector<std::string> texts;
    void FillRect(const Rect&, const Color&) override {}
    void FillRoundedRect(const Rect&, float, const Color&) override {}
    void StrokeRect(const Rect&, float, const Color&) override {}
    void FillCircle(Vector2, float, const Color&) override {}
    void FillPolygon(const Vector2*, int, const Color&) override {}
    void Line(Vector2, Vector2, float, const Color&) override {}
    void DrawSprite(const Sprite&, const Rect&, const Color&, const FillSpec*) override {}
    void DrawText(std::string_view text, const Rect&, const TextStyle&) override { texts.emplace_back(text); }
    Vector2 MeasureText(std::string_view, const TextStyle&, float) override { return {}; }
    void PushClip(const Rect&) override {}
    void PopClip() override {}
};

}  // namespace services_test

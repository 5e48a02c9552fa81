#pragma once
// A floor button: pressed when a character or a box (tag "Dynamic") enters it, released when the
// last of them has left, unless it holds for good once pressed.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Signal.h"

namespace Tandemtrek {

class ButtonIngameController : public engine::Component {
  public:
    std::shared_ptr<engine::Sprite> idleSprite;
    std::shared_ptr<engine::Sprite> pressedSpite;
    bool isHold = false;
    engine::Ref<engine::SpriteRenderer> thisRenderer;
    engine::Ref<engine::BoxCollider2D> thisCollider;
    bool IsPressed = false;
    // Run at every press and release.
    engine::Signal<> OnStateChange;

    virtual void PressButton(engine::Collider2D* other);
    virtual void ReleaseButton(engine::Collider2D* other);

    void OnCreate() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;
    void OnOverlapEnd2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "ButtonIngameController"; }

  protected:
    // The colliders tagged "Dynamic" that overlap the button now, `leaving` left out.
    std::vector<engine::Collider2D*> DynamicOverlaps(const engine::Collider2D* leaving = nullptr) const;
};

}  // namespace Tandemtrek

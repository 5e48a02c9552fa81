#pragma once
// The scene's view maker: looks a view class up in the address table, loads the template at that
// path and takes an instance from the object pool. One per scene that shows views; the last one
// created serves.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "framework/KVXViewInfoSystem.h"

namespace KVXUIManagerV2 {

class KVXView;

class KVXInitView : public engine::Component {
  public:
    // The last view maker created, or null.
    static KVXInitView* _instance();

    // The address table; set by the scene builder.
    std::shared_ptr<KVXViewInfoSystem> ViewInfoSystem;

    // An inactive instance of the view class's template under `parent`, or null with an error line
    // (name not in the table, no template at its address, no pool, no view on the template).
    KVXView* Init(std::string_view nameView, engine::Transform* parent);
    KVXView* Init(const std::type_info& type, engine::Transform* parent);
    // A view of the same class as `view`.
    KVXView* Init(const KVXView* view, engine::Transform* parent);
    template <class T>
    KVXView* Init(engine::Transform* parent) {
        return Init(engine::FullTypeName<T>(), parent);
    }

    // Init on the serving view maker; null with an error line when the scene has none.
    static KVXView* MakeView(std::string_view nameView, engine::Transform* parent);

    void OnCreate() override;
    std::string TypeName() const override { return "KVXInitView"; }
};

}  // namespace KVXUIManagerV2

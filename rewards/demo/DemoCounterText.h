#pragma once
// A label that follows one of the game data's observable values ("Diamonds: 10"); it binds on its
// first frame and unbinds when destroyed.
#include <string>

#include "app/KVXMono.h"
#include "engine/ui/Ui.h"

class DemoCounterText : public KVXMono {
  public:
    enum class Value { Diamonds, Hearts, Lucky };

    Value value = Value::Diamonds;
    std::string prefix;
    engine::Ref<engine::Text> label;

    void OnStart() override;
    std::string TypeName() const override { return "DemoCounterText"; }

  private:
    void Show(long long count);
};

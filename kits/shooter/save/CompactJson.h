#pragma once
// Writes one compact JSON text (no spaces) key by key, in the order the caller gives: ints as
// integers, bools as true/false, floats in the shortest form that reads back to the same float,
// vectors as {"x","y","z"}, rotations as {"x","y","z","w"}, 2D vectors as {"x","y"}.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace MGInventory {

class CompactJson {
  public:
    CompactJson& BeginObject();
    CompactJson& EndObject();
    CompactJson& BeginArray();
    CompactJson& EndArray();
    // The next member's name; values after it belong to it.
    CompactJson& Key(std::string_view name);

    CompactJson& Value(int value);
    CompactJson& Value(bool value);
    // A float that is not finite is written as 0: JSON has no form for it. So is negative zero.
    CompactJson& Value(float value);
    CompactJson& Value(std::string_view value);
    CompactJson& Value(const char* value) { return Value(std::string_view(value)); }
    CompactJson& Value(const std::string& value) { return Value(std::string_view(value)); }
    CompactJson& Value(engine::Vector2 value);
    CompactJson& Value(engine::Vector3 value);
    CompactJson& Value(engine::Quaternion value);

    // A member holding one value, or an array of them.
    template <class T>
    CompactJson& Field(std::string_view name, const T& value) {
        return Key(name).Value(value);
    }
    template <class T>
    CompactJson& Field(std::string_view name, const std::vector<T>& values) {
        Key(name).BeginArray();
        for (const T& value : values) Value(value);
        return EndArray();
    }
    CompactJson& Field(std::string_view name, const std::vector<bool>& values);

    const std::string& text() const { return text_; }

  private:
    void Separate();
    std::string text_;
    // Whether the open object or array already holds a value; one entry per open level.
    std::vector<bool> filled_;
    bool afterKey_ = false;
};

}  // namespace MGInventory

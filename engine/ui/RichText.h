#pragma once
// RichText: reads the markup of rich UI text (<b>, <i>, <color=#hex> or <color=name>, <size=n>).
// The markup is taken out of the shown text; a tag that spans the whole visible text styles it,
// since a label is painted in one style.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace engine {

struct RichText {
    std::string plain;
    bool bold = false;
    bool italic = false;
    std::optional<Color> color;
    std::optional<int> size;

    static RichText Parse(std::string_view text);
};

}  // namespace engine

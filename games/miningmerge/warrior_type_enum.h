#pragma once
// The level of a warrior unit on a board slot; none for an empty slot. Warriors reach level 9.
namespace Digfuse {

enum class warrior_type_enum {
    none = 0,
    level_1,
    level_2,
    level_3,
    level_4,
    level_5,
    level_6,
    level_7,
    level_8,
    level_9,
    level_10
};

}  // namespace Digfuse

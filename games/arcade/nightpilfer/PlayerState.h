#pragma once
// How many jumps the thief has used since it last stood on something.
namespace Nightpilfer {

enum class PlayerState { OnGround = 0, JumpOnce = 1, JumpTwice = 2 };

}  // namespace Nightpilfer

#pragma once
// The hoop game's scene (build index 4).
namespace Hoopglide {

void BuildHoopglideScene();

}  // namespace Hoopglide

#pragma once
// The pipes game's scene (build index 3).
namespace Wingtap {

void BuildWingtapScene();

}  // namespace Wingtap

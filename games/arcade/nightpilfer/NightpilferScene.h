#pragma once
// The column game's scene (build index 2): night rooftops, the thief, the row of columns and the
// three panels.
namespace Nightpilfer {

void BuildNightpilferScene();

}  // namespace Nightpilfer

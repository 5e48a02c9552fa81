#pragma once
// The stick-bridge game's one scene (build index 5): every object, template, screen, sound list and
// tuned value.
namespace Polewalker {

void BuildPolewalkerScene();

}  // namespace Polewalker

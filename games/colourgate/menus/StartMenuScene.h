#pragma once
// Builder of the colour-gate start menu (entered from the hub).

namespace Lumora::Modules::Orbshift {

void BuildStartMenuScene();

}  // namespace Lumora::Modules::Orbshift

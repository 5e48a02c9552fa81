#pragma once
// "OB_SelectCharacter": the character shop, a grid of every ball design with its price or picture.

namespace Lumora::Modules::Orbshift {

void BuildSelectCharacterScene();

}  // namespace Lumora::Modules::Orbshift

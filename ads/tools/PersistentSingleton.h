#pragma once
// The older generation's persistent singleton: the same rules as Orvik's, except that an object it
// has to create keeps the engine's default object name.
#include "ads/PersistentSingleton.h"

namespace Tools {

template <class T>
using PersistentSingleton = Orvik::detail::PersistentSingletonOf<T, false>;

}  // namespace Tools

#pragma once
// The older generation's find-or-create singleton: the last copy to wake is the instance; nothing is
// destroyed and nothing is kept across scene loads. Its rules are the framework's own find-or-create
// singleton's, so it is that class.
#include "app/KVXSingletonMB.h"

namespace Tools {

template <class T>
using Singleton = KVXSingletonMB<T>;

}  // namespace Tools

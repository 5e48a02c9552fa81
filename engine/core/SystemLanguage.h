#pragma once
// The language the person set for the system, from the locale settings of the environment.
#include <string>

namespace engine {

// The lower-case language code of the first set one of LC_ALL, LC_MESSAGES and LANG ("vi" for
// "vi_VN.UTF-8", "zh" for "zh_TW"); "" when none is set or it is the plain "C" or "POSIX" locale.
std::string SystemLanguageCode();

}  // namespace engine

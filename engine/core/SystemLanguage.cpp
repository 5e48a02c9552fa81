/*
 * Takes the first non-empty locale variable and keeps its leading letters, in lower case.
 */
#include "engine/core/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string_view>

namespace engine {

std::string SystemLanguageCode() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale(value);
        // An explicit plain locale ends the search, so LC_ALL=C gives "" even when LANG is vi_VN.
        if (locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return "";
        std::string code;
        for (const char c : locale) {
            // The cast matters because isalpha is undefined for negative char values.
            if (!std::isalpha(static_cast<unsigned char>(c))) break;
            code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        return code;
    }
    return "";
}

}  // namespace engine

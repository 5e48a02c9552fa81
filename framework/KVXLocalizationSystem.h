#pragma once
// Translated texts by key, from the language file of the system's language: the text resource
// "language/" + the language name, JSON {"items":[{"key":"...","translated":"..."}, ...]}. The file
// is read once per app run, on the first lookup that finds it.
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

class KVXLocalizationSystem {
  public:
    struct KVXLanguageText {
        std::string key;
        std::string translated;
    };
    struct KVXLocalLanguage {
        std::vector<KVXLanguageText> items;
    };

    // "Japanese", "Korean", "Chinese", "Spanish", "Portuguese", "Vietnam", or "English" for any other.
    static std::string Language();
    // The name for a lower-case language code.
    static std::string LanguageFor(const std::string& languageCode);

    // Logs "_" + key; the translation of `key`, or `key` itself when there is none.
    static std::string GetText(const std::string& key);

    // The parsed language file, none until one was read.
    static const std::optional<KVXLocalLanguage>& localLanguage();
    static const std::unordered_map<std::string, std::string>& localLanguageHasktable();
};

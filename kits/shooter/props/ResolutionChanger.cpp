/*
 * Fills a dropdown with the display's sizes as text and, when an option is chosen, parses that
 * text back into numbers for the display. The option text is the only record of a size, so the
 * format written in OnStart and the parsing in ChangeResolution must change together.
 */
#include "kits/shooter/props/ResolutionChanger.h"

#include <charconv>
#include <string>

#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/ui/Dropdown.h"

namespace MossgateFPS {

namespace {

// The whole text must be one positive number: "720" passes, while an empty text, "720p", "0" and
// "-5" fail. `out` may be overwritten even on failure.
bool ParseSize(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, out);
    return error == std::errc() && ptr == end && out > 0;
}

}  // namespace

void ResolutionChanger::OnStart() {
    if (!dropdown) dropdown = GetComponent<engine::Dropdown>();
    if (!dropdown) return;
    dropdown->ClearOptions();
    std::vector<std::string> texts;
    const engine::Resolution current = engine::Display::currentResolution();
    int chosen = -1;
    for (const engine::Resolution& size : engine::Display::resolutions()) {
        // The count of texts so far is the index this size is about to get. If several entries
        // equal the current size, the last one wins.
        if (size == current) chosen = static_cast<int>(texts.size());
        texts.push_back(std::to_string(size.width) + "x" + std::to_string(size.height));
    }
    dropdown->AddOptions(texts);
    // The dropdown always shows one of its options; with none matching, the first shows and nothing
    // is applied until the player chooses.
    if (chosen >= 0) dropdown->SetValueWithoutNotify(chosen);
    dropdown->RefreshShownValue();
}

void ResolutionChanger::ChangeResolution() {
    if (dropdown) ChangeResolution(dropdown->value());
}

void ResolutionChanger::ChangeResolution(int index) {
    // Without a dropdown the count is 0, so every index is refused.
    const int count = dropdown ? static_cast<int>(dropdown->options.size()) : 0;
    if (index < 0 || index >= count) {
        engine::Log::Warning("Resolution option " + std::to_string(index) + " is not in the list of " +
                             std::to_string(count) + "; the window size is kept");
        return;
    }
    const std::string& text = dropdown->options[static_cast<std::size_t>(index)].text;
    engine::Log::Info(text);
    const std::size_t cut = text.find('x');
    int width = 0;
    int height = 0;
    // "1280x720" is cut at 4 into "1280" and "720". The missing 'x' is tested first because npos +
    // 1 wraps to 0 and the height would then be read from the whole text.
    if (cut == std::string::npos || !ParseSize(std::string_view(text).substr(0, cut), width) ||
        !ParseSize(std::string_view(text).substr(cut + 1), height)) {
        engine::Log::Warning("Resolution \"" + text + "\" is not a width x height; the window size is kept");
        return;
    }
    engine::Log::Info(std::to_string(width) + " : " + std::to_string(height));
    engine::Display::SetResolution(width, height, fullscreen);
}

}  // namespace MossgateFPS

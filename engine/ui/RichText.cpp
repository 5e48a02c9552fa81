/*
 * Scans the text once from left to right, copying visible characters and taking known tags out.
 * Open tags wait on a stack with the visible length at which they began, and those that began at 0
 * move to a second list when closed. Which tags span the whole text is known once the scan has
 * ended, so styles are applied last.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <vector>

namespace engine {
namespace {

struct OpenTag {
    std::string name;
    std::string value;
    // Visible characters before the tag (for a closed whole-text tag: before its end).
    std::size_t visibleAt;
};

// Names match by exact case. `material` and `quad` are listed so that their markup is removed,
// though Apply gives them no style.
bool IsKnownTag(std::string_view name) {
    return name == "b" || name == "i" || name == "color" || name == "size" || name == "material" ||
           name == "quad";
}

std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        const char* name;
        Color color;
    };
    static const Named kNames[] = {
        {"white", Color::white}, {"black", Color::black},        {"red", Color::red},
        {"green", Color::green}, {"blue", Color::blue},          {"yellow", Color(1, 1, 0)},
        {"cyan", Color::cyan},   {"magenta", Color::magenta},    {"grey", Color::grey},
        {"gray", Color::gray},   {"orange", Color(1, 0.647f, 0)}};
    for (const auto& n : kNames)
        if (name == n.name) return n.color;
    return std::nullopt;
}

std::optional<Color> ParseColor(std::string_view value) {
    // The length check keeps size() - 2 from wrapping around on a lone quote.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
        value = value.substr(1, value.size() - 2);
    if (!value.empty() && value.front() == '#') return Color::FromHex(value);
    return NamedColor(value);
}

void Apply(RichText& out, const OpenTag& tag) {
    if (tag.name == "b") out.bold = true;
    if (tag.name == "i") out.italic = true;
    if (tag.name == "color") out.color = ParseColor(tag.value);
    if (tag.name == "size") {
        int size = 0;
        const auto r = std::from_chars(tag.value.data(), tag.value.data() + tag.value.size(), size);
        // Text that is no number, or a size of zero or less, leaves the size unset.
        if (r.ec == std::errc() && size > 0) out.size = size;
    }
}

}  // namespace

RichText RichText::Parse(std::string_view text) {
    RichText out;
    std::vector<OpenTag> open;
    std::vector<OpenTag> whole;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string_view::npos;
        // A `<` with no `>` after it is ordinary text.
        if (close == std::string_view::npos) {
            out.plain.push_back(text[i++]);
            continue;
        }
        std::string_view body = text.substr(i + 1, close - i - 1);
        const bool closing = !body.empty() && body.front() == '/';
        if (closing) body.remove_prefix(1);
        const std::size_t eq = body.find('=');
        const std::string name(body.substr(0, eq));
        if (!IsKnownTag(name)) {
            // Copies just the `<` and scans on from the next character, so in `<x<b>` the inner
            // `<b>` is still found.
            out.plain.push_back(text[i++]);
            continue;
        }
        if (!closing) {
            open.push_back({name, eq == std::string_view::npos ? "" : std::string(body.substr(eq + 1)),
                            out.plain.size()});
        } else {
            // Searches from the innermost tag outwards, so crossed tags still close by name. A
            // closing tag without a partner is dropped from the text.
            for (std::size_t k = open.size(); k-- > 0;) {
                if (open[k].name != name) continue;
                // Kept with where it closed; it spans the whole text if nothing visible follows.
                if (open[k].visibleAt == 0) whole.push_back({open[k].name, open[k].value, out.plain.size()});
                open.erase(open.begin() + static_cast<std::ptrdiff_t>(k));
                break;
            }
        }
        i = close + 1;
    }
    // A tag left open runs to the end of the text.
    for (const auto& tag : open)
        if (tag.visibleAt == 0) Apply(out, tag);
    // `<b>Hi</b>` closed at 2 of 2 visible characters and makes the label bold; `<b>Hi</b> you`
    // closed at 2 of 6 and does not.
    for (const auto& tag : whole)
        if (tag.visibleAt == out.plain.size()) Apply(out, tag);
    return out;
}

}  // namespace engine

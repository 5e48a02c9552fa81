/*
 * Cleans event names for analytics, builds the paths of three configuration files under the
 * resources root, and tells tablets by pixel size and dpi. A name is decoded from UTF-8 into code
 * points, trimmed, then lower-cased, checked and encoded back one character at a time. Malformed
 * text or a refused character ends the work with a marker string, not an exception. The character
 * tests share one locale, created on first use.
 */
#include "ads/OrvikServices.h"

#include <locale.h>
#include <wctype.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Application.h"
#include "engine/resources/Resources.h"

namespace Orvik {
namespace {

constexpr const char* NotSpecified = "not_specified";
constexpr const char* InvalidName = "invalid_name";

std::string ConfigPath(const char* file) {
    return (engine::Resources::Root() / file).string();
}

// Unicode character classes come from the UTF-8 C locale; without it only ASCII letters count.
locale_t UnicodeLocale() {
    // The first call's result is kept for the whole run, null included, so the helpers below don't
    // switch between locale and ASCII rules midway.
    static const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return locale;
}

bool IsBlank(char32_t c) {
    const locale_t locale = UnicodeLocale();
    if (locale) return iswspace_l(static_cast<wint_t>(c), locale) != 0;
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsLetter(char32_t c) {
    const locale_t locale = UnicodeLocale();
    if (locale) return iswalpha_l(static_cast<wint_t>(c), locale) != 0;
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

char32_t Lower(char32_t c) {
    const locale_t locale = UnicodeLocale();
    if (locale) return static_cast<char32_t>(towlower_l(static_cast<wint_t>(c), locale));
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c;
}

// Decodes UTF-8; false on a malformed sequence.
bool Decode(std::string_view text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            extra = 1;
            c = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            extra = 2;
            c = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            extra = 3;
            c = lead & 0x07;
        } else {
            return false;
        }
        // Stops a cut-off sequence before its continuation bytes are read: with a lone 0xC3 at the
        // end, i + 1 equals text.size().
        if (i + static_cast<std::size_t>(extra) >= text.size() && extra > 0) return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) return false;
            c = (c << 6) | (next & 0x3F);
        }
        // Smallest code point allowed for each count of extra bytes; a lower value is an overlong
        // form. Bytes C1 81 give 0x41, below 0x80, so they are refused.
        static constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
        if (c < smallest[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return false;
        out.push_back(c);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return true;
}

// Makes no range check of its own and relies on Decode having refused surrogates and oversized
// values. U+00E9 takes two bytes: 0xC0 | 3 is C3, and 0x80 | 0x29 is A9.
void Encode(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

}  // namespace

std::string OrvikServices::APPS_FLYER_CONFIG_PATH() {
    return ConfigPath("appsflyer_conf.json");
}
std::string OrvikServices::IRON_SOURCE_CONFIG_PATH() {
    return ConfigPath("ironsource_conf.json");
}
std::string OrvikServices::MAX_CONFIG_PATH() {
    return ConfigPath("max_conf.json");
}

std::string OrvikServices::ValidateEventName(std::nullopt_t) {
    return NotSpecified;
}

std::string OrvikServices::ValidateEventName(std::string_view eventName) {
    if (eventName.empty()) return NotSpecified;
    std::vector<char32_t> chars;
    if (!Decode(eventName, chars)) return InvalidName;
    auto first = std::find_if_not(chars.begin(), chars.end(), IsBlank);
    auto last = std::find_if_not(chars.rbegin(), chars.rend(), IsBlank).base();
    std::string cleaned;
    // The `<` matters for a name of blanks only: `first` is then the end and `last` the beginning,
    // so the loop is skipped and the result is empty.
    for (auto it = first; it < last; ++it) {
        const char32_t c = Lower(*it);
        // Spaces are replaced one for one, so "A  b" gives "a__b". An inner tab isn't replaced and
        // makes the name invalid below.
        if (c == ' ') {
            cleaned += '_';
            continue;
        }
        const bool word = c == '_' || (c >= '0' && c <= '9') || IsLetter(c);
        if (!word) return InvalidName;
        Encode(c, cleaned);
    }
    return cleaned;
}

bool OrvikServices::IsContainWhiteSpace(std::string_view str) {
    return str.find(' ') != std::string_view::npos;
}

bool OrvikServices::IsTablet(const Device& device) {
    if (std::max(device.width, device.height) < 800) return false;
    if (device.platform != DevicePlatform::Android && device.platform != DevicePlatform::IPhone) return false;
    // Keeps a zero or negative dpi out of the divisions below.
    if (device.dpi <= 0) return false;
    const double width = device.width / static_cast<double>(device.dpi);
    const double height = device.height / static_cast<double>(device.dpi);
    // 2048 x 1536 at 264 dpi has a diagonal of about 9.7 inches and passes; 2340 x 1080 at 440 dpi
    // has about 5.9 and doesn't.
    return std::sqrt(height * height + width * width) >= 6.5;
}

bool OrvikServices::IsTablet() {
    return IsTablet(
        {DevicePlatform::Desktop, engine::Screen::width(), engine::Screen::height(), engine::Screen::dpi()});
}

}  // namespace Orvik

/*
 * Turns the argument list into an AppOptions, or into a request for help or an error message.
 * ParseCommandLine walks the arguments once and returns at the first problem or at --help. Numbers
 * and the --now moment are checked here, while names, files and folders are stored as given for
 * later code to try.
 */
#include "engine/runner/Options.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/Clock.h"

namespace engine {
namespace {

// Succeeds when the whole text is one number that fits T: "12abc", "", " 5" and "+5" are refused.
// After a failure out may still have changed ("12abc" leaves 12), so callers use it only on
// success.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto result = std::from_chars(text.data(), end, out);
    return result.ec == std::errc() && result.ptr == end;
}

// A run of at most this many seconds: its frame count at 60 per second fits the frame counter.
constexpr double kLongestRunSeconds = static_cast<double>(std::numeric_limits<long>::max() / 60 - 1);

// A plain non-negative decimal number of seconds that the frame counter can hold ("inf", "nan" and
// "1e308" are refused).
bool ParseSeconds(const std::string& text, double& out) {
    if (!ParseNumber(text, out)) return false;
    return std::isfinite(out) && out >= 0 && out <= kLongestRunSeconds;
}

}  // namespace

std::string UsageText(const std::string& program) {
    return "Usage: " + program +
           " [--headless] [--scene N|NAME] [--script FILE] [--seconds S | --frames N] [--seed N]\n"
           "       [--data-dir DIR] [--log FILE] [--screenshot-dir DIR] [--resources DIR]\n"
           "       [--ads fill|nofill|noshow|skip] [--now ISO-8601]\n"
           "\n"
           "Without --headless the app opens its window. Progress is kept in the data folder\n"
           "(--data-dir, else $XDG_DATA_HOME/gamehub, else ~/.local/share/gamehub).\n";
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args) {
    ParsedCommandLine parsed;
    AppOptions& o = parsed.options;
    // Marks the outcome and returns a copy of parsed, so a caller can write return fail(...).
    // Options read before the error stay filled in.
    auto fail = [&](std::string message) {
        parsed.outcome = ParsedCommandLine::Outcome::Error;
        parsed.error = std::move(message);
        return parsed;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Ends parsing at once: arguments after --help are not checked, but an error before it is
        // reported first.
        if (arg == "--help" || arg == "-h") {
            parsed.outcome = ParsedCommandLine::Outcome::Help;
            return parsed;
        }
        if (arg == "--headless") {
            o.headless = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0) return fail("unexpected argument: " + arg);
        // A new option with a value belongs both in this list and in the chain below. Missing
        // here, it is unknown; missing below, its value is read and dropped.
        static const char* const kWithValue[] = {"--scene", "--script", "--seconds", "--frames",
                                                 "--seed", "--data-dir", "--log", "--screenshot-dir",
                                                 "--resources", "--ads", "--now"};
        if (std::find(std::begin(kWithValue), std::end(kWithValue), arg) == std::end(kWithValue))
            return fail("unknown option: " + arg);
        if (i + 1 >= args.size()) return fail("missing value for " + arg);
        // The next argument is the value whatever it looks like, which lets "--seed -5" work. A
        // repeated option overwrites the earlier value.
        const std::string& value = args[++i];
        if (arg == "--scene") {
            o.scene = value;
        } else if (arg == "--script") {
            o.script = value;
        } else if (arg == "--seconds") {
            double s = 0;
            if (!ParseSeconds(value, s)) return fail("--seconds needs a non-negative number of seconds");
            o.seconds = s;
        } else if (arg == "--frames") {
            long n = 0;
            if (!ParseNumber(value, n) || n < 0) return fail("--frames needs a non-negative whole number");
            o.frames = n;
        } else if (arg == "--seed") {
            int n = 0;
            // A value beyond int, such as 3000000000, is refused rather than wrapped.
            if (!ParseNumber(value, n)) return fail("--seed needs a whole number");
            o.seed = n;
        } else if (arg == "--data-dir") {
            o.dataDir = value;
        } else if (arg == "--log") {
            o.logFile = value;
        } else if (arg == "--screenshot-dir") {
            o.screenshotDir = value;
        } else if (arg == "--resources") {
            o.resources = value;
        } else if (arg == "--ads") {
            if (value != "fill" && value != "nofill" && value != "noshow" && value != "skip")
                return fail("--ads takes fill, nofill, noshow or skip");
            o.ads = value;
        } else if (arg == "--now") {
            // The parsed moment is used just as a check; the text is kept and App::Start parses it
            // again.
            if (!Clock::ParseIso8601(value)) return fail("--now needs an ISO-8601 moment such as 2027-02-01T08:00:00Z");
            o.now = value;
        }
    }
    // Tested after the loop so that the order of the two options does not matter.
    if (o.seconds && o.frames) return fail("give --seconds or --frames, not both");
    return parsed;
}

}  // namespace engine

/*
 * Turns the save records into compact JSON text and back, and unpacks the bar-separated lists of
 * loot boxes. Writing is a fixed chain of named fields. Reading passes each member through Field,
 * which picks a Read overload by the C++ type, so a bad value becomes a default instead of an
 * exception. Arrays that describe the same things are then trimmed to one length, so that one
 * index is valid in all of them. LootElement works later, on a record that has already been read.
 */
#include "kits/shooter/save/SaveRecords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "kits/shooter/save/CompactJson.h"

namespace MGInventory {

using nlohmann::json;

namespace {

// One value of a field, or the type's default when the JSON is of another kind.
void Read(const json& j, int& out) {
    // Set first, so that every rejected value leaves 0. A number written with a fraction, such as
    // 5.0, is not an integer to the parser and gives 0; 3000000000 does not fit an int and gives 0
    // instead of wrapping.
    out = 0;
    if (j.is_number_integer()) {
        const auto value = j.get<std::int64_t>();
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            out = static_cast<int>(value);
    }
}

void Read(const json& j, bool& out) {
    // The kind is tested first because get<bool>() throws on a value that is not a boolean.
    out = j.is_boolean() && j.get<bool>();
}

void Read(const json& j, float& out) {
    out = 0;
    if (!j.is_number()) return;
    // The shortest text of the largest float reads as a double a little above it; anything within
    // half a step of it still rounds to it. Beyond that the value is no float.
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Floats next to the largest are 2^104 apart, so half a step is 2^103. The comparison below is
    // strict because a value exactly half a step above would round up to infinity. So 3.4028235e38
    // is kept and clamped to the largest float, while 3.5e38 reads as 0.
    constexpr double kRoundsToLargest = kLargest + 0x1p103;
    const double value = j.get<double>();
    if (std::isfinite(value) && std::fabs(value) < kRoundsToLargest)
        out = static_cast<float>(std::clamp(value, -kLargest, kLargest));
}

void Read(const json& j, std::string& out) {
    out = j.is_string() ? j.get<std::string>() : std::string();
}

// A vector's components all numbers, else the default vector.
template <std::size_t N>
bool Components(const json& j, const char* const (&names)[N], float (&values)[N]) {
    if (!j.is_object()) return false;
    for (std::size_t i = 0; i < N; ++i) {
        const auto it = j.find(names[i]);
        if (it == j.end() || !it->is_number()) return false;
        // A number too large for a float still counts as present: that component becomes 0 and the
        // others are kept.
        Read(*it, values[i]);
    }
    return true;
}

void Read(const json& j, engine::Vector2& out) {
    static const char* const names[] = {"x", "y"};
    // Left unset on purpose: the array is read only when Components returned true, and by then it
    // has filled every element.
    float v[2];
    out = Components(j, names, v) ? engine::Vector2(v[0], v[1]) : engine::Vector2();
}

void Read(const json& j, engine::Vector3& out) {
    static const char* const names[] = {"x", "y", "z"};
    float v[3];
    out = Components(j, names, v) ? engine::Vector3(v[0], v[1], v[2]) : engine::Vector3();
}

void Read(const json& j, engine::Quaternion& out) {
    static const char* const names[] = {"x", "y", "z", "w"};
    float v[4];
    out = Components(j, names, v) ? engine::Quaternion(v[0], v[1], v[2], v[3]) : engine::Quaternion();
}

// A bad element keeps its place as a default value, because dropping it would shift the later ones
// against the parallel arrays. For ints, [5, "x", 7] reads as 5, 0, 7.
template <class T>
void Read(const json& j, std::vector<T>& out) {
    out.clear();
    if (!j.is_array()) return;
    out.reserve(j.size());
    for (const json& element : j) {
        T value{};
        Read(element, value);
        out.push_back(std::move(value));
    }
}

// Being no template, this overload is preferred to the one above for vector<bool>; it follows the
// same rule, with false for an element that is not a boolean.
void Read(const json& j, std::vector<bool>& out) {
    out.clear();
    if (!j.is_array()) return;
    for (const json& element : j) out.push_back(element.is_boolean() && element.get<bool>());
}

// A member of the object, or its default when missing.
template <class T>
void Field(const json& object, const char* name, T& out) {
    // Both branches assign, so a record that is filled a second time keeps nothing from the first.
    const auto it = object.find(name);
    if (it != object.end()) {
        Read(*it, out);
    } else {
        out = T{};
    }
}

// Sizes 3, 2 and 3 all become 2. One array that is missing from the file was read as empty and
// therefore empties its whole group.
template <class... Arrays>
void CutToShortest(Arrays&... arrays) {
    const std::size_t shortest = std::min({arrays.size()...});
    (arrays.resize(shortest), ...);
}

// A count as decimal text; text that is no number counts as 0.
int Count(const std::string& text) {
    // The whole text has to be a decimal int: "-4" gives -4, while "12x", " 12", an empty text and
    // a number too large for int give 0. The end pointer is compared because from_chars is content
    // to stop at the "x" and report success.
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || ptr != end) return 0;
    return value;
}

}  // namespace

// The names written here and in the other ToJson functions must stay equal to those in the
// matching FromJson. A name changed on one side raises no error; the field just reads back as its
// default.
std::string ToJson(const PlayerStatsData& r) {
    CompactJson out;
    out.BeginObject()
        .Field("health", r.health)
        .Field("useConsumeSystem", r.useConsumeSystem)
        .Field("hydratation", r.hydratation)
        .Field("hydratationSubstractionRate", r.hydratationSubstractionRate)
        .Field("thirstDamage", r.thirstDamage)
        .Field("hydratationTimer", r.hydratationTimer)
        .Field("satiety", r.satiety)
        .Field("satietySubstractionRate", r.satietySubstractionRate)
        .Field("hungerDamage", r.hungerDamage)
        .Field("satietyTimer", r.satietyTimer)
        .Field("playerPosition", r.playerPosition)
        .Field("playerRotation", r.playerRotation)
        .Field("camRotation", r.camRotation)
        .Field("targetDirection", r.targetDirection)
        .Field("mouseAbsolute", r.mouseAbsolute)
        .Field("smoothMouse", r.smoothMouse)
        .EndObject();
    return out.text();
}

std::string ToJson(const CharactersData& r) {
    CompactJson out;
    out.BeginObject()
        .Field("npcName", r.npcName)
        .Field("npcPos", r.npcPos)
        .Field("npcRot", r.npcRot)
        .Field("npcCurrentTarget", r.npcCurrentTarget)
        .Field("npcLookAtTarget", r.npcLookAtTarget)
        .Field("zombiePos", r.zombiePos)
        .Field("zombieRot", r.zombieRot)
        .Field("zombieIsWorried", r.zombieIsWorried)
        .EndObject();
    return out.text();
}

std::string ToJson(const InventoryData& r) {
    CompactJson out;
    out.BeginObject()
        .Field("itemNames", r.itemNames)
        .Field("stackSize", r.stackSize)
        .Field("itemGridPos", r.itemGridPos)
        .Field("activeWeaponIndex", r.activeWeaponIndex)
        .EndObject();
    return out.text();
}

std::string ToJson(const LevelData& r) {
    CompactJson out;
    out.BeginObject()
        .Field("itemPos", r.itemPos)
        .Field("itemRot", r.itemRot)
        .Field("itemName", r.itemName)
        .Field("itemStackSize", r.itemStackSize)
        .EndObject();
    return out.text();
}

std::string ToJson(const LootBoxData& r) {
    CompactJson out;
    out.BeginObject()
        .Field("lootBoxSceneNames", r.lootBoxSceneNames)
        .Field("itemNames", r.itemNames)
        .Field("stackSize", r.stackSize)
        .EndObject();
    return out.text();
}

void FromJson(const json& j, PlayerStatsData& r) {
    Field(j, "health", r.health);
    Field(j, "useConsumeSystem", r.useConsumeSystem);
    Field(j, "hydratation", r.hydratation);
    Field(j, "hydratationSubstractionRate", r.hydratationSubstractionRate);
    Field(j, "thirstDamage", r.thirstDamage);
    Field(j, "hydratationTimer", r.hydratationTimer);
    Field(j, "satiety", r.satiety);
    Field(j, "satietySubstractionRate", r.satietySubstractionRate);
    Field(j, "hungerDamage", r.hungerDamage);
    Field(j, "satietyTimer", r.satietyTimer);
    Field(j, "playerPosition", r.playerPosition);
    Field(j, "playerRotation", r.playerRotation);
    Field(j, "camRotation", r.camRotation);
    Field(j, "targetDirection", r.targetDirection);
    Field(j, "mouseAbsolute", r.mouseAbsolute);
    Field(j, "smoothMouse", r.smoothMouse);
}

void FromJson(const json& j, CharactersData& r) {
    Field(j, "npcName", r.npcName);
    Field(j, "npcPos", r.npcPos);
    Field(j, "npcRot", r.npcRot);
    Field(j, "npcCurrentTarget", r.npcCurrentTarget);
    Field(j, "npcLookAtTarget", r.npcLookAtTarget);
    Field(j, "zombiePos", r.zombiePos);
    Field(j, "zombieRot", r.zombieRot);
    Field(j, "zombieIsWorried", r.zombieIsWorried);
    // Soldiers and zombies are cut apart, since their counts are unrelated: a damaged zombie array
    // must not remove soldiers.
    CutToShortest(r.npcName, r.npcPos, r.npcRot, r.npcLookAtTarget);
    CutToShortest(r.zombiePos, r.zombieRot, r.zombieIsWorried);
}

void FromJson(const json& j, InventoryData& r) {
    Field(j, "itemNames", r.itemNames);
    Field(j, "stackSize", r.stackSize);
    Field(j, "itemGridPos", r.itemGridPos);
    // Field would turn a missing index into 0, which is the first weapon. Starting from -1 makes a
    // missing or non-integer index mean an empty hand.
    r.activeWeaponIndex = -1;
    if (const auto it = j.find("activeWeaponIndex"); it != j.end() && it->is_number_integer())
        Read(*it, r.activeWeaponIndex);
    CutToShortest(r.itemNames, r.stackSize, r.itemGridPos);
}

void FromJson(const json& j, LevelData& r) {
    Field(j, "itemPos", r.itemPos);
    Field(j, "itemRot", r.itemRot);
    Field(j, "itemName", r.itemName);
    Field(j, "itemStackSize", r.itemStackSize);
    CutToShortest(r.itemPos, r.itemRot, r.itemName, r.itemStackSize);
}

void FromJson(const json& j, LootBoxData& r) {
    Field(j, "lootBoxSceneNames", r.lootBoxSceneNames);
    Field(j, "itemNames", r.itemNames);
    Field(j, "stackSize", r.stackSize);
}

// Text after the last bar counts as an entry too, so "Crate|Locker" and "Crate|Locker|" give the
// same two. Positions count the kept entries: "Crate||Locker|" puts Locker at 1, not 2.
std::vector<std::string> SplitBars(std::string_view text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t bar = text.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? text.size() : bar;
        if (end > start) parts.emplace_back(text.substr(start, end - start));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return parts;
}

// Titles and counts are paired by position after splitting. With titles "Pistol|Shells|" and
// counts "12|", Pistol gets 12 and Shells gets no count. Surplus counts are ignored, since the
// loop runs over the titles.
std::vector<LootEntry> LootElement(const LootBoxData& record, std::size_t index, LootCounts counts) {
    std::vector<LootEntry> entries;
    if (index >= record.itemNames.size()) return entries;
    const std::vector<std::string> titles = SplitBars(record.itemNames[index]);
    // The counts array has its own bounds check because it may be shorter than the titles array.
    const std::vector<std::string> numbers =
        index < record.stackSize.size() ? SplitBars(record.stackSize[index]) : std::vector<std::string>();
    for (std::size_t i = 0; i < titles.size(); ++i) {
        LootEntry entry{titles[i], std::nullopt};
        if (i < numbers.size()) {
            entry.count = Count(numbers[i]);
            // A count of -1 is dropped here for persistence, but a full save passes it on as -1.
            if (counts == LootCounts::Persistence && *entry.count < 0) entry.count.reset();
        }
        entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace MGInventory

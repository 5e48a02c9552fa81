#pragma once
// Reads the members of one data-contract object from its element. Members are found by contract
// namespace and name, in any order; a missing member leaves its target as the caller set it, and
// elements the object does not know are skipped. The first problem found is kept: after mapping
// every member, `ok()` says whether the object was readable.
//
//   auto root = DataContractReader::Root(document, "Record", DataContractNamespace(""));
//   if (!root) return root.error();
//   root->Int("count", record.count);
//   root->Array("items", "Item", DataContractNamespace("Game.Items"), record.items,
//               [](DataContractReader& r, Item& item) { r.String("name", item.name); });
//
// The reader points into the element tree, which must outlive it.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/formats/NbfxElement.h"
#include "engine/formats/Result.h"

namespace engine::formats {

class DataContractReader {
  public:
    template <class E>
    using EnumNames = std::span<const std::pair<std::string_view, E>>;

    // The document element, which must be `name` in `ns`; anything else is another type.
    static Result<DataContractReader> Root(const NbfxElement& root, std::string_view name,
                                           std::string_view ns);

    void Int(std::string_view member, std::int32_t& out);
    void Long(std::string_view member, std::int64_t& out);
    void Bool(std::string_view member, bool& out);
    // Nil reads as no string.
    void String(std::string_view member, std::optional<std::string>& out);

    // An enum member stored by name; a name missing from `names` is damage.
    template <class E>
    void Enum(std::string_view member, E& out, EnumNames<E> names) {
        std::optional<std::string> text;
        String(member, text);
        if (!ok() || !text) return;
        for (const auto& [name, value] : names) {
            if (name == *text) {
                out = value;
                return;
            }
        }
        Fail(member, "'" + *text + "' is not a known name");
    }

    // An array of contract objects stored as entries `itemName` in `itemNs`; nil reads as no array.
    // `readItem(DataContractReader&, T&)` maps the members of one default-made entry. Entries held
    // as std::optional read nil as empty; for any other T a nil entry is damage.
    template <class T, class F>
    void Array(std::string_view member, std::string_view itemName, std::string_view itemNs,
               std::optional<std::vector<T>>& out, F&& readItem) {
        const NbfxElement* array = Member(member);
        if (!array) return;
        if (IsNil(*array)) {
            out.reset();
            return;
        }
        std::vector<T> items;
        for (const NbfxElement* entry : array->ChildElements()) {
            if (entry->namespaceUri != itemNs || entry->localName != itemName) continue;
            if (!ReadEntry(*entry, itemNs, items, readItem)) return Fail(member, entryError_);
        }
        out = std::move(items);
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    DataContractReader(const NbfxElement& element, std::string membersNs);

    template <class T, class F>
    bool ReadEntry(const NbfxElement& entry, std::string_view itemNs, std::vector<T>& items, F& readItem) {
        const bool nil = IsNil(entry);
        if constexpr (IsOptional<T>::value) {
            if (nil) {
                items.emplace_back();
                return true;
            }
            typename T::value_type value{};
            DataContractReader reader(entry, std::string(itemNs));
            readItem(reader, value);
            if (!reader.ok()) return EntryFailed(items.size(), reader.error());
            items.emplace_back(std::move(value));
        } else {
            if (nil) return EntryFailed(items.size(), "is nil");
            T value{};
            DataContractReader reader(entry, std::string(itemNs));
            readItem(reader, value);
            if (!reader.ok()) return EntryFailed(items.size(), reader.error());
            items.push_back(std::move(value));
        }
        return true;
    }

    bool EntryFailed(std::size_t index, const std::string& why);
    const NbfxElement* Member(std::string_view member) const;
    // The text of a member that must hold a value; nothing (with the error set) when it cannot.
    std::optional<std::string> ValueText(std::string_view member);
    static bool IsNil(const NbfxElement& element);
    void Fail(std::string_view member, const std::string& why);

    const NbfxElement* element_;
    // The contract namespace of this object's members.
    std::string membersNs_;
    std::string error_;
    // Why the last array entry failed, for the array member's own error.
    std::string entryError_;
};

}  // namespace engine::formats

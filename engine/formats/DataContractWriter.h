#pragma once
// Builds the element of one data-contract object the way the platform's serializer lays it out:
// one child per member in ordinal order of the member names, null members and entries as empty
// elements with i:nil="true", enums by member name, arrays of contract objects with a namespace
// declared on the array element when the entries live in another contract namespace.
//
//   auto root = DataContractWriter::Root("Record", DataContractNamespace(""));
//   root.Int("count", 3);
//   root.Array("items", "Item", DataContractNamespace("Game.Items"), items,
//              [](DataContractWriter& w, const Item& item) { w.String("name", item.name); });
//   std::vector<std::uint8_t> bytes = std::move(root).ToBytes();
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/formats/NbfxElement.h"

namespace engine::formats {

class DataContractWriter {
  public:
    // The document element: `name` in `ns`, which it declares as the default namespace, together
    // with the instance namespace under the prefix "i".
    static DataContractWriter Root(std::string_view name, std::string_view ns);

    void Int(std::string_view member, std::int32_t value);
    void Long(std::string_view member, std::int64_t value);
    void Bool(std::string_view member, bool value);
    // A missing string is written as nil; an empty one as an empty element.
    void String(std::string_view member, const std::optional<std::string>& value);
    // An enum member, written by the name of its value.
    void Enum(std::string_view member, std::string_view valueName);

    // An array of contract objects; `writeItem(DataContractWriter&, const T&)` writes one entry's
    // members. Entries held as std::optional are written as nil when empty.
    template <class T, class F>
    void Array(std::string_view member, std::string_view itemName, std::string_view itemNs,
               const std::optional<std::vector<T>>& items, F&& writeItem) {
        DataContractWriter array = BeginArray(member, itemNs, !items.has_value());
        if (items) {
            for (const auto& item : *items) {
                DataContractWriter entry = array.BeginEntry(itemName, itemNs);
                if constexpr (IsOptional<T>::value) {
                    if (!item) {
                        entry.MarkNil();
                    } else {
                        writeItem(entry, *item);
                    }
                } else {
                    writeItem(entry, item);
                }
                array.AddEntry(std::move(entry));
            }
        }
        AddMember(std::move(array).Finish());
    }

    // The object's element, its members sorted.
    NbfxElement Finish() &&;
    // The binary XML document of a root object.
    std::vector<std::uint8_t> ToBytes() &&;

  private:
    template <class T>
    struct IsOptional : std::false_type {};
    template <class T>
    struct IsOptional<std::optional<T>> : std::true_type {};

    DataContractWriter(NbfxElement element, std::string membersNs, std::vector<NbfxNamespace> scope);

    DataContractWriter BeginArray(std::string_view member, std::string_view itemNs, bool isNull);
    DataContractWriter BeginEntry(std::string_view itemName, std::string_view itemNs) const;
    void AddEntry(DataContractWriter entry);
    void AddMember(NbfxElement member);
    void MarkNil();
    NbfxElement MemberElement(std::string_view member) const;
    std::optional<std::string> PrefixOf(std::string_view ns) const;
    // The first letter a..z not declared in scope, for a namespace the serializer declares itself.
    std::string FreePrefix() const;

    NbfxElement element_;
    // The contract namespace of this object's members.
    std::string membersNs_;
    // Every declaration in scope at this element, outermost first, its own included.
    std::vector<NbfxNamespace> scope_;
    // Members or entries collected so far; members are sorted when the element is finished.
    std::vector<NbfxElement> children_;
    // Array elements keep their entries in order.
    bool sortChildren_ = true;
};

}  // namespace engine::formats

/*
 * Collects the members of one object as child elements, then attaches them to the object's element
 * in Finish. Each writer carries the namespace declarations in scope at its element, so nested
 * arrays and entries can reuse a prefix already declared further out or declare a new one. Arrays
 * are writers too: BeginArray creates one, BeginEntry hands out a writer per entry, and AddEntry
 * finishes that entry and stores it in the array. Finish moves the content out, so it is the last
 * call on a writer.
 */
#include "engine/formats/DataContractWriter.h"

#include <algorithm>

#include "engine/formats/DataContract.h"
#include "engine/formats/NbfxWriter.h"

namespace engine::formats {

DataContractWriter::DataContractWriter(NbfxElement element, std::string membersNs,
                                       std::vector<NbfxNamespace> scope)
    : element_(std::move(element)), membersNs_(std::move(membersNs)), scope_(std::move(scope)) {}

DataContractWriter DataContractWriter::Root(std::string_view name, std::string_view ns) {
    NbfxElement root;
    root.localName = std::string(name);
    root.namespaceUri = std::string(ns);
    root.namespaces = {{"", std::string(ns)},
                       {std::string(kInstancePrefix), std::string(kInstanceNamespace)}};
    // Copied before root is moved into the constructor call below.
    auto scope = root.namespaces;
    return DataContractWriter(std::move(root), std::string(ns), std::move(scope));
}

void DataContractWriter::Int(std::string_view member, std::int32_t value) {
    Long(member, value);
}

void DataContractWriter::Long(std::string_view member, std::int64_t value) {
    NbfxElement element = MemberElement(member);
    element.Add(NbfxText{value});
    AddMember(std::move(element));
}

void DataContractWriter::Bool(std::string_view member, bool value) {
    NbfxElement element = MemberElement(member);
    element.Add(NbfxText{value});
    AddMember(std::move(element));
}

void DataContractWriter::String(std::string_view member, const std::optional<std::string>& value) {
    // A temporary writer is used because MarkNil may have to declare the instance prefix on this
    // very element.
    DataContractWriter holder(MemberElement(member), membersNs_, scope_);
    if (!value) {
        holder.MarkNil();
    } else if (!value->empty()) {
        // An empty string adds no text node, which leaves an empty element without the nil
        // attribute, distinct from a missing string.
        holder.element_.Add(NbfxText{*value});
    }
    AddMember(std::move(holder.element_));
}

void DataContractWriter::Enum(std::string_view member, std::string_view valueName) {
    String(member, std::string(valueName));
}

NbfxElement DataContractWriter::Finish() && {
    if (sortChildren_) {
        // Strings compare by byte value, so "Zeta" sorts before "alpha". The stable sort keeps
        // members of equal name in the order they were written.
        std::stable_sort(children_.begin(), children_.end(), [](const NbfxElement& a, const NbfxElement& b) {
            return a.localName < b.localName;
        });
    }
    for (auto& child : children_) element_.Add(std::move(child));
    children_.clear();
    return std::move(element_);
}

std::vector<std::uint8_t> DataContractWriter::ToBytes() && {
    return NbfxWriter::Write(std::move(*this).Finish());
}

DataContractWriter DataContractWriter::BeginArray(std::string_view member, std::string_view itemNs,
                                                  bool isNull) {
    DataContractWriter array(MemberElement(member), membersNs_, scope_);
    array.sortChildren_ = false;
    // Marking nil comes before the prefix search, so that any prefix it declares is already in
    // scope when FreePrefix picks a letter.
    if (isNull) array.MarkNil();
    // Declaring the namespace once on the array lets its entries share the prefix, since
    // BeginEntry copies the array's scope.
    if (!PrefixOf(itemNs)) {
        NbfxNamespace declaration{FreePrefix(), std::string(itemNs)};
        array.element_.namespaces.push_back(declaration);
        array.scope_.push_back(std::move(declaration));
    }
    return array;
}

DataContractWriter DataContractWriter::BeginEntry(std::string_view itemName, std::string_view itemNs) const {
    NbfxElement entry;
    entry.prefix = PrefixOf(itemNs).value_or("");
    entry.localName = std::string(itemName);
    entry.namespaceUri = std::string(itemNs);
    return DataContractWriter(std::move(entry), std::string(itemNs), scope_);
}

void DataContractWriter::AddEntry(DataContractWriter entry) {
    // Finishing the entry here sorts its own members, while the array keeps its entries in the
    // order they were added.
    children_.push_back(std::move(entry).Finish());
}

void DataContractWriter::AddMember(NbfxElement member) {
    children_.push_back(std::move(member));
}

void DataContractWriter::MarkNil() {
    auto prefix = PrefixOf(kInstanceNamespace);
    // Below a root made by Root the instance prefix is normally in scope already, so nothing is
    // declared again.
    if (!prefix) {
        prefix = std::string(kInstancePrefix);
        NbfxNamespace declaration{*prefix, std::string(kInstanceNamespace)};
        element_.namespaces.push_back(declaration);
        scope_.push_back(std::move(declaration));
    }
    element_.attributes.push_back({*prefix, "nil", std::string(kInstanceNamespace), NbfxText{true}});
}

NbfxElement DataContractWriter::MemberElement(std::string_view member) const {
    NbfxElement element;
    element.prefix = PrefixOf(membersNs_).value_or("");
    element.localName = std::string(member);
    element.namespaceUri = membersNs_;
    return element;
}

// Searches from the innermost declaration outwards and skips a prefix that a later declaration has
// rebound. With "a" bound to X and then to Y further in, asking for X finds nothing, because "a"
// now means Y. An empty string is a real result, the default namespace, and differs from nullopt.
std::optional<std::string> DataContractWriter::PrefixOf(std::string_view ns) const {
    for (auto it = scope_.rbegin(); it != scope_.rend(); ++it) {
        if (it->uri != ns) continue;
        const bool shadowed = std::any_of(
            scope_.rbegin(), it, [&](const NbfxNamespace& later) { return later.prefix == it->prefix; });
        if (!shadowed) return it->prefix;
    }
    return std::nullopt;
}

// With only "" and "i" in scope this gives "a"; an array nested inside that one, needing another
// namespace, gets "b". Once all the letters are taken, the name is "d" followed by the number of
// declarations in scope.
std::string DataContractWriter::FreePrefix() const {
    for (char letter = 'a'; letter <= 'z'; ++letter) {
        const std::string prefix(1, letter);
        const bool taken = std::any_of(scope_.begin(), scope_.end(),
                                       [&](const NbfxNamespace& ns) { return ns.prefix == prefix; });
        if (!taken) return prefix;
    }
    return "d" + std::to_string(scope_.size());
}

}  // namespace engine::formats

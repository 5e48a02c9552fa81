/*
 * Maps the child elements of one object onto caller variables, converting their text to integers,
 * booleans and strings. Each typed read finds its element through Member, and the value types then
 * pass through ValueText, which turns nil or nested elements into an error. The first error sticks
 * in error_ and makes Member return null, so later reads leave their targets untouched and the
 * caller can check ok() once at the end.
 */
#include "engine/formats/DataContractReader.h"

#include <charconv>
#include <limits>

#include "engine/formats/DataContract.h"

namespace engine::formats {

namespace {

// XML whitespace around a value is not part of it.
std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    // Text that is empty or all whitespace becomes an empty view, which neither parser below
    // accepts.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::optional<std::int64_t> ParseInteger(std::string_view text) {
    text = Trimmed(text);
    // from_chars takes a minus sign but no plus sign, so a leading plus is dropped here. It stays
    // in front of a minus, so "+-5" is still refused.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the parse to reach the end refuses "12x"; a number beyond 64 bits comes back as an
    // error from from_chars.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(std::string_view text) {
    text = Trimmed(text);
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    return std::nullopt;
}

}  // namespace

DataContractReader::DataContractReader(const NbfxElement& element, std::string membersNs)
    : element_(&element), membersNs_(std::move(membersNs)) {}

Result<DataContractReader> DataContractReader::Root(const NbfxElement& root, std::string_view name,
                                                    std::string_view ns) {
    if (root.localName != name || root.namespaceUri != ns) {
        return Result<DataContractReader>::Fail("data contract: the document holds '" + root.localName +
                                                "' in '" + root.namespaceUri + "', not '" +
                                                std::string(name) + "'");
    }
    if (IsNil(root))
        return Result<DataContractReader>::Fail("data contract: the document holds a nil object");
    return DataContractReader(root, std::string(ns));
}

void DataContractReader::Int(std::string_view member, std::int32_t& out) {
    // Starting from the current target means a missing member passes the range check and writes
    // the same number back.
    std::int64_t value = out;
    Long(member, value);
    if (!ok()) return;
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return Fail(member, std::to_string(value) + " does not fit 32 bits");
    }
    out = static_cast<std::int32_t>(value);
}

void DataContractReader::Long(std::string_view member, std::int64_t& out) {
    const auto text = ValueText(member);
    if (!text) return;
    const auto value = ParseInteger(*text);
    if (!value) return Fail(member, "'" + *text + "' is not an integer");
    out = *value;
}

void DataContractReader::Bool(std::string_view member, bool& out) {
    const auto text = ValueText(member);
    if (!text) return;
    const auto value = ParseBool(*text);
    if (!value) return Fail(member, "'" + *text + "' is not a boolean");
    out = *value;
}

void DataContractReader::String(std::string_view member, std::optional<std::string>& out) {
    const NbfxElement* element = Member(member);
    if (!element) return;
    // Nil clears the target, while a missing member, handled above, keeps what the caller put
    // there.
    if (IsNil(*element)) {
        out.reset();
        return;
    }
    if (element->HasChildElements()) return Fail(member, "holds elements where text belongs");
    out = element->Text();
}

// Stores the reason for Array to report under its own member name, and returns false so ReadEntry
// can return the call directly. The index is the number of entries read so far, so it is
// zero-based and does not count skipped elements with other names.
bool DataContractReader::EntryFailed(std::size_t index, const std::string& why) {
    entryError_ = "entry " + std::to_string(index) + " " + why;
    return false;
}

const NbfxElement* DataContractReader::Member(std::string_view member) const {
    if (!ok()) return nullptr;
    return element_->FindChild(membersNs_, member);
}

std::optional<std::string> DataContractReader::ValueText(std::string_view member) {
    const NbfxElement* element = Member(member);
    if (!element) return std::nullopt;
    if (IsNil(*element)) {
        // A number or boolean has no way to express null, unlike String, so nil is an error here.
        Fail(member, "is nil where a value belongs");
        return std::nullopt;
    }
    if (element->HasChildElements()) {
        Fail(member, "holds elements where a value belongs");
        return std::nullopt;
    }
    return element->Text();
}

bool DataContractReader::IsNil(const NbfxElement& element) {
    const NbfxAttribute* nil = element.FindAttribute(kInstanceNamespace, "nil");
    // A missing attribute, or one whose text is not a boolean, counts as not nil.
    return nil && ParseBool(nil->value.ToString()).value_or(false);
}

void DataContractReader::Fail(std::string_view member, const std::string& why) {
    // Keeping only the first message preserves the original cause.
    if (error_.empty()) error_ = "member '" + std::string(member) + "' " + why;
}

}  // namespace engine::formats

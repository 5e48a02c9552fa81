/*
 * Turns a byte span into an element tree in one forward pass by recursive descent. Read checks the
 * size, then a Parser takes one record byte at a time and hands the record to the method for its
 * kind: Element reads a name, then attributes and declarations, then content, which calls Element
 * again for children. The cursor, the stack of open namespace declarations and the first error are
 * shared by all these steps. Prefixes are resolved only once a start tag has been read whole,
 * because a declaration may follow the names that use it.
 */
#include "engine/formats/NbfxReader.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/formats/ByteReader.h"
#include "engine/formats/NbfxRecords.h"
#include "engine/formats/Utf8.h"

namespace engine::formats {

namespace {

constexpr std::string_view kXmlNamespace = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view kXmlnsNamespace = "http://www.w3.org/2000/xmlns/";

std::string Hex(std::uint8_t byte) {
    constexpr char digits[] = "0123456789ABCDEF";
    return {'0', 'x', digits[byte >> 4], digits[byte & 0x0F]};
}

// The text kinds are compared with the end bit masked off, so 0xAA and 0xAB both count. Refuse
// uses this to give dictionary records their own message, and Text to turn them away before its
// switch.
bool IsDictionaryRecord(std::uint8_t record) {
    return record == nbfx::ShortDictionaryAttribute || record == nbfx::DictionaryAttribute ||
           record == nbfx::ShortDictionaryXmlnsAttribute || record == nbfx::DictionaryXmlnsAttribute ||
           nbfx::IsLetterRecord(record, nbfx::PrefixDictionaryAttributeA) ||
           record == nbfx::ShortDictionaryElement || record == nbfx::DictionaryElement ||
           nbfx::IsLetterRecord(record, nbfx::PrefixDictionaryElementA) ||
           (record & ~nbfx::WithEndElement) == nbfx::DictionaryText ||
           (record & ~nbfx::WithEndElement) == nbfx::QNameDictionaryText;
}

bool IsElementRecord(std::uint8_t record) {
    return record == nbfx::ShortElement || record == nbfx::Element ||
           nbfx::IsLetterRecord(record, nbfx::PrefixElementA);
}

bool IsAttributeRecord(std::uint8_t record) {
    return record == nbfx::ShortAttribute || record == nbfx::Attribute ||
           record == nbfx::ShortXmlnsAttribute || record == nbfx::XmlnsAttribute ||
           nbfx::IsLetterRecord(record, nbfx::PrefixAttributeA);
}

// The upper bound adds 1 to take in the odd form of the last kind, 0xBD. Being in the range does
// not mean the record can be read: Text and SizedText still refuse some kinds.
bool IsTextRecord(std::uint8_t record) {
    return record >= nbfx::ZeroText && record <= nbfx::QNameDictionaryText + 1;
}

// The caller has already checked the range; element record 0x61 with first 0x5E is 3 letters on,
// so "d".
std::string LetterPrefix(std::uint8_t record, std::uint8_t first) {
    return std::string(1, static_cast<char>('a' + (record - first)));
}

// Packs three bytes into 24 bits and cuts them into four 6-bit indexes. Bytes missing from the
// last group count as zero and their characters become '='. The single byte 0x4D makes the group
// 0x4D0000, with indexes 19 and 16, so the result is "TQ==".
std::string Base64(std::span<const std::uint8_t> bytes) {
    constexpr char alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group =
            (bytes[i] << 16) | (left > 1 ? bytes[i + 1] << 8 : 0) | (left > 2 ? bytes[i + 2] : 0);
        out.push_back(alphabet[(group >> 18) & 0x3F]);
        out.push_back(alphabet[(group >> 12) & 0x3F]);
        out.push_back(left > 1 ? alphabet[(group >> 6) & 0x3F] : '=');
        out.push_back(left > 2 ? alphabet[group & 0x3F] : '=');
    }
    return out;
}

// The text form of a GUID: the first three groups are stored little-endian.
std::string Guid(std::span<const std::uint8_t> b) {
    // Each entry is the byte to print next, and -1 stands for a dash. Stored bytes 00 01 02 03
    // come out as "03020100". Indexes run up to 15 unchecked, so the span must hold 16 bytes.
    constexpr int order[] = {3, 2, 1, 0, -1, 5, 4, -1, 7, 6, -1, 8, 9, -1, 10, 11, 12, 13, 14, 15};
    constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (const int index : order) {
        if (index < 0) {
            out.push_back('-');
            continue;
        }
        out.push_back(digits[b[index] >> 4]);
        out.push_back(digits[b[index] & 0x0F]);
    }
    return out;
}

// Kept generic so that to_chars finds the shortest digits for the actual type: the float 0.1 gives
// "0.1", where widening it to double first would give "0.10000000149011612".
template <class F>
std::string FloatText(F value) {
    // XML spells these values differently from to_chars, which would write "nan" and "inf".
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    std::string text(buffer, end);
    // The exponent mark becomes upper case, so "1e+30" turns into "1E+30".
    for (char& c : text) c = c == 'e' ? 'E' : c;
    return text;
}

// Holds the state of a single parse. The bool methods return false only after an error has been
// recorded, so callers just pass the false upwards and Document turns it into a failed Result.
// Output arguments may be half filled by then, and the tree is dropped.
class Parser {
  public:
    Parser(std::span<const std::uint8_t> bytes, const NbfxLimits& limits) : in_(bytes), limits_(limits) {}

    Result<NbfxElement> Document() {
        if (!SkipComments()) return Damage();
        const auto record = in_.U8();
        if (!record) return Fail("the document holds no element");
        if (!IsElementRecord(*record))
            return UnexpectedRecord(*record, "where the root element should start");
        NbfxElement root;
        // The root counts as depth 1, so a maxDepth of 64 accepts 64 nested elements and fails on
        // the 65th.
        if (!Element(*record, 1, root)) return Damage();
        if (!SkipComments()) return Damage();
        // Only comments may follow the root; one leftover byte of another kind fails the whole
        // document.
        if (!in_.AtEnd())
            return Fail("content after the root element at offset " + std::to_string(in_.offset()));
        return root;
    }

  private:
    Result<NbfxElement> Damage() { return Result<NbfxElement>::Fail(error_); }
    Result<NbfxElement> Fail(std::string text) {
        SetError(std::move(text));
        return Damage();
    }
    Result<NbfxElement> UnexpectedRecord(std::uint8_t record, std::string_view where) {
        Refuse(record, where);
        return Damage();
    }

    // Returns false so that a caller can report and fail in one statement. An empty error_ means
    // that nothing has gone wrong yet, which is why the prefix is added here and the stored text
    // is never empty.
    bool SetError(std::string text) {
        if (error_.empty()) error_ = "binary XML: " + std::move(text);
        return false;
    }
    bool Truncated() { return SetError("truncated at offset " + std::to_string(in_.offset())); }

    // Says why a record cannot stand here; always false.
    bool Refuse(std::uint8_t record, std::string_view where) {
        // Steps back one byte to the record itself, so the record must be the last byte taken from
        // the input. A caller that has only peeked has to consume it first.
        const std::string at = " at offset " + std::to_string(in_.offset() - 1);
        if (IsDictionaryRecord(record))
            return SetError("dictionary record " + Hex(record) + at + " (no dictionary is used)");
        if (record == nbfx::Array) return SetError("array record" + at + " is not supported");
        return SetError("unexpected record " + Hex(record) + at + (where.empty() ? "" : " ") + std::string(where));
    }

    bool SkipComments() {
        // At the end of the input Peek holds no value, which compares unequal and ends the loop
        // without an error.
        while (in_.Peek() == nbfx::Comment) {
            in_.U8();
            std::string ignored;
            if (!String(ignored)) return false;
        }
        return true;
    }

    // Reads the form used for names, prefixes, URIs and comments: a variable-length count of
    // bytes, not characters, then that much UTF-8.
    bool String(std::string& out) {
        const auto length = in_.VarLength31();
        if (!length) return SetError("bad or truncated length at offset " + std::to_string(in_.offset()));
        return Utf8Bytes(*length, out);
    }

    bool Utf8Bytes(std::size_t length, std::string& out) {
        const auto bytes = in_.Take(length);
        if (!bytes) return SetError("a length of " + std::to_string(length) + " runs past the end");
        out = AsText(*bytes);
        // Checked after the copy, so on failure the output already holds the bad bytes and must
        // not be used.
        if (!IsValidUtf8(out))
            return SetError("invalid UTF-8 text before offset " + std::to_string(in_.offset()));
        return true;
    }

    // The length is in bytes here too, so two UTF-16 units need a length of 4. The result is
    // stored as UTF-8 like all other text in the tree.
    bool Utf16Bytes(std::size_t length, std::string& out) {
        const auto bytes = in_.Take(length);
        if (!bytes) return SetError("a length of " + std::to_string(length) + " runs past the end");
        auto text = Utf16LeToUtf8(*bytes);
        if (!text) return SetError("invalid UTF-16 text before offset " + std::to_string(in_.offset()));
        out = std::move(*text);
        return true;
    }

    // Expects the record byte to be consumed already and reads up to and including the end of the
    // element. The depth is tested before anything else is read, which stops the recursion between
    // Element and Content.
    bool Element(std::uint8_t record, int depth, NbfxElement& element) {
        if (depth > limits_.maxDepth)
            return SetError("elements nested deeper than " + std::to_string(limits_.maxDepth));
        if (!ElementName(record, element)) return false;
        if (!Attributes(element)) return false;
        // The element's own declarations must be in scope before its names are resolved, and stay
        // there for its children. Cutting the stack back to the mark afterwards keeps them from
        // leaking to siblings: with 2 entries outside and 3 declared here, it grows to 5 and
        // returns to 2.
        const std::size_t scopeMark = scope_.size();
        scope_.insert(scope_.end(), element.namespaces.begin(), element.namespaces.end());
        const bool ok = ResolveNames(element) && Content(depth, element);
        scope_.resize(scopeMark);
        return ok;
    }

    // The prefix comes from one of three places: a string before the local name, the record byte
    // itself, or nowhere for the short form, which leaves it empty.
    bool ElementName(std::uint8_t record, NbfxElement& element) {
        if (record == nbfx::Element && !String(element.prefix)) return false;
        if (nbfx::IsLetterRecord(record, nbfx::PrefixElementA))
            element.prefix = LetterPrefix(record, nbfx::PrefixElementA);
        return String(element.localName);
    }

    // Attributes and declarations may be mixed in the input. They are sorted into two lists, each
    // in its own input order, and attribute namespaces stay empty until ResolveNames fills them.
    bool Attributes(NbfxElement& element) {
        while (true) {
            const auto next = in_.Peek();
            if (!next) return Truncated();
            // The first record that is no attribute ends the list and is only peeked at, so
            // Content can read it. A dictionary attribute is the exception: it is consumed, so
            // that Refuse reports the right offset, and fails.
            if (!IsAttributeRecord(*next)) return !IsDictionaryAttribute(*next) || Refuse(*in_.U8(), "");
            in_.U8();
            if (*next == nbfx::ShortXmlnsAttribute || *next == nbfx::XmlnsAttribute) {
                NbfxNamespace ns;
                if (*next == nbfx::XmlnsAttribute && !String(ns.prefix)) return false;
                if (!String(ns.uri)) return false;
                element.namespaces.push_back(std::move(ns));
                continue;
            }
            NbfxAttribute attribute;
            if (*next == nbfx::Attribute && !String(attribute.prefix)) return false;
            if (nbfx::IsLetterRecord(*next, nbfx::PrefixAttributeA)) {
                attribute.prefix = LetterPrefix(*next, nbfx::PrefixAttributeA);
            }
            if (!String(attribute.localName) || !AttributeValue(attribute.value)) return false;
            element.attributes.push_back(std::move(attribute));
        }
    }

    static bool IsDictionaryAttribute(std::uint8_t record) {
        return record < nbfx::ShortElement && IsDictionaryRecord(record);
    }

    bool AttributeValue(NbfxText& value) {
        const auto record = in_.U8();
        if (!record) return Truncated();
        // An odd text record would also end an element, which makes no sense inside a start tag,
        // so only the even forms pass.
        if (!IsTextRecord(*record) || (*record & nbfx::WithEndElement) != 0) {
            return Refuse(*record, "where an attribute value should be");
        }
        return Text(*record, value);
    }

    // The two reserved prefixes are answered first, so no declaration can rebind them. The stack
    // is then searched from the innermost element outwards, and a redeclared prefix hides the
    // outer one. Without a default declaration the empty prefix means no namespace; nullopt is
    // left for a named prefix that nobody declared.
    std::optional<std::string> LookupNamespace(std::string_view prefix) const {
        if (prefix == "xml") return std::string(kXmlNamespace);
        if (prefix == "xmlns") return std::string(kXmlnsNamespace);
        for (auto it = scope_.rbegin(); it != scope_.rend(); ++it) {
            if (it->prefix == prefix) return it->uri;
        }
        if (prefix.empty()) return std::string();
        return std::nullopt;
    }

    bool ResolveNames(NbfxElement& element) {
        auto ns = LookupNamespace(element.prefix);
        if (!ns)
            return SetError("element '" + element.localName + "' uses the undeclared prefix '" +
                            element.prefix + "'");
        element.namespaceUri = std::move(*ns);
        for (auto& attribute : element.attributes) {
            // A default namespace applies to elements but not to attributes, so looking up the
            // empty prefix here would give a wrong namespace.
            if (attribute.prefix.empty()) continue;
            auto attributeNs = LookupNamespace(attribute.prefix);
            if (!attributeNs) {
                return SetError("attribute '" + attribute.localName + "' uses the undeclared prefix '" +
                                attribute.prefix + "'");
            }
            attribute.namespaceUri = std::move(*attributeNs);
        }
        return true;
    }

    // Collects nodes until the element ends, either by its own end record or by an odd text
    // record. Byte 0x83 adds the integer 1 and ends the element; 0x82 adds it and goes on.
    // Neighbouring texts stay separate nodes, also when a comment stood between them.
    bool Content(int depth, NbfxElement& element) {
        while (true) {
            const auto record = in_.U8();
            if (!record) return Truncated();
            if (*record == nbfx::EndElement) return true;
            if (*record == nbfx::Comment) {
                std::string ignored;
                if (!String(ignored)) return false;
                continue;
            }
            if (IsElementRecord(*record)) {
                NbfxElement child;
                if (!Element(*record, depth + 1, child)) return false;
                // The child is added only once it has been read whole, so the parent never holds a
                // partial one.
                element.Add(std::move(child));
                continue;
            }
            if (!IsTextRecord(*record)) return Refuse(*record, "inside an element");
            NbfxText text;
            if (!Text(*record, text)) return false;
            element.Add(std::move(text));
            if ((*record & nbfx::WithEndElement) != 0) return true;
        }
    }

    // A little-endian value of 1, 2, 4 or 8 bytes, whatever the host order.
    template <class T>
    bool Fixed(T& out) {
        // All widths are gathered in one unsigned 64-bit value. T may be a signed or unsigned
        // integer or a floating type; only its size decides how many bytes are read.
        std::uint64_t raw = 0;
        if constexpr (sizeof(T) == 1) {
            const auto v = in_.U8();
            if (!v) return Truncated();
            raw = *v;
        } else if constexpr (sizeof(T) == 2) {
            const auto v = in_.U16();
            if (!v) return Truncated();
            raw = *v;
        } else if constexpr (sizeof(T) == 4) {
            const auto v = in_.U32();
            if (!v) return Truncated();
            raw = *v;
        } else {
            const auto v = in_.U64();
            if (!v) return Truncated();
            raw = *v;
        }
        using Bits = std::conditional_t<
            sizeof(T) == 1, std::uint8_t,
            std::conditional_t<sizeof(T) == 2, std::uint16_t,
                               std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
        // bit_cast needs equal sizes, hence the narrowing first. It keeps the bit pattern: 0xFFFE
        // read as a 16-bit signed value is -2, and four bytes become a float without numeric
        // conversion.
        out = std::bit_cast<T>(static_cast<Bits>(raw));
        return true;
    }

    // The signed type sets the width and makes the widening keep the sign, so the byte 0xFF ends
    // up as -1 and not 255.
    template <class Signed>
    bool Integer(NbfxText& text) {
        Signed value{};
        if (!Fixed(value)) return false;
        text.value = static_cast<std::int64_t>(value);
        return true;
    }

    // Reads the body of a text record whose type byte was `record`.
    bool Text(std::uint8_t record, NbfxText& text) {
        if (IsDictionaryRecord(record)) return Refuse(record, "");
        // The end bit is dropped because both forms have the same body. Acting on that bit is left
        // to Content; the full record byte is still passed on for error messages.
        const std::uint8_t kind = record & ~nbfx::WithEndElement;
        switch (kind) {
            case nbfx::ZeroText:
                text.value = std::int64_t{0};
                return true;
            case nbfx::OneText:
                text.value = std::int64_t{1};
                return true;
            case nbfx::FalseText:
                text.value = false;
                return true;
            case nbfx::TrueText:
                text.value = true;
                return true;
            case nbfx::Int8Text:
                return Integer<std::int8_t>(text);
            case nbfx::Int16Text:
                return Integer<std::int16_t>(text);
            case nbfx::Int32Text:
                return Integer<std::int32_t>(text);
            case nbfx::Int64Text:
                return Integer<std::int64_t>(text);
            case nbfx::UInt64Text:
                return UnsignedText(text);
            case nbfx::BoolText:
                return BoolText(text);
            case nbfx::FloatText:
                return FloatingText<float>(text);
            case nbfx::DoubleText:
                return FloatingText<double>(text);
            case nbfx::EmptyText:
                text.value = std::string();
                return true;
            case nbfx::UniqueIdText:
                return GuidText("urn:uuid:", text);
            case nbfx::UuidText:
                return GuidText("", text);
            default:
                return SizedText(record, kind, text);
        }
    }

    // Handles the text kinds that carry a length field, all of which end up as a string. Raw bytes
    // become Base64, their usual XML text form.
    bool SizedText(std::uint8_t record, std::uint8_t kind, NbfxText& text) {
        std::string chars;
        switch (kind) {
            case nbfx::Chars8Text:
            case nbfx::Chars16Text:
            case nbfx::Chars32Text: {
                // The three sizes of a family lie 2 apart, so the distance from the 8-bit form
                // selects the length field: 0x9A - 0x98 = 2 means 16 bits.
                const auto length = TextLength(kind - nbfx::Chars8Text);
                if (!length || !Utf8Bytes(*length, chars)) return false;
                break;
            }
            case nbfx::UnicodeChars8Text:
            case nbfx::UnicodeChars16Text:
            case nbfx::UnicodeChars32Text: {
                const auto length = TextLength(kind - nbfx::UnicodeChars8Text);
                if (!length || !Utf16Bytes(*length, chars)) return false;
                break;
            }
            case nbfx::Bytes8Text:
            case nbfx::Bytes16Text:
            case nbfx::Bytes32Text: {
                const auto length = TextLength(kind - nbfx::Bytes8Text);
                if (!length) return false;
                const auto bytes = in_.Take(*length);
                if (!bytes) return SetError("a length of " + std::to_string(*length) + " runs past the end");
                chars = Base64(*bytes);
                break;
            }
            default:
                // Kinds without a case, such as DecimalText or DateTimeText, fail here. Nothing
                // after the record byte has been read, so the offset less 1 is its position.
                return SetError("unsupported text record " + Hex(record) + " at offset " +
                                std::to_string(in_.offset() - 1));
        }
        text.value = std::move(chars);
        return true;
    }

    // The length field of an 8-, 16- or 32-bit sized text record; `step` is 0, 2 or 4.
    std::optional<std::size_t> TextLength(int step) {
        if (step == 0) {
            const auto length = in_.U8();
            if (!length) Truncated();
            // An empty optional stays empty when converted to the wider type, so the error
            // recorded above reaches the caller as nullopt.
            return length;
        }
        if (step == 2) {
            const auto length = in_.U16();
            if (!length) Truncated();
            return length;
        }
        const auto length = in_.I32();
        if (!length) {
            Truncated();
            return std::nullopt;
        }
        // The 32-bit length is signed. Without this test, -1 would turn into a huge size in the
        // cast below.
        if (*length < 0) {
            SetError("negative length at offset " + std::to_string(in_.offset() - 4));
            return std::nullopt;
        }
        return static_cast<std::size_t>(*length);
    }

    // The tree holds signed 64-bit integers only, so larger values are kept as decimal text:
    // 9223372036854775807 stays a number, 9223372036854775808 becomes a string.
    bool UnsignedText(NbfxText& text) {
        std::uint64_t value = 0;
        if (!Fixed(value)) return false;
        if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            text.value = static_cast<std::int64_t>(value);
        } else {
            text.value = std::to_string(value);
        }
        return true;
    }

    bool BoolText(NbfxText& text) {
        const auto value = in_.U8();
        if (!value) return Truncated();
        // Only 0 and 1 are accepted; other bytes are damage rather than true.
        if (*value > 1)
            return SetError("a boolean of " + std::to_string(*value) + " at offset " +
                            std::to_string(in_.offset() - 1));
        text.value = *value == 1;
        return true;
    }

    template <class F>
    bool FloatingText(NbfxText& text) {
        F value{};
        if (!Fixed(value)) return false;
        text.value = FloatText(value);
        return true;
    }

    // The two GUID kinds differ only in the lead put before the same 16-byte form.
    bool GuidText(std::string_view lead, NbfxText& text) {
        const auto bytes = in_.Take(16);
        if (!bytes) return Truncated();
        text.value = std::string(lead) + Guid(*bytes);
        return true;
    }

    ByteReader in_;
    // A reference, not a copy: the limits must outlive the parser. Read keeps to this, as its
    // parser is gone before the call returns.
    const NbfxLimits& limits_;
    // Declarations of the open elements, outermost first.
    std::vector<NbfxNamespace> scope_;
    // The first problem found; later ones would only be its consequences.
    std::string error_;
};

}  // namespace

// An input of exactly maxBytes is still accepted. Each call builds its own Parser, so no scope or
// error carries over between documents.
Result<NbfxElement> NbfxReader::Read(std::span<const std::uint8_t> bytes, const NbfxLimits& limits) {
    if (bytes.size() > limits.maxBytes) {
        return Result<NbfxElement>::Fail("binary XML: " + std::to_string(bytes.size()) +
                                         " bytes is more than the limit of " +
                                         std::to_string(limits.maxBytes));
    }
    Parser parser(bytes, limits);
    return parser.Document();
}

}  // namespace engine::formats

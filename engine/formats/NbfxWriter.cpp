/*
 * Serialises an element tree to binary XML, choosing a compact record for each name and value.
 * Write runs one Emitter, whose Element method writes the start tag, calls itself for child
 * elements and appends everything to a single output buffer. Only prefixes and declarations are
 * written, never a node's namespaceUri, so the tree must carry declarations that match its
 * prefixes for the reader to resolve them. Where an element's last record is text, its end is
 * folded into that record.
 */
#include "engine/formats/NbfxWriter.h"

#include <limits>
#include <string_view>

#include "engine/formats/ByteWriter.h"
#include "engine/formats/NbfxRecords.h"
#include "engine/formats/Utf8.h"

namespace engine::formats {

namespace {

// Only one lower-case ASCII letter has a record of its own; "A" or "ab" must be written out as a
// string.
bool IsLetterPrefix(std::string_view prefix) {
    return prefix.size() == 1 && prefix[0] >= 'a' && prefix[0] <= 'z';
}

// Needs a prefix that passed IsLetterPrefix, since it reads the first character unchecked. The
// result is 0 for "a" and 25 for "z".
std::uint8_t Letter(std::string_view prefix) {
    return static_cast<std::uint8_t>(prefix[0] - 'a');
}

class Emitter {
  public:
    std::vector<std::uint8_t> Take() { return out_.Take(); }

    void Element(const NbfxElement& element) {
        StartElement(element);
        for (const auto& attribute : element.attributes) Attribute(attribute);
        // The platform writer keeps declarations until the start tag closes, so they follow the attributes.
        for (const auto& ns : element.namespaces) Namespace(ns);
        // Found before the loop because a text record must know, when written, whether it also
        // ends the element. A lone integer 5 becomes 0x89 0x05, with no end record after it.
        const std::size_t last = LastWritten(element.content);
        for (std::size_t i = 0; i < element.content.size(); ++i) {
            const auto& node = element.content[i];
            if (const auto* child = node.element()) {
                Element(*child);
            } else if (Text(*node.text(), i == last) && i == last) {
                return;
            }
        }
        // Reached when the content is empty, writes nothing or finishes with a child element.
        out_.U8(nbfx::EndElement);
    }

  private:
    // Must agree with Text on what is skipped. If an empty string counted as the last node, the
    // end bit would go to a text that is never written.
    static bool WritesNothing(const NbfxNode& node) {
        const auto* text = node.text();
        const auto* chars = text ? std::get_if<std::string>(&text->value) : nullptr;
        return chars && chars->empty();
    }

    // The index of the last node that writes a record, where the end element can be folded in;
    // the content's size when there is none.
    static std::size_t LastWritten(const std::vector<NbfxNode>& content) {
        for (std::size_t i = content.size(); i > 0; --i) {
            if (!WritesNothing(content[i - 1])) return i - 1;
        }
        return content.size();
    }

    void String(std::string_view text) {
        out_.VarLength31(static_cast<std::uint32_t>(text.size()));
        out_.Text(text);
    }

    void StartElement(const NbfxElement& element) {
        if (element.prefix.empty()) {
            out_.U8(nbfx::ShortElement);
        } else if (IsLetterPrefix(element.prefix)) {
            // The letter is added to the first record of the range: prefix "d" gives 0x5E + 3 =
            // 0x61, and no prefix string follows.
            out_.U8(nbfx::PrefixElementA + Letter(element.prefix));
        } else {
            out_.U8(nbfx::Element);
            String(element.prefix);
        }
        String(element.localName);
    }

    void Attribute(const NbfxAttribute& attribute) {
        if (attribute.prefix.empty()) {
            out_.U8(nbfx::ShortAttribute);
        } else if (IsLetterPrefix(attribute.prefix)) {
            out_.U8(nbfx::PrefixAttributeA + Letter(attribute.prefix));
        } else {
            out_.U8(nbfx::Attribute);
            String(attribute.prefix);
        }
        String(attribute.localName);
        // An attribute needs a value record even when its text is empty, so the skipped string is
        // replaced by EmptyText. The end flag is false because an attribute value cannot end an
        // element.
        if (!Text(attribute.value, false)) out_.U8(nbfx::EmptyText);
    }

    // Declarations have no letter records, so even a one-letter prefix is written as a string.
    void Namespace(const NbfxNamespace& ns) {
        if (ns.prefix.empty()) {
            out_.U8(nbfx::ShortXmlnsAttribute);
        } else {
            out_.U8(nbfx::XmlnsAttribute);
            String(ns.prefix);
        }
        String(ns.uri);
    }

    // Writes one text record, which closes the element when `closes` is set, and says whether it
    // wrote one: an empty string writes nothing.
    bool Text(const NbfxText& text, bool closes) {
        const std::uint8_t end = closes ? nbfx::WithEndElement : 0;
        if (const auto* flag = std::get_if<bool>(&text.value)) {
            out_.U8((*flag ? nbfx::TrueText : nbfx::FalseText) | end);
            return true;
        }
        if (const auto* number = std::get_if<std::int64_t>(&text.value)) {
            Integer(*number, end);
            return true;
        }
        const auto& chars = std::get<std::string>(text.value);
        if (chars.empty()) return false;
        Chars(chars, end);
        return true;
    }

    // Takes the narrowest signed form that holds the value, with 0 and 1 inside the record byte
    // itself. 200 is above the 8-bit maximum of 127 and goes out as 16 bits; -1 is the single byte
    // 0xFF, which the reader widens back to -1.
    void Integer(std::int64_t value, std::uint8_t end) {
        if (value == 0) {
            out_.U8(nbfx::ZeroText | end);
        } else if (value == 1) {
            out_.U8(nbfx::OneText | end);
        } else if (value >= std::numeric_limits<std::int8_t>::min() &&
                   value <= std::numeric_limits<std::int8_t>::max()) {
            out_.U8(nbfx::Int8Text | end);
            out_.U8(static_cast<std::uint8_t>(value));
        } else if (value >= std::numeric_limits<std::int16_t>::min() &&
                   value <= std::numeric_limits<std::int16_t>::max()) {
            out_.U8(nbfx::Int16Text | end);
            out_.U16(static_cast<std::uint16_t>(value));
        } else if (value >= std::numeric_limits<std::int32_t>::min() &&
                   value <= std::numeric_limits<std::int32_t>::max()) {
            out_.U8(nbfx::Int32Text | end);
            out_.U32(static_cast<std::uint32_t>(value));
        } else {
            out_.U8(nbfx::Int64Text | end);
            out_.U64(static_cast<std::uint64_t>(value));
        }
    }

    // The platform writer stores the one-character texts "0" and "1" as number records, and
    // switches to UTF-16 when that is shorter than UTF-8 by its rule of thumb.
    void Chars(const std::string& chars, std::uint8_t end) {
        // Such a text comes back from the reader as an integer; ToString gives the same
        // characters, but the kind held has changed.
        if (chars == "0") return out_.U8(nbfx::ZeroText | end);
        if (chars == "1") return out_.U8(nbfx::OneText | end);
        const std::size_t units = Utf16Length(chars);
        // The division drops the remainder. Two characters of 3 UTF-8 bytes each give 6 / 2 = 3 >
        // 2 units and become UTF-16; a single one gives 1 > 1 and stays UTF-8, as does plain
        // ASCII.
        if (chars.size() / 2 > units) {
            std::vector<std::uint8_t> utf16;
            AppendUtf16Le(chars, utf16);
            // The length counts bytes, not UTF-16 units, and this is what the reader expects.
            LengthPrefixed(nbfx::UnicodeChars8Text, utf16.size(), end);
            out_.Bytes(utf16);
            return;
        }
        LengthPrefixed(nbfx::Chars8Text, chars.size(), end);
        out_.Text(chars);
    }

    // Picks the 8-, 16- or 32-bit length form of a Chars or UnicodeChars record.
    void LengthPrefixed(std::uint8_t record8, std::size_t length, std::uint8_t end) {
        if (length <= std::numeric_limits<std::uint8_t>::max()) {
            out_.U8(record8 | end);
            out_.U8(static_cast<std::uint8_t>(length));
        } else if (length <= std::numeric_limits<std::uint16_t>::max()) {
            // Steps to the next size in the group: 256 bytes of UTF-8 use record 0x98 + 2 = 0x9A.
            // The sum stays even, so the end bit can still be added.
            out_.U8(static_cast<std::uint8_t>(record8 + 2) | end);
            out_.U16(static_cast<std::uint16_t>(length));
        } else {
            out_.U8(static_cast<std::uint8_t>(record8 + 4) | end);
            out_.U32(static_cast<std::uint32_t>(length));
        }
    }

    ByteWriter out_;
};

}  // namespace

std::vector<std::uint8_t> NbfxWriter::Write(const NbfxElement& root) {
    Emitter emitter;
    emitter.Element(root);
    return emitter.Take();
}

}  // namespace engine::formats

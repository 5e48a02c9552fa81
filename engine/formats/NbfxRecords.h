/*
 * Names the one-byte record types shared by the reader and the writer, together with the test for
 * the record ranges that hold a prefix letter. Both sides do arithmetic on these values, so the
 * spacing matters as much as the numbers: text kinds are even to leave the low bit free, and the
 * letter ranges are 26 values wide.
 */
#pragma once
// Record type bytes of binary XML that this engine writes or recognises. A text record's odd
// successor is the same text followed by the end of its element.
#include <cstdint>

namespace engine::formats::nbfx {

inline constexpr std::uint8_t EndElement = 0x01;
inline constexpr std::uint8_t Comment = 0x02;
inline constexpr std::uint8_t Array = 0x03;
inline constexpr std::uint8_t ShortAttribute = 0x04;
inline constexpr std::uint8_t Attribute = 0x05;
inline constexpr std::uint8_t ShortDictionaryAttribute = 0x06;
inline constexpr std::uint8_t DictionaryAttribute = 0x07;
inline constexpr std::uint8_t ShortXmlnsAttribute = 0x08;
inline constexpr std::uint8_t XmlnsAttribute = 0x09;
inline constexpr std::uint8_t ShortDictionaryXmlnsAttribute = 0x0A;
inline constexpr std::uint8_t DictionaryXmlnsAttribute = 0x0B;
// The first of 26 records, one for each prefix letter, so the range runs to 0x25 and the next one
// starts right after it.
inline constexpr std::uint8_t PrefixDictionaryAttributeA = 0x0C;
inline constexpr std::uint8_t PrefixAttributeA = 0x26;
// Attribute and declaration records all lie below this value, which the reader uses to tell a
// dictionary attribute from a dictionary element.
inline constexpr std::uint8_t ShortElement = 0x40;
inline constexpr std::uint8_t Element = 0x41;
inline constexpr std::uint8_t ShortDictionaryElement = 0x42;
inline constexpr std::uint8_t DictionaryElement = 0x43;
inline constexpr std::uint8_t PrefixDictionaryElementA = 0x44;
inline constexpr std::uint8_t PrefixElementA = 0x5E;
inline constexpr std::uint8_t LetterCount = 26;

inline constexpr std::uint8_t ZeroText = 0x80;
inline constexpr std::uint8_t OneText = 0x82;
inline constexpr std::uint8_t FalseText = 0x84;
inline constexpr std::uint8_t TrueText = 0x86;
inline constexpr std::uint8_t Int8Text = 0x88;
inline constexpr std::uint8_t Int16Text = 0x8A;
inline constexpr std::uint8_t Int32Text = 0x8C;
inline constexpr std::uint8_t Int64Text = 0x8E;
inline constexpr std::uint8_t FloatText = 0x90;
inline constexpr std::uint8_t DoubleText = 0x92;
inline constexpr std::uint8_t DecimalText = 0x94;
inline constexpr std::uint8_t DateTimeText = 0x96;
// The 8-, 16- and 32-bit forms must stay 2 apart, here and in the Bytes and UnicodeChars groups:
// the reader subtracts to find the length size and the writer adds 2 or 4.
inline constexpr std::uint8_t Chars8Text = 0x98;
inline constexpr std::uint8_t Chars16Text = 0x9A;
inline constexpr std::uint8_t Chars32Text = 0x9C;
inline constexpr std::uint8_t Bytes8Text = 0x9E;
inline constexpr std::uint8_t Bytes16Text = 0xA0;
inline constexpr std::uint8_t Bytes32Text = 0xA2;
inline constexpr std::uint8_t StartListText = 0xA4;
inline constexpr std::uint8_t EndListText = 0xA6;
inline constexpr std::uint8_t EmptyText = 0xA8;
inline constexpr std::uint8_t DictionaryText = 0xAA;
inline constexpr std::uint8_t UniqueIdText = 0xAC;
inline constexpr std::uint8_t TimeSpanText = 0xAE;
inline constexpr std::uint8_t UuidText = 0xB0;
inline constexpr std::uint8_t UInt64Text = 0xB2;
inline constexpr std::uint8_t BoolText = 0xB4;
inline constexpr std::uint8_t UnicodeChars8Text = 0xB6;
inline constexpr std::uint8_t UnicodeChars16Text = 0xB8;
inline constexpr std::uint8_t UnicodeChars32Text = 0xBA;
inline constexpr std::uint8_t QNameDictionaryText = 0xBC;
// A flag to combine with an even text record, as in 0x98 | 0x01 = 0x99. It has the same value as
// EndElement, which is a whole record.
inline constexpr std::uint8_t WithEndElement = 0x01;

// The sum is computed as int, so it cannot wrap around. For 0x5E the range is 0x5E to 0x77.
inline constexpr bool IsLetterRecord(std::uint8_t record, std::uint8_t first) {
    return record >= first && record < first + LetterCount;
}

}  // namespace engine::formats::nbfx

#pragma once
// What the binary XML fuzzer checks for one input: reading never fails unsafely, and whatever
// reads is written canonically, reads again, and writes the same bytes the second time. The
// regression test runs the same check over every stored input.
#include <cstdint>
#include <span>

#include "engine/formats/DataContractReader.h"
#include "engine/formats/NbfxReader.h"
#include "engine/formats/NbfxWriter.h"

namespace engine::formats::fuzz {

// Maps every child of the root as each kind of member, as record code would.
inline void MapMembers(const NbfxElement& root) {
    auto reader = DataContractReader::Root(root, root.localName, root.namespaceUri);
    if (!reader) return;
    for (const NbfxElement* child : root.ChildElements()) {
        // A fresh cursor for each kind, so that one refusal does not hide the others.
        std::int32_t number = 0;
        bool flag = false;
        std::optional<std::string> text;
        std::optional<std::vector<std::optional<std::int32_t>>> entries;
        DataContractReader member = reader.value();
        member.Int(child->localName, number);
        member = reader.value();
        member.Bool(child->localName, flag);
        member = reader.value();
        member.String(child->localName, text);
        const auto children = child->ChildElements();
        if (children.empty()) continue;
        member = reader.value();
        member.Array(child->localName, children[0]->localName, children[0]->namespaceUri, entries,
                     [](DataContractReader& item, std::int32_t& value) { item.Int("value", value); });
    }
}

// False when a property is broken; the input is then a finding.
inline bool NbfxReaderTarget(std::span<const std::uint8_t> input) {
    const auto read = NbfxReader::Read(input);
    if (!read) return true;
    MapMembers(*read);
    // Canonical text can be longer than the typed records it came from.
    const NbfxLimits roomy{8 * input.size() + 64, NbfxLimits{}.maxDepth};
    const auto written = NbfxWriter::Write(*read);
    const auto again = NbfxReader::Read(written, roomy);
    if (!again) return false;
    return NbfxWriter::Write(*again) == written;
}

}  // namespace engine::formats::fuzz

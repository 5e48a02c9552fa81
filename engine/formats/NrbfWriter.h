#pragma once
// Writes binary object streams record by record, and whole streams for one class the way the
// platform's binary formatter lays them out.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/formats/ByteWriter.h"
#include "engine/formats/NrbfLayout.h"
#include "engine/formats/NrbfValue.h"
#include "engine/formats/Result.h"

namespace engine::formats {

class NrbfWriter {
  public:
    // The stream for `root`, an object of `layout`: header (root 1), library 2, the root's class
    // record with its members (primitives and strings inline, arrays and nested objects by
    // reference, numbered in the order they are met), then each referenced object in that order,
    // nested objects as ClassWithId records, and the message end.
    static Result<std::vector<std::uint8_t>> Serialize(const NrbfClassLayout& layout, const NrbfObject& root);

    void SerializationHeader(std::int32_t rootId, std::int32_t headerId);
    void BinaryLibrary(std::int32_t libraryId, std::string_view name);
    void ClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassLayout& layout,
                                  std::int32_t libraryId);
    void ClassWithId(std::int32_t objectId, std::int32_t metadataId);
    // A primitive member value, written inline without a record type.
    void MemberPrimitive(const NrbfPrimitive& value);
    void MemberReference(std::int32_t idRef);
    void ObjectNull();
    void ObjectNullMultiple256(std::uint8_t count);
    void BinaryObjectString(std::int32_t objectId, std::string_view value);
    void ArraySinglePrimitive(std::int32_t objectId, const NrbfPrimitiveArray& array);
    void MessageEnd();

    const std::vector<std::uint8_t>& bytes() const { return out_.bytes(); }
    std::vector<std::uint8_t> Take() { return out_.Take(); }

  private:
    void Record(NrbfRecordType type) { out_.U8(static_cast<std::uint8_t>(type)); }
    void LengthPrefixed(std::string_view text);

    ByteWriter out_;
};

}  // namespace engine::formats

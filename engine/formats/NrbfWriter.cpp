/*
 * Turns one object tree into a binary object stream, in two layers. NrbfWriter appends single
 * records to its byte buffer without checking them, while StreamLayout decides their order, hands
 * out the ids and tests each member against the layout before writing it. Arrays and nested
 * objects wait in a queue instead of being written by recursion. The stream describes a single
 * class, the root's, so every nested object must match that same layout.
 */
#include "engine/formats/NrbfWriter.h"

#include <bit>
#include <deque>

namespace engine::formats {

namespace {

// Also the metadata id that nested objects name, since the root's record is the one that carries
// the class description.
constexpr std::int32_t kRootId = 1;
constexpr std::int32_t kLibraryId = 2;

// Null passes for every type but Primitive: a primitive is written inline without a record, so it
// has no way to say null.
bool Fits(const NrbfMemberType& type, const NrbfValue& value) {
    if (std::holds_alternative<NrbfNull>(value)) return type.binaryType != NrbfBinaryType::Primitive;
    switch (type.binaryType) {
        case NrbfBinaryType::Primitive: {
            const auto* primitive = std::get_if<NrbfPrimitive>(&value);
            return primitive && NrbfPrimitiveTypeOf(*primitive) == type.primitive;
        }
        case NrbfBinaryType::String:
            return std::holds_alternative<std::string>(value);
        case NrbfBinaryType::PrimitiveArray: {
            const auto* array = std::get_if<NrbfPrimitiveArray>(&value);
            if (!array || array->type != type.primitive) return false;
            // The array record stores one type for all its items, so an item of another type could
            // not be told apart when read. An empty array passes.
            for (const auto& item : array->items) {
                if (NrbfPrimitiveTypeOf(item) != array->type) return false;
            }
            return true;
        }
        case NrbfBinaryType::Class: {
            const auto* object = std::get_if<NrbfObjectPtr>(&value);
            // A null pointer is refused because Write later dereferences it without another test;
            // an absent object has to be given as NrbfNull.
            return object && *object;
        }
    }
    return false;
}

// Lays out a whole stream: objects met as references are numbered in order and written after the
// object that holds them, first met first written.
class StreamLayout {
  public:
    explicit StreamLayout(const NrbfClassLayout& layout) : layout_(layout) {}

    Result<std::vector<std::uint8_t>> Write(const NrbfObject& root) {
        writer_.SerializationHeader(kRootId, -1);
        writer_.BinaryLibrary(kLibraryId, layout_.libraryName);
        writer_.ClassWithMembersAndTypes(kRootId, layout_, kLibraryId);
        if (!Members(root)) return Result<std::vector<std::uint8_t>>::Fail(error_);
        // The queue grows while it drains: a nested object puts its own arrays and objects behind
        // those already waiting.
        while (!pending_.empty()) {
            // Copied before the pop, which destroys the front entry.
            const auto [id, value] = pending_.front();
            pending_.pop_front();
            if (const auto* array = std::get_if<NrbfPrimitiveArray>(value)) {
                writer_.ArraySinglePrimitive(id, *array);
                continue;
            }
            writer_.ClassWithId(id, kRootId);
            if (!Members(*std::get<NrbfObjectPtr>(*value)))
                return Result<std::vector<std::uint8_t>>::Fail(error_);
        }
        writer_.MessageEnd();
        return writer_.Take();
    }

  private:
    // Values are written without their names, so members must come in the layout's order. On a
    // mismatch the earlier members are already in the buffer, which is why Write then returns only
    // the error and no bytes.
    bool Members(const NrbfObject& object) {
        if (object.members.size() != layout_.members.size()) {
            error_ = "binary object: an object of " + layout_.className + " needs " +
                     std::to_string(layout_.members.size()) + " members";
            return false;
        }
        for (std::size_t i = 0; i < object.members.size(); ++i) {
            const auto& expected = layout_.members[i];
            const auto& member = object.members[i];
            if (member.name != expected.name || !Fits(expected.type, member.value)) {
                error_ = "binary object: member '" + member.name + "' does not match the layout";
                return false;
            }
            Member(member.value);
        }
        return true;
    }

    // Relies on Fits having passed the value, so what is left after the first three cases is an
    // array or a non-null object. Nulls and primitives use up no id. Root members string, array,
    // object, string get 3, 4, 5 and 6, and the first string inside that object gets 7.
    void Member(const NrbfValue& value) {
        if (std::holds_alternative<NrbfNull>(value)) return writer_.ObjectNull();
        if (const auto* primitive = std::get_if<NrbfPrimitive>(&value))
            return writer_.MemberPrimitive(*primitive);
        if (const auto* text = std::get_if<std::string>(&value))
            return writer_.BinaryObjectString(nextId_++, *text);
        writer_.MemberReference(nextId_);
        // The queue points into the caller's tree, which must stay alive and unchanged until Write
        // returns. The id is the one just written as the reference, and only here does the counter
        // move on. An object held by two members is queued twice, under two ids.
        pending_.push_back({nextId_++, &value});
    }

    const NrbfClassLayout& layout_;
    NrbfWriter writer_;
    // Ids after the root's and the library's.
    std::int32_t nextId_ = kLibraryId + 1;
    // Referenced arrays and objects not yet written, with the ids they were given.
    std::deque<std::pair<std::int32_t, const NrbfValue*>> pending_;
    std::string error_;
};

}  // namespace

// Each call uses its own StreamLayout, so ids start afresh.
Result<std::vector<std::uint8_t>> NrbfWriter::Serialize(const NrbfClassLayout& layout,
                                                        const NrbfObject& root) {
    return StreamLayout(layout).Write(root);
}

void NrbfWriter::SerializationHeader(std::int32_t rootId, std::int32_t headerId) {
    Record(NrbfRecordType::SerializedStreamHeader);
    out_.I32(rootId);
    out_.I32(headerId);
    out_.I32(1);
    out_.I32(0);
}

void NrbfWriter::BinaryLibrary(std::int32_t libraryId, std::string_view name) {
    Record(NrbfRecordType::BinaryLibrary);
    out_.I32(libraryId);
    LengthPrefixed(name);
}

// For a primitive, a string and a class member this gives three names, three type bytes, then the
// primitive's type and the class name with its library id; the string adds no info.
void NrbfWriter::ClassWithMembersAndTypes(std::int32_t objectId, const NrbfClassLayout& layout,
                                          std::int32_t libraryId) {
    Record(NrbfRecordType::ClassWithMembersAndTypes);
    out_.I32(objectId);
    LengthPrefixed(layout.className);
    out_.I32(static_cast<std::int32_t>(layout.members.size()));
    for (const auto& member : layout.members) LengthPrefixed(member.name);
    for (const auto& member : layout.members) out_.U8(static_cast<std::uint8_t>(member.type.binaryType));
    // The additional infos follow all type bytes, one for each member type that has one.
    for (const auto& member : layout.members) {
        const auto binaryType = member.type.binaryType;
        if (binaryType == NrbfBinaryType::Primitive || binaryType == NrbfBinaryType::PrimitiveArray) {
            out_.U8(static_cast<std::uint8_t>(member.type.primitive));
        } else if (binaryType == NrbfBinaryType::Class) {
            LengthPrefixed(layout.className);
            out_.I32(libraryId);
        }
    }
    out_.I32(libraryId);
}

// The member values follow directly, with their count and types taken from the record named by
// metadataId, which must therefore come earlier in the stream.
void NrbfWriter::ClassWithId(std::int32_t objectId, std::int32_t metadataId) {
    Record(NrbfRecordType::ClassWithId);
    out_.I32(objectId);
    out_.I32(metadataId);
}

void NrbfWriter::MemberPrimitive(const NrbfPrimitive& value) {
    std::visit(
        [this](auto v) {
            using T = decltype(v);
            if constexpr (std::is_same_v<T, bool>) {
                out_.U8(v ? 1 : 0);
            } else if constexpr (sizeof(T) == 1) {
                out_.U8(static_cast<std::uint8_t>(v));
            } else if constexpr (sizeof(T) == 2) {
                // bit_cast keeps the bit pattern where a cast would convert the value: a 4-byte
                // float of 1.0 goes out as 0x3F800000, not as 1.
                out_.U16(std::bit_cast<std::uint16_t>(v));
            } else if constexpr (sizeof(T) == 4) {
                out_.U32(std::bit_cast<std::uint32_t>(v));
            } else {
                out_.U64(std::bit_cast<std::uint64_t>(v));
            }
        },
        value);
}

void NrbfWriter::MemberReference(std::int32_t idRef) {
    Record(NrbfRecordType::MemberReference);
    out_.I32(idRef);
}

void NrbfWriter::ObjectNull() {
    Record(NrbfRecordType::ObjectNull);
}

void NrbfWriter::ObjectNullMultiple256(std::uint8_t count) {
    Record(NrbfRecordType::ObjectNullMultiple256);
    out_.U8(count);
}

void NrbfWriter::BinaryObjectString(std::int32_t objectId, std::string_view value) {
    Record(NrbfRecordType::BinaryObjectString);
    out_.I32(objectId);
    LengthPrefixed(value);
}

// Items follow one another without types of their own, so the caller must see to it that they all
// match array.type; Serialize does so through Fits.
void NrbfWriter::ArraySinglePrimitive(std::int32_t objectId, const NrbfPrimitiveArray& array) {
    Record(NrbfRecordType::ArraySinglePrimitive);
    out_.I32(objectId);
    out_.I32(static_cast<std::int32_t>(array.items.size()));
    out_.U8(static_cast<std::uint8_t>(array.type));
    for (const auto& item : array.items) MemberPrimitive(item);
}

void NrbfWriter::MessageEnd() {
    Record(NrbfRecordType::MessageEnd);
}

// The length counts bytes of the text, not characters.
void NrbfWriter::LengthPrefixed(std::string_view text) {
    out_.VarLength31(static_cast<std::uint32_t>(text.size()));
    out_.Text(text);
}

}  // namespace engine::formats

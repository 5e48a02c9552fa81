/*
 * Turns a byte stream into a tree of objects in two phases. A single forward pass checks each
 * record against the expected layout and files objects, strings and arrays in tables, with
 * references noted but not followed. Once the end record is seen, the references are checked
 * against the table of ids, and the tree is then built from the root by moving values out of those
 * tables. The steps share one cursor and one error text, and each step relies on the checks of the
 * step before it.
 */
#include "engine/formats/NrbfReader.h"

#include <bit>
#include <map>
#include <optional>
#include <string>

#include "engine/formats/ByteReader.h"
#include "engine/formats/Utf8.h"

namespace engine::formats {

namespace {

std::string Quoted(std::string_view text) {
    return "'" + std::string(text) + "'";
}

// Holds the state of one parse and serves for one call of Parse, since the cursor moves on and the
// tables are emptied into the result.
class StreamParser {
  public:
    StreamParser(std::span<const std::uint8_t> bytes, const NrbfClassLayout& layout, const NrbfLimits& limits)
        : in_(bytes), layout_(layout), limits_(limits) {}

    Result<NrbfObject> Parse() {
        // The order matters: Resolve needs the complete id table, and Build relies on Resolve
        // having found every id and refused a second use.
        if (!Header() || !Records() || !RootRead() || !Resolve()) return Result<NrbfObject>::Fail(error_);
        // The root is always index 0, because RootFirst refuses other objects before it and
        // ClassRecord runs once. Its depth counts as 1.
        auto root = Build(0, 1);
        if (!root) return Result<NrbfObject>::Fail(error_);
        // Use counts alone do not catch a closed loop: objects 2 and 3 that refer only to each
        // other are each used once, yet the root never reaches them. With three objects defined
        // and one built, 1 != 3 ends here.
        if (built_ != objects_.size()) {
            Fail("objects outside the tree from the root");
            return Result<NrbfObject>::Fail(error_);
        }
        return std::move(*root);
    }

  private:
    enum class Kind { Library, Object, String, Array };

    struct Defined {
        Kind kind;
        // Index into objects_, strings_ or arrays_.
        std::size_t index = 0;
        // Set when a member holds the value in place or a reference claims it; a second claim is
        // an error, and so is none.
        bool used = false;
    };

    // An object between the two phases: values read in place are already in their slots, while
    // referenced ones wait as null until Build fills them.
    struct ParsedObject {
        std::vector<NrbfValue> members;
        // Members filled by reference: (member index, index into references_).
        std::vector<std::pair<std::size_t, std::size_t>> references;
    };

    struct Reference {
        std::int32_t id;
        NrbfMemberType expected;
        // Where the resolved value goes once every record is read.
        std::size_t object;
        std::size_t member;
    };

    // Keeps the first error, so the cause closest to the damage is reported even if callers fail
    // again on the way out. Returns false so that checks can end with it.
    bool Fail(std::string text) {
        if (error_.empty()) error_ = "binary object: " + std::move(text);
        return false;
    }
    bool Truncated() { return Fail("truncated at offset " + std::to_string(in_.offset())); }

    bool Int32(std::int32_t& out) {
        const auto value = in_.I32();
        if (!value) return Truncated();
        out = *value;
        return true;
    }

    bool Byte(std::uint8_t& out) {
        const auto value = in_.U8();
        if (!value) return Truncated();
        out = *value;
        return true;
    }

    // The length counts bytes, not characters. The text must be valid UTF-8, so names and string
    // values in the result are too.
    bool LengthPrefixed(std::string& out) {
        const auto length = in_.VarLength31();
        if (!length) return Fail("bad or truncated string length at offset " + std::to_string(in_.offset()));
        const auto bytes = in_.Take(*length);
        if (!bytes) return Fail("a string of " + std::to_string(*length) + " bytes runs past the end");
        out = AsText(*bytes);
        if (!IsValidUtf8(out))
            return Fail("invalid UTF-8 in a string before offset " + std::to_string(in_.offset()));
        return true;
    }

    bool Expect(std::string_view what, std::string_view expected) {
        std::string found;
        if (!LengthPrefixed(found)) return false;
        if (found != expected)
            return Fail(std::string(what) + " " + Quoted(found) + " is not " + Quoted(expected));
        return true;
    }

    bool ExpectInt(std::string_view what, std::int32_t expected) {
        std::int32_t found = 0;
        if (!Int32(found)) return false;
        if (found != expected)
            return Fail(std::string(what) + " " + std::to_string(found) + " is not " +
                        std::to_string(expected));
        return true;
    }

    bool Header() {
        std::uint8_t record = 0;
        if (!Byte(record)) return false;
        // The header fields follow in a fixed order: root id, header id -1, then version 1.0.
        if (record != static_cast<std::uint8_t>(NrbfRecordType::SerializedStreamHeader)) {
            return Fail("the stream does not start with a header");
        }
        if (!Int32(rootId_)) return false;
        if (rootId_ <= 0) return Fail("root id " + std::to_string(rootId_) + " is not positive");
        return ExpectInt("header id", -1) && ExpectInt("major version", 1) && ExpectInt("minor version", 0);
    }

    bool Records() {
        while (true) {
            // Taken before the record byte is read, so the message below points at the record
            // itself.
            const std::size_t at = in_.offset();
            std::uint8_t record = 0;
            if (!Byte(record)) return false;
            // A byte with no matching enumerator is still a valid value of the enum, as its
            // underlying type is fixed, and lands in the default case.
            switch (static_cast<NrbfRecordType>(record)) {
                case NrbfRecordType::MessageEnd:
                    return true;
                // The library skips the RootFirst check because it has to precede the class record
                // that names it.
                case NrbfRecordType::BinaryLibrary:
                    if (!Library()) return false;
                    continue;
                case NrbfRecordType::ClassWithMembersAndTypes:
                    if (!ClassRecord()) return false;
                    continue;
                case NrbfRecordType::ClassWithId:
                    if (!RootFirst(record) || !ClassWithId()) return false;
                    continue;
                case NrbfRecordType::BinaryObjectString:
                    if (!RootFirst(record) || !StringRecord(false)) return false;
                    continue;
                case NrbfRecordType::ArraySinglePrimitive:
                    // An array written apart has no member yet to compare with, so None lets any
                    // supported element type through; Matches compares it once a reference claims
                    // it.
                    if (!RootFirst(record) || !ArrayRecord(NrbfPrimitiveType::None, false)) return false;
                    continue;
                default:
                    return Fail("record type " + std::to_string(record) + " at offset " + std::to_string(at) +
                                " is not expected");
            }
        }
    }

    bool RootRead() { return metadataId_ || Fail("the stream ends before the root object"); }

    // The root's class record comes before every other object.
    bool RootFirst(std::uint8_t record) {
        if (metadataId_) return true;
        return Fail("record type " + std::to_string(record) + " comes before the root object");
    }

    // Libraries, objects, strings and arrays share one id space, so a string cannot reuse an
    // object's id. Callers pass the table's current size as the index, and must append the entry
    // right after.
    bool Define(std::int32_t id, Kind kind, std::size_t index, bool used) {
        if (id <= 0) return Fail("id " + std::to_string(id) + " is not positive");
        if (!defined_.emplace(id, Defined{kind, index, used}).second)
            return Fail("id " + std::to_string(id) + " is defined twice");
        return true;
    }

    bool Library() {
        if (libraryId_) return Fail("a second library record");
        std::int32_t id = 0;
        // Marked used at once, since no member refers to a library and Resolve would otherwise
        // report it as never used.
        if (!Int32(id) || !Define(id, Kind::Library, 0, true)) return false;
        libraryId_ = id;
        // The name still has to be consumed even when it is not compared, or the next record would
        // be read from the middle of it.
        if (limits_.anyLibraryName) {
            std::string name;
            return LengthPrefixed(name);
        }
        return Expect("library", layout_.libraryName);
    }

    // Reads the one record that carries the full class description, then the root's values. Fields
    // are compared in stream order: id, class name, member count, member names, member types,
    // library id.
    bool ClassRecord() {
        if (metadataId_) return Fail("a second class record");
        if (!libraryId_) return Fail("a class record before its library");
        std::int32_t id = 0;
        if (!Int32(id)) return false;
        // Ties the header to the first object, which is what lets Object treat this id as already
        // used.
        if (id != rootId_) return Fail("the first object has id " + std::to_string(id) + ", not the root id");
        if (!Expect("class", layout_.className)) return false;
        if (!ExpectInt("member count", static_cast<std::int32_t>(layout_.members.size()))) return false;
        for (const auto& member : layout_.members) {
            if (!Expect("member", member.name)) return false;
        }
        if (!MemberTypes() || !ExpectInt("library id", *libraryId_)) return false;
        metadataId_ = id;
        return Object(id);
    }

    // The types come in two runs: first one type byte for every member, then the extra details of
    // those that have any. For an Int32, a String and an own-class member the bytes 0, 1, 4 come
    // first, then 8 for the Int32, nothing for the String, and the class name and library id for
    // the last.
    bool MemberTypes() {
        for (const auto& member : layout_.members) {
            std::uint8_t type = 0;
            if (!Byte(type)) return false;
            if (type != static_cast<std::uint8_t>(member.type.binaryType)) {
                return Fail("member " + Quoted(member.name) + " has type " + std::to_string(type));
            }
        }
        for (const auto& member : layout_.members) {
            const auto binaryType = member.type.binaryType;
            if (binaryType == NrbfBinaryType::Primitive || binaryType == NrbfBinaryType::PrimitiveArray) {
                std::uint8_t primitive = 0;
                if (!Byte(primitive)) return false;
                if (primitive != static_cast<std::uint8_t>(member.type.primitive)) {
                    return Fail("member " + Quoted(member.name) + " has primitive type " +
                                std::to_string(primitive));
                }
            } else if (binaryType == NrbfBinaryType::Class) {
                if (!Expect("member class", layout_.className) ||
                    !ExpectInt("member library id", *libraryId_))
                    return false;
            }
        }
        return true;
    }

    // This record has no names or types, only its own id and that of the class record whose layout
    // it repeats. RootFirst must have passed before, as metadataId_ is read unchecked.
    bool ClassWithId() {
        std::int32_t id = 0;
        if (!Int32(id)) return false;
        return ExpectInt("metadata id", *metadataId_) && Object(id);
    }

    // The member values of a new object with `id`; the root is used by the header itself.
    bool Object(std::int32_t id) {
        const std::size_t index = objects_.size();
        if (!Define(id, Kind::Object, index, id == rootId_)) return false;
        objects_.emplace_back();
        // Each slot starts as null, the first alternative of the variant, and a referenced member
        // stays so until Build.
        objects_[index].members.resize(layout_.members.size());
        for (std::size_t i = 0; i < layout_.members.size(); ++i) {
            std::size_t covered = 1;
            if (!MemberValue(index, i, covered)) return false;
            // The loop adds the last step itself. A run of 3 nulls at member 2 moves i to 4, and
            // the loop goes on at 5.
            i += covered - 1;
        }
        return true;
    }

    // Reads the value of member `i`; a run of nulls may cover more members than one.
    bool MemberValue(std::size_t object, std::size_t i, std::size_t& covered) {
        const NrbfMemberType& type = layout_.members[i].type;
        // This reference stays valid because reading a member never adds to objects_: nested
        // objects are only accepted by reference.
        auto& slot = objects_[object].members[i];
        // Primitive values stand bare in the stream, without a record byte in front.
        if (type.binaryType == NrbfBinaryType::Primitive) {
            auto value = Primitive(type.primitive);
            if (!value) return false;
            slot = *value;
            return true;
        }
        std::uint8_t record = 0;
        if (!Byte(record)) return false;
        switch (static_cast<NrbfRecordType>(record)) {
            case NrbfRecordType::ObjectNull:
                slot = NrbfNull{};
                return true;
            case NrbfRecordType::ObjectNullMultiple256:
                return NullRun(object, i, covered);
            // The id may belong to a record further on, so nothing is looked up here; Resolve
            // checks existence and type at the end.
            case NrbfRecordType::MemberReference: {
                std::int32_t id = 0;
                if (!Int32(id)) return false;
                objects_[object].references.emplace_back(i, references_.size());
                references_.push_back({id, type, object, i});
                return true;
            }
            case NrbfRecordType::BinaryObjectString:
                // A string in a member of another type leaves the switch for the shared failure
                // below.
                if (type.binaryType != NrbfBinaryType::String) break;
                if (!StringRecord(true)) return false;
                // The emptied entry stays in strings_ so that later indexes still hold. Its id is
                // marked used, so no reference can pick up the empty text.
                objects_[object].members[i] = std::move(strings_.back());
                return true;
            case NrbfRecordType::ArraySinglePrimitive:
                if (type.binaryType != NrbfBinaryType::PrimitiveArray) break;
                if (!ArrayRecord(type.primitive, true)) return false;
                objects_[object].members[i] = std::move(arrays_.back());
                return true;
            default:
                break;
        }
        return Fail("record type " + std::to_string(record) + " cannot hold member " +
                    Quoted(layout_.members[i].name));
    }

    bool NullRun(std::size_t object, std::size_t first, std::size_t& covered) {
        std::uint8_t count = 0;
        if (!Byte(count)) return false;
        // With 5 members, a run starting at index 3 may cover 2 but not 3. A count of 0 is
        // refused, because it would move the caller's loop back onto the same member.
        if (count == 0 || first + count > layout_.members.size())
            return Fail("a run of " + std::to_string(count) + " nulls does not fit the members");
        for (std::size_t i = first; i < first + count; ++i) {
            // Primitive members have no null form, so a run may not pass over one.
            if (layout_.members[i].type.binaryType == NrbfBinaryType::Primitive) {
                return Fail("a run of nulls covers the primitive member " + Quoted(layout_.members[i].name));
            }
            objects_[object].members[i] = NrbfNull{};
        }
        covered = count;
        return true;
    }

    // With `inMember` the string counts as used by the member around it; otherwise a later check
    // demands exactly one reference to it.
    bool StringRecord(bool inMember) {
        std::int32_t id = 0;
        std::string value;
        if (!Int32(id) || !LengthPrefixed(value)) return false;
        if (!Define(id, Kind::String, strings_.size(), inMember)) return false;
        strings_.push_back(std::move(value));
        return true;
    }

    // `expected` is the member's element type for an array written in place, None for one written apart.
    bool ArrayRecord(NrbfPrimitiveType expected, bool inMember) {
        std::int32_t id = 0;
        std::int32_t length = 0;
        std::uint8_t typeByte = 0;
        if (!Int32(id) || !Int32(length) || !Byte(typeByte)) return false;
        const auto type = static_cast<NrbfPrimitiveType>(typeByte);
        // A size of 0 marks an unsupported type, and refusing it here also keeps the division
        // below from dividing by zero.
        const std::size_t size = NrbfPrimitiveSize(type);
        if (size == 0)
            return Fail("array " + std::to_string(id) + " has the unsupported primitive type " +
                        std::to_string(typeByte));
        if (expected != NrbfPrimitiveType::None && type != expected)
            return Fail("array " + std::to_string(id) + " has another element type");
        if (length < 0) return Fail("array " + std::to_string(id) + " has a negative length");
        // Dividing avoids the overflow that length times size could cause, and the check comes
        // before memory is reserved. With 10 bytes left and 4-byte items, 2 fit and 3 are refused.
        if (static_cast<std::size_t>(length) > in_.remaining() / size) {
            return Fail("array " + std::to_string(id) + " of " + std::to_string(length) +
                        " runs past the end");
        }
        NrbfPrimitiveArray array{type, {}};
        array.items.reserve(static_cast<std::size_t>(length));
        // The result is dereferenced unchecked, which holds only because the bytes were counted
        // above and each type with a nonzero size has a case in Primitive.
        for (std::int32_t i = 0; i < length; ++i) array.items.push_back(*Primitive(type));
        if (!Define(id, Kind::Array, arrays_.size(), inMember)) return false;
        arrays_.push_back(std::move(array));
        return true;
    }

    // Reinterprets the raw bits as a `T` of the same size, so the byte 0xFF becomes -1 as an SByte
    // and floats keep their exact bit pattern.
    template <class T, class Bits>
    std::optional<NrbfPrimitive> Decode(std::optional<Bits> raw) {
        if (!raw) {
            Truncated();
            return std::nullopt;
        }
        return NrbfPrimitive{std::bit_cast<T>(*raw)};
    }

    std::optional<NrbfPrimitive> Primitive(NrbfPrimitiveType type) {
        switch (type) {
            case NrbfPrimitiveType::Boolean: {
                const auto raw = in_.U8();
                if (!raw) break;
                // Any nonzero byte counts as true.
                return NrbfPrimitive{*raw != 0};
            }
            case NrbfPrimitiveType::Byte:
                return Decode<std::uint8_t>(in_.U8());
            case NrbfPrimitiveType::SByte:
                return Decode<std::int8_t>(in_.U8());
            case NrbfPrimitiveType::Int16:
                return Decode<std::int16_t>(in_.U16());
            case NrbfPrimitiveType::UInt16:
                return Decode<std::uint16_t>(in_.U16());
            case NrbfPrimitiveType::Int32:
                return Decode<std::int32_t>(in_.U32());
            case NrbfPrimitiveType::UInt32:
                return Decode<std::uint32_t>(in_.U32());
            case NrbfPrimitiveType::Single:
                return Decode<float>(in_.U32());
            case NrbfPrimitiveType::Int64:
                return Decode<std::int64_t>(in_.U64());
            case NrbfPrimitiveType::UInt64:
                return Decode<std::uint64_t>(in_.U64());
            case NrbfPrimitiveType::Double:
                return Decode<double>(in_.U64());
            default:
                Fail("unsupported primitive type " + std::to_string(static_cast<int>(type)));
                return std::nullopt;
        }
        Truncated();
        return std::nullopt;
    }

    // Tells whether a defined id can fill a member of the expected type. Arrays must agree on
    // element type as well, and a library id fits no member.
    static bool Matches(const Defined& defined, const NrbfMemberType& expected,
                        const std::vector<NrbfPrimitiveArray>& arrays) {
        switch (expected.binaryType) {
            case NrbfBinaryType::String:
                return defined.kind == Kind::String;
            case NrbfBinaryType::Class:
                return defined.kind == Kind::Object;
            case NrbfBinaryType::PrimitiveArray:
                return defined.kind == Kind::Array && arrays[defined.index].type == expected.primitive;
            default:
                return false;
        }
    }

    // Checks that each reference names an existing id of the right type, and that each id ends up
    // used exactly once. The root is used from the start, so a reference back to it fails as a
    // second use.
    bool Resolve() {
        for (const auto& reference : references_) {
            const std::string id = std::to_string(reference.id);
            const auto it = defined_.find(reference.id);
            if (it == defined_.end())
                return Fail("a reference to id " + id + ", which the stream does not hold");
            if (!Matches(it->second, reference.expected, arrays_)) {
                return Fail("id " + id + " does not hold member " +
                            Quoted(layout_.members[reference.member].name));
            }
            if (it->second.used) return Fail("id " + id + " is used twice");
            it->second.used = true;
        }
        // Has to run after all references are marked, or values claimed by a later reference would
        // be reported as unused.
        for (const auto& [id, defined] : defined_) {
            if (!defined.used) return Fail("id " + std::to_string(id) + " is never used");
        }
        return true;
    }

    // Fills the referenced slots of one object, going down into child objects first, then pairs
    // the values with the layout's names. The recursion ends because Resolve allows each object
    // one use and the root none, so no path from the root meets a loop.
    std::optional<NrbfObject> Build(std::size_t index, int depth) {
        // The root has depth 1, so a limit of 32 allows 31 levels of objects below it.
        if (depth > limits_.maxDepth) {
            Fail("objects nested deeper than " + std::to_string(limits_.maxDepth));
            return std::nullopt;
        }
        ++built_;
        ParsedObject& parsed = objects_[index];
        for (const auto& [member, referenceIndex] : parsed.references) {
            const Defined& defined = defined_.at(references_[referenceIndex].id);
            auto& slot = parsed.members[member];
            if (defined.kind == Kind::String) {
                // Moving instead of copying relies on the single use of each id; a second reader
                // would find an empty string.
                slot = std::move(strings_[defined.index]);
            } else if (defined.kind == Kind::Array) {
                slot = std::move(arrays_[defined.index]);
            } else {
                auto child = Build(defined.index, depth + 1);
                if (!child) return std::nullopt;
                slot = std::make_shared<const NrbfObject>(std::move(*child));
            }
        }
        NrbfObject object;
        object.members.reserve(parsed.members.size());
        for (std::size_t i = 0; i < parsed.members.size(); ++i) {
            // Slots and layout members share their order and count, so the index alone finds the
            // name.
            object.members.push_back({layout_.members[i].name, std::move(parsed.members[i])});
        }
        return object;
    }

    ByteReader in_;
    // The layout and limits are held by reference and must outlive the parser, as they do in Read,
    // where it is a temporary.
    const NrbfClassLayout& layout_;
    const NrbfLimits& limits_;
    std::int32_t rootId_ = 0;
    std::optional<std::int32_t> libraryId_;
    // The id of the class record that ClassWithId records refer to; set once the root is read.
    std::optional<std::int32_t> metadataId_;
    // Ordered by id, so among several unused ids the lowest is reported.
    std::map<std::int32_t, Defined> defined_;
    std::vector<ParsedObject> objects_;
    std::vector<std::string> strings_;
    std::vector<NrbfPrimitiveArray> arrays_;
    std::vector<Reference> references_;
    // Objects reached from the root so far.
    std::size_t built_ = 0;
    std::string error_;
};

}  // namespace

Result<NrbfObject> NrbfReader::Read(std::span<const std::uint8_t> bytes, const NrbfClassLayout& layout,
                                    const NrbfLimits& limits) {
    // Exactly maxBytes is still accepted.
    if (bytes.size() > limits.maxBytes) {
        return Result<NrbfObject>::Fail("binary object: " + std::to_string(bytes.size()) +
                                        " bytes is more than the limit of " +
                                        std::to_string(limits.maxBytes));
    }
    return StreamParser(bytes, layout, limits).Parse();
}

}  // namespace engine::formats

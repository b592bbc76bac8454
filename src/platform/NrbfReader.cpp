/*
 * Turns the bytes of a save file into a GameData in two passes. Parser reads the records in order
 * and stores each object under its id; Resolver then starts at the root id and copies out the
 * values it expects, checking types on the way. References stay plain ids until the second pass,
 * so an object may be named before it is defined. Steps return false on failure, the first message
 * is kept, and a failed read hands back an empty record.
 */
#include "platform/NrbfReader.h"

#include <bit>
#include <climits>
#include <cstdint>
#include <deque>
#include <exception>
#include <optional>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/NrbfFormat.h"

namespace tw {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

enum class ValueKind : uint8_t { Null, Primitive, Reference };

// The kind decides which other fields count: primitive and bits for Primitive, id for Reference,
// none for Null. A default Value is a null, which ReadElements relies on. The bits are the raw
// bytes, zero-extended to 64, so a signed reading must first cut them back to their own width.
struct Value {
    ValueKind kind = ValueKind::Null;
    uint8_t primitive = 0;
    uint64_t bits = 0;
    int32_t id = 0;
};

enum class ObjectKind : uint8_t { Class, String, Array };
// Other covers arrays whose elements are neither bare primitives nor declared as strings, such as
// the pairs of a dictionary.
enum class ElementKind : uint8_t { Primitive, String, Other };

// Describes a class once for all the objects that share it. The vectors run parallel: entry i of
// each belongs to member i.
struct Layout {
    std::string name;
    std::vector<std::string> members;
    std::vector<uint8_t> binaryTypes;  // empty when the record carries no member types
    // Set for Primitive and PrimitiveArray members, 0 for the rest.
    std::vector<uint8_t> primitiveTypes;
};

// One decoded object. A class uses layout, an index into Parser::layouts, with values in member
// order; a string uses text; an array uses the element fields and values. For strings and arrays
// the layout stays 0 and must not be looked up.
struct Object {
    ObjectKind kind = ObjectKind::Class;
    size_t layout = 0;
    std::string text;
    ElementKind elementKind = ElementKind::Other;
    uint8_t elementPrimitive = 0;
    std::vector<Value> values;
};

// First pass: decodes the record stream into a table of objects, without following references.
class Parser {
public:
    // The bytes are viewed, not copied, so they must stay alive while parsing runs.
    explicit Parser(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    // Reads the 17-byte header (a type byte and four 32-bit integers), then top-level records
    // until the end record. An end of data before that record is an error, so a file cut between
    // two records is refused too.
    bool Parse() {
        uint8_t type = 0;
        if (!ReadByte(type)) {
            return false;
        }
        if (type != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) {
            return Fail("the file does not begin with an MS-NRBF stream header");
        }
        int32_t headerId = 0, major = 0, minor = 0;
        if (!ReadInt32(rootId) || !ReadInt32(headerId) || !ReadInt32(major) || !ReadInt32(minor)) {
            return false;
        }
        if (major != 1 || minor != 0) {
            return Fail("stream format version " + std::to_string(major) + "." + std::to_string(minor) +
                        " is not 1.0");
        }
        for (;;) {
            // Kept so that a refusal names the offset of the record's first byte, not the one
            // after it.
            const size_t start = pos_;
            if (!ReadByte(type)) {
                return false;
            }
            switch (static_cast<RecordType>(type)) {
                case RecordType::MessageEnd:
                    return true;
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) {
                        return false;
                    }
                    break;
                default:
                    if (!IsObjectRecord(type)) {
                        pos_ = start;
                        return Fail("a record of type " + std::to_string(type) +
                                    " cannot stand on its own here");
                    }
                    // The id is not needed here, because ReadObject has already stored the object
                    // under it.
                    int32_t id = 0;
                    if (!ReadObject(type, 0, id)) {
                        return false;
                    }
            }
        }
    }

    std::string error;
    int32_t rootId = 0;
    std::unordered_map<int32_t, Object> objects;
    // A deque, because nested records add layouts while an outer record still reads through its own.
    std::deque<Layout> layouts;

private:
    // The records that define an object with an id of its own. Both Parse and ReadValue ask this
    // before they call ReadObject; nulls, references and typed primitives are left out, because
    // they only make sense inside another record.
    static bool IsObjectRecord(uint8_t type) {
        switch (static_cast<RecordType>(type)) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    // Keeps the first reason, which comes from the deepest step and is the most exact. It returns
    // false so that callers can fail and report in one statement.
    bool Fail(const std::string& reason) {
        if (error.empty()) {
            error = "byte " + std::to_string(pos_) + ": " + reason;
        }
        return false;
    }

    bool Truncated() { return Fail("the file ends in the middle of a record"); }

    bool ReadByte(uint8_t& out) {
        if (pos_ >= bytes_.size()) {
            return Truncated();
        }
        out = bytes_[pos_++];
        return true;
    }

    // Builds an integer from little-endian bytes: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300.
    // Since pos_ never passes the end, the subtraction cannot wrap, whereas adding size to pos_
    // would need an overflow check of its own.
    bool ReadRaw(size_t size, uint64_t& out) {
        if (bytes_.size() - pos_ < size) {
            return Truncated();
        }
        out = 0;
        for (size_t i = 0; i < size; ++i) {
            out |= static_cast<uint64_t>(bytes_[pos_ + i]) << (8 * i);
        }
        pos_ += size;
        return true;
    }

    bool ReadInt32(int32_t& out) {
        uint64_t raw = 0;
        if (!ReadRaw(4, raw)) {
            return false;
        }
        // Goes through the unsigned 32-bit type so that FF FF FF FF becomes -1 and not 4294967295.
        out = static_cast<int32_t>(static_cast<uint32_t>(raw));
        return true;
    }

    // A length-prefixed string: 7 bits of length per byte, at most five bytes, then UTF-8.
    bool ReadText(std::string& out) {
        // The lowest 7 bits come first, and a set top bit means another byte follows. C8 01 gives
        // 0x48 + (1 << 7) = 72 + 128 = 200.
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t part = 0;
            if (!ReadByte(part)) {
                return false;
            }
            // The fifth byte can add only bits 28 to 30. The test also refuses a set top bit
            // there, so the loop cannot go on to a sixth byte.
            if (i == 4 && part > 0x07) {
                return Fail("a string length does not fit in 31 bits");
            }
            length |= static_cast<uint32_t>(part & 0x7F) << (7 * i);
            if ((part & 0x80) == 0) {
                break;
            }
        }
        // Compared with what is left before anything is allocated, so a false length costs no
        // memory.
        if (bytes_.size() - pos_ < length) {
            return Fail("a string of " + std::to_string(length) + " bytes runs past the end of the file");
        }
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        if (!nrbf::IsValidUtf8(out)) {
            return Fail("a string is not valid UTF-8");
        }
        // Moved on only after the UTF-8 check, so that error names the offset where the text
        // starts.
        pos_ += length;
        return true;
    }

    bool ReadCount(int32_t& out, size_t limit, const char* what) {
        if (!ReadInt32(out)) {
            return false;
        }
        // The limit itself is allowed. The sign is tested before the cast, because -1 would turn
        // into a huge unsigned number and the message should show the value as read.
        if (out < 0 || static_cast<size_t>(out) > limit) {
            return Fail(std::string(what) + " " + std::to_string(out) + " is outside 0 to " +
                        std::to_string(limit));
        }
        return true;
    }

    // Reads a bare value without a record byte in front. Zero from PrimitiveSize means a type
    // whose length is unknown here; going on would misread all that follows, so it is an error.
    bool ReadPrimitive(uint8_t type, Value& out) {
        const size_t size = nrbf::PrimitiveSize(type);
        if (size == 0) {
            return Fail("primitive type " + std::to_string(type) + " is not supported in a save file");
        }
        out.kind = ValueKind::Primitive;
        out.primitive = type;
        return ReadRaw(size, out.bits);
    }

    bool ReadLibrary() {
        int32_t id = 0;
        std::string name;
        if (!ReadInt32(id) || !ReadText(name)) {
            return false;
        }
        // Only the id is kept, for CheckLibrary; the name is read to get past it.
        if (!libraries_.insert(id).second) {
            return Fail("library id " + std::to_string(id) + " is defined twice");
        }
        return true;
    }

    // Reads a library id and requires that its BinaryLibrary record came earlier in the stream.
    bool CheckLibrary() {
        int32_t id = 0;
        if (!ReadInt32(id)) {
            return false;
        }
        if (!libraries_.contains(id)) {
            return Fail("a class names library id " + std::to_string(id) + ", which has not been defined");
        }
        return true;
    }

    // Counts members and array slots over the whole file, and is called before their storage is
    // allocated. File size alone is no bound, since a null run of five bytes can fill 65536 slots.
    // The subtraction form cannot overflow: with 1048000 values used, 576 remain, and a request
    // for 577 fails.
    bool Budget(size_t values) {
        if (values > nrbf::kMaxValues - valueCount_) {
            return Fail("the file holds more than " + std::to_string(nrbf::kMaxValues) + " values");
        }
        valueCount_ += values;
        return true;
    }

    // Reads the part that the four full class records share: object id, class name, member count
    // and member names. The types and the library id, where a record has them, follow later and
    // are left to the caller.
    bool ReadClassInfo(int32_t& id, Layout& layout) {
        int32_t count = 0;
        if (!ReadInt32(id) || !ReadText(layout.name) ||
            !ReadCount(count, nrbf::kMaxMembers, "member count")) {
            return false;
        }
        layout.members.resize(static_cast<size_t>(count));
        for (auto& member : layout.members) {
            if (!ReadText(member)) {
                return false;
            }
        }
        return true;
    }

    bool ReadMemberTypes(Layout& layout) {
        const size_t count = layout.members.size();
        layout.binaryTypes.resize(count);
        layout.primitiveTypes.assign(count, 0);
        // The stream holds all the type bytes first and then the extra information for those types
        // that have any, so this takes two loops. A single loop would take extra information for
        // the next type.
        for (auto& type : layout.binaryTypes) {
            if (!ReadByte(type)) {
                return false;
            }
            if (type > static_cast<uint8_t>(BinaryType::PrimitiveArray)) {
                return Fail("member type " + std::to_string(type) + " is not a known binary type");
            }
        }
        for (size_t i = 0; i < count; ++i) {
            // Declared class names are read only to get past them; Resolver checks the class of
            // the object that is really there.
            std::string ignoredName;
            switch (static_cast<BinaryType>(layout.binaryTypes[i])) {
                case BinaryType::Primitive:
                // An array of primitives also carries its element type here, though its value is
                // later read as a record of its own.
                case BinaryType::PrimitiveArray:
                    if (!ReadByte(layout.primitiveTypes[i])) {
                        return false;
                    }
                    if (nrbf::PrimitiveSize(layout.primitiveTypes[i]) == 0) {
                        return Fail("primitive type " + std::to_string(layout.primitiveTypes[i]) +
                                    " is not supported in a save file");
                    }
                    break;
                case BinaryType::SystemClass:
                    if (!ReadText(ignoredName)) {
                        return false;
                    }
                    break;
                case BinaryType::Class:
                    if (!ReadText(ignoredName) || !CheckLibrary()) {
                        return false;
                    }
                    break;
                default:
                    break;
            }
        }
        return true;
    }

    // Reads one value for each member, in layout order, so values[i] always belongs to members[i].
    // The budget is charged for each object, including those that reuse a layout.
    bool ReadMembers(const Layout& layout, size_t depth, std::vector<Value>& values) {
        if (!Budget(layout.members.size())) {
            return false;
        }
        values.resize(layout.members.size());
        for (size_t i = 0; i < values.size(); ++i) {
            const bool primitive = !layout.binaryTypes.empty() &&
                                   layout.binaryTypes[i] == static_cast<uint8_t>(BinaryType::Primitive);
            // A member declared primitive is stored as bare bytes. Other members, and each member
            // of a layout without types, begin with a record byte and go through ReadValue one
            // level deeper.
            if (primitive ? !ReadPrimitive(layout.primitiveTypes[i], values[i])
                          : !ReadValue(depth + 1, values[i])) {
                return false;
            }
        }
        return true;
    }

    // A value written as a record of its own: a nested object, a reference, a null or a typed primitive.
    bool ReadValue(size_t depth, Value& out) {
        // ReadValue, ReadObject, ReadMembers and ReadElements call one another, so this bound is
        // what limits the use of the stack. Top-level objects have depth 0 and their members 1;
        // depth 32 is still accepted and 33 refused.
        if (depth > nrbf::kMaxNesting) {
            return Fail("objects are nested more than " + std::to_string(nrbf::kMaxNesting) + " deep");
        }
        for (;;) {
            const size_t start = pos_;
            uint8_t type = 0;
            if (!ReadByte(type)) {
                return false;
            }
            switch (static_cast<RecordType>(type)) {
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) {
                        return false;
                    }
                    // A library may be defined just before the value that needs it. Looping
                    // instead of recursing means that any number of them adds no depth.
                    continue;
                case RecordType::MemberReference:
                    out.kind = ValueKind::Reference;
                    // The id is not looked up here, as its object may come later in the stream;
                    // Resolver's Find does that.
                    return ReadInt32(out.id);
                case RecordType::ObjectNull:
                    out.kind = ValueKind::Null;
                    return true;
                case RecordType::MemberPrimitiveTyped: {
                    uint8_t primitive = 0;
                    return ReadByte(primitive) && ReadPrimitive(primitive, out);
                }
                default:
                    if (!IsObjectRecord(type)) {
                        pos_ = start;
                        return Fail("a record of type " + std::to_string(type) + " cannot stand for a value");
                    }
                    // A nested object goes into the table like any other and the value keeps only
                    // its id. Resolver therefore sees no difference between an object written in
                    // place and one referred to.
                    out.kind = ValueKind::Reference;
                    return ReadObject(type, depth, out.id);
            }
        }
    }

    bool ReadElements(size_t length, size_t depth, std::vector<Value>& values) {
        while (values.size() < length) {
            // Looks at the next record byte without consuming it, because ReadValue expects to
            // read it itself. At the end of the data the 0 matches no null run, and ReadValue then
            // reports the truncation.
            const uint8_t type = pos_ < bytes_.size() ? bytes_[pos_] : 0;
            if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256) ||
                type == static_cast<uint8_t>(RecordType::ObjectNullMultiple)) {
                ++pos_;
                int32_t count = 0;
                // The short form holds its count in one byte, the long form in a 32-bit integer.
                if (type == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                    uint8_t small = 0;
                    if (!ReadByte(small)) {
                        return false;
                    }
                    count = small;
                } else if (!ReadInt32(count)) {
                    return false;
                }
                // A run must fill at least one slot, or the loop might make no progress, and may
                // not pass the array's end: with 2 of 4 slots filled, the longest run allowed is
                // 2.
                if (count < 1 || static_cast<size_t>(count) > length - values.size()) {
                    return Fail("a run of " + std::to_string(count) + " nulls does not fit the array");
                }
                // The added slots are default Values, which are nulls.
                values.resize(values.size() + static_cast<size_t>(count));
                continue;
            }
            // The reference to the new slot stays valid while nested records are read, because
            // those fill the vectors of their own objects.
            values.emplace_back();
            if (!ReadValue(depth + 1, values.back())) {
                return false;
            }
        }
        return true;
    }

    bool ReadArrayLength(int32_t& length) { return ReadCount(length, nrbf::kMaxArrayLength, "array length"); }

    // Reads elements stored back to back, without record bytes. Both the primitive array record
    // and a BinaryArray of primitives end up here, and the caller has already charged the budget.
    bool ReadPrimitiveElements(Object& object, size_t length, uint8_t primitive) {
        const size_t size = nrbf::PrimitiveSize(primitive);
        if (size == 0) {
            return Fail("primitive type " + std::to_string(primitive) + " is not supported in a save file");
        }
        // Dividing avoids an overflow in length times size, and comes before the resize. With 10
        // bytes left and 4-byte values, 10 / 4 = 2, so a length of 3 is refused.
        if ((bytes_.size() - pos_) / size < length) {
            return Fail("an array of " + std::to_string(length) + " values runs past the end of the file");
        }
        object.elementKind = ElementKind::Primitive;
        object.elementPrimitive = primitive;
        object.values.resize(length);
        for (auto& value : object.values) {
            if (!ReadPrimitive(primitive, value)) {
                return false;
            }
        }
        return true;
    }

    // Reads the general array record after its id: array type, rank, length, element type, extra
    // information for that type, then the elements. The order is fixed by the format.
    bool ReadBinaryArray(Object& object, size_t depth) {
        uint8_t arrayType = 0;
        int32_t rank = 0, length = 0;
        if (!ReadByte(arrayType) || !ReadInt32(rank)) {
            return false;
        }
        // Other array types have several lengths or lower bounds at this point, which the code
        // below would misread.
        if (arrayType != static_cast<uint8_t>(nrbf::BinaryArrayType::Single) || rank != 1) {
            return Fail("only single-dimension arrays from index 0 belong in a save file");
        }
        uint8_t elementType = 0;
        if (!ReadArrayLength(length) || !Budget(static_cast<size_t>(length)) || !ReadByte(elementType)) {
            return false;
        }
        std::string ignoredName;
        switch (static_cast<BinaryType>(elementType)) {
            case BinaryType::Primitive: {
                uint8_t primitive = 0;
                return ReadByte(primitive) &&
                       ReadPrimitiveElements(object, static_cast<size_t>(length), primitive);
            }
            // Only this declaration marks the elements as strings; the cases below leave the kind
            // at Other. Primitive elements have returned already.
            case BinaryType::String:
                object.elementKind = ElementKind::String;
                break;
            case BinaryType::SystemClass:
                if (!ReadText(ignoredName)) {
                    return false;
                }
                break;
            case BinaryType::Class:
                if (!ReadText(ignoredName) || !CheckLibrary()) {
                    return false;
                }
                break;
            // Each element is an array with a record of its own. The byte for its element type is
            // read only to stay in step with the stream.
            case BinaryType::PrimitiveArray: {
                uint8_t primitive = 0;
                if (!ReadByte(primitive)) {
                    return false;
                }
                break;
            }
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                return Fail("array element type " + std::to_string(elementType) +
                            " is not a known binary type");
        }
        return ReadElements(static_cast<size_t>(length), depth, object.values);
    }

    // Reads one object whose record byte is already consumed, and stores it under its id. Storing
    // comes last, so nested objects enter the table before the one that contains them. A reference
    // back to an unfinished outer object still works, being just an id at this stage.
    bool ReadObject(uint8_t type, size_t depth, int32_t& id) {
        Object object;
        switch (static_cast<RecordType>(type)) {
            // A short class record: its own id, the id of an earlier object of the same class,
            // then the member values. Layouts are registered only for full class records, so the
            // second id must name one of those, not another short record.
            case RecordType::ClassWithId: {
                int32_t metadataId = 0;
                if (!ReadInt32(id) || !ReadInt32(metadataId)) {
                    return false;
                }
                const auto found = layoutById_.find(metadataId);
                if (found == layoutById_.end()) {
                    return Fail("a class record reuses the layout of object " + std::to_string(metadataId) +
                                ", which has not been defined");
                }
                object.layout = found->second;
                if (!ReadMembers(layouts[object.layout], depth, object.values)) {
                    return false;
                }
                break;
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                // Built as a local and filled completely before it joins the table, so a record
                // that fails midway registers nothing.
                Layout layout;
                if (!ReadClassInfo(id, layout)) {
                    return false;
                }
                const bool typed = type == static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes) ||
                                   type == static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes);
                if (typed && !ReadMemberTypes(layout)) {
                    return false;
                }
                const bool userClass = type == static_cast<uint8_t>(RecordType::ClassWithMembers) ||
                                       type == static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes);
                // The library id follows the member types, so this read cannot be moved ahead of
                // ReadMemberTypes. System classes have no such id.
                if (userClass && !CheckLibrary()) {
                    return false;
                }
                // Must be tested before the emplace below, which would silently keep the older
                // layout for a repeated id.
                if (layoutById_.contains(id)) {
                    return Fail("object id " + std::to_string(id) + " appears twice");
                }
                object.layout = layouts.size();
                layouts.push_back(std::move(layout));
                // Registered before the members are read, because a nested object of the same
                // class may already reuse this layout.
                layoutById_.emplace(id, object.layout);
                if (!ReadMembers(layouts[object.layout], depth, object.values)) {
                    return false;
                }
                break;
            }
            case RecordType::BinaryObjectString:
                object.kind = ObjectKind::String;
                if (!ReadInt32(id) || !ReadText(object.text)) {
                    return false;
                }
                break;
            case RecordType::BinaryArray:
                object.kind = ObjectKind::Array;
                if (!ReadInt32(id) || !ReadBinaryArray(object, depth)) {
                    return false;
                }
                break;
            case RecordType::ArraySinglePrimitive: {
                object.kind = ObjectKind::Array;
                int32_t length = 0;
                uint8_t primitive = 0;
                if (!ReadInt32(id) || !ReadArrayLength(length) || !Budget(static_cast<size_t>(length)) ||
                    !ReadByte(primitive) ||
                    !ReadPrimitiveElements(object, static_cast<size_t>(length), primitive)) {
                    return false;
                }
                break;
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                object.kind = ObjectKind::Array;
                // The record type alone tells string arrays from object arrays; neither carries an
                // element type. ReadList later insists on String for a list of texts, and
                // ReadDictionary on Other for its pairs.
                object.elementKind = type == static_cast<uint8_t>(RecordType::ArraySingleString)
                                         ? ElementKind::String
                                         : ElementKind::Other;
                int32_t length = 0;
                if (!ReadInt32(id) || !ReadArrayLength(length) || !Budget(static_cast<size_t>(length)) ||
                    !ReadElements(static_cast<size_t>(length), depth, object.values)) {
                    return false;
                }
                break;
            }
            default:
                return Fail("record type " + std::to_string(type) + " is not an object");
        }
        // Nested objects are in the table by now, so they count towards the limit as well.
        if (objects.size() >= nrbf::kMaxObjects) {
            return Fail("the file holds more than " + std::to_string(nrbf::kMaxObjects) + " objects");
        }
        // Never replaces an existing entry. This catches repeated ids of strings, arrays and short
        // class records, which the layout check above does not see.
        if (!objects.emplace(id, std::move(object)).second) {
            return Fail("object id " + std::to_string(id) + " appears twice");
        }
        return true;
    }

    std::span<const uint8_t> bytes_;
    // Offset of the next unread byte, never beyond the end; the remaining-bytes subtractions
    // depend on that.
    size_t pos_ = 0;
    // Values charged so far, never above kMaxValues, so that Budget can subtract without wrapping.
    size_t valueCount_ = 0;
    std::unordered_set<int32_t> libraries_;
    // Object id of each full class record, with the index of its layout.
    std::unordered_map<int32_t, size_t> layoutById_;
};

// Second pass: walks the fixed shape of GameManager+GameData through the object table. Every step
// expects a different kind of object, so a reference loop is refused, never followed.
class Resolver {
public:
    // Keeps a reference and hands out pointers and views into the parser's tables, so the parser
    // must outlive the resolver and stay unchanged.
    explicit Resolver(const Parser& parser) : parser_(parser) {}

    // Fills data member by member and stops at the first one that fails, which can leave it partly
    // filled; Read resets it in that case.
    bool Resolve(GameData& data) {
        const Object* root = Find(parser_.rootId, "the root object");
        if (root == nullptr) {
            return false;
        }
        // The kind is tested first because only a class has a layout whose name can be looked up.
        if (root->kind != ObjectKind::Class || ClassName(*root) != nrbf::kGameDataClass) {
            return Fail("the file holds " + Describe(*root) + ", not a " + std::string(nrbf::kGameDataClass));
        }
        // A member the record lacks (written by an older version of the class) keeps its first-start
        // value, as the runtime's own reader leaves it: an empty collection, a hint of 0.
        const Value* systemInfo = OptionalMember(*root, "systemInfo");
        const Value* volume = OptionalMember(*root, "volume");
        const Value* inventory = OptionalMember(*root, "inventory");
        const Value* scenes = OptionalMember(*root, "scenesUnlocked");
        const Value* checkPoints = OptionalMember(*root, "checkPoints");
        const Value* hintID = OptionalMember(*root, "hintID");
        // A null pointer means the member is absent and makes its clause true without touching the
        // data. A member that is present must be readable, and a null collection is an error
        // rather than an empty one.
        return (!systemInfo || ReadDictionary(*systemInfo, "systemInfo", nrbf::kStringType, nrbf::kInt32Type,
                                              data.systemInfo)) &&
               (!volume ||
                ReadDictionary(*volume, "volume", nrbf::kStringType, nrbf::kSingleType, data.volume)) &&
               (!inventory || ReadDictionary(*inventory, "inventory", nrbf::kInt32Type, nrbf::kInt32Type,
                                             data.inventory)) &&
               (!scenes || ReadList(*scenes, "scenesUnlocked", nrbf::kInt32Type, data.scenesUnlocked)) &&
               (!checkPoints || ReadList(*checkPoints, "checkPoints", nrbf::kStringType, data.checkPoints)) &&
               (!hintID || Primitive(*hintID, "hintID", PrimitiveType::Int32, data.hintID));
    }

    std::string error;

private:
    bool Fail(const std::string& reason) {
        if (error.empty()) {
            error = reason;
        }
        return false;
    }

    std::string_view ClassName(const Object& object) const { return parser_.layouts[object.layout].name; }

    std::string Describe(const Object& object) const {
        switch (object.kind) {
            case ObjectKind::Class:
                return "a " + std::string(ClassName(object));
            case ObjectKind::String:
                return "a string";
            default:
                return "an array";
        }
    }

    // Looks an id up in the object table. The pointer is into the map, which no longer changes
    // once parsing is done; null means the failure has been recorded.
    const Object* Find(int32_t id, const std::string& what) {
        const auto found = parser_.objects.find(id);
        if (found == parser_.objects.end()) {
            Fail(what + " refers to object " + std::to_string(id) + ", which the file does not hold");
            return nullptr;
        }
        return &found->second;
    }

    // The value form also tells a null from a plain value in the message, so callers can pass any
    // member without checking its kind first.
    const Object* Find(const Value& value, const std::string& what) {
        if (value.kind != ValueKind::Reference) {
            Fail(what + (value.kind == ValueKind::Null ? " is null" : " is a plain value, not an object"));
            return nullptr;
        }
        return Find(value.id, what);
    }

    // The position of a name in the layout is also the position of its value, since ReadMembers
    // sizes both alike. A missing name is recorded as an error; owner only tells the message which
    // class to name.
    const Value* Member(const Object& object, std::string_view name, std::string_view owner = {}) {
        const auto& layout = parser_.layouts[object.layout];
        for (size_t i = 0; i < layout.members.size(); ++i) {
            if (layout.members[i] == name) {
                return &object.values[i];
            }
        }
        Fail((owner.empty() ? std::string(nrbf::kGameDataClass) : std::string(owner)) + " has no member " +
             std::string(name));
        return nullptr;
    }

    // The same search, but a missing name leaves the error empty, since Resolve accepts it.
    const Value* OptionalMember(const Object& object, std::string_view name) const {
        const auto& layout = parser_.layouts[object.layout];
        for (size_t i = 0; i < layout.members.size(); ++i) {
            if (layout.members[i] == name) {
                return &object.values[i];
            }
        }
        return nullptr;
    }

    // An integer of any width as a 32-bit one, when it fits: the runtime's reader converts a member
    // written with a wider or narrower integer type to the declared one.
    static std::optional<int64_t> IntegerValue(const Value& value) {
        switch (static_cast<PrimitiveType>(value.primitive)) {
            case PrimitiveType::Byte:
            case PrimitiveType::UInt16:
            case PrimitiveType::UInt32:
                // Unsigned types need no more than this, because the bits were zero-extended when
                // read. The signed ones below are first cut to their own width to regain the sign:
                // an SByte stored as FE holds 254 and becomes -2.
                return static_cast<int64_t>(value.bits);
            case PrimitiveType::SByte:
                return static_cast<int8_t>(value.bits);
            case PrimitiveType::Int16:
                return static_cast<int16_t>(value.bits);
            case PrimitiveType::Int32:
                return static_cast<int32_t>(value.bits);
            case PrimitiveType::Int64:
                return static_cast<int64_t>(value.bits);
            case PrimitiveType::UInt64:
                // Larger values have no signed 64-bit form. Returning nothing makes the caller
                // report a wrong type instead of a wrapped number.
                if (value.bits > static_cast<uint64_t>(INT64_MAX)) {
                    return std::nullopt;
                }
                return static_cast<int64_t>(value.bits);
            default:
                return std::nullopt;
        }
    }

    template <typename T>
    bool Primitive(const Value& value, const std::string& what, PrimitiveType type, T& out) {
        if (value.kind == ValueKind::Primitive && value.primitive == static_cast<uint8_t>(type)) {
            // The exact type is copied bit for bit, so a float keeps its sign of zero and its NaN
            // payload. T has to be 4 bytes wide for the cast to compile.
            out = std::bit_cast<T>(static_cast<uint32_t>(value.bits));
            return true;
        }
        // Only integers convert. A float target must have been written as Single, so a Double or
        // an integer is refused there.
        if constexpr (std::is_same_v<T, int32_t>) {
            if (std::optional<int64_t> integer =
                    value.kind == ValueKind::Primitive ? IntegerValue(value) : std::nullopt) {
                // An Int64 holding 3000000000 is refused, because the 32-bit maximum is
                // 2147483647; an Int64 holding 7 passes.
                if (*integer < INT32_MIN || *integer > INT32_MAX) {
                    return Fail(what + " holds " + std::to_string(*integer) +
                                ", which does not fit a 32-bit integer");
                }
                out = static_cast<int32_t>(*integer);
                return true;
            }
        }
        return Fail(what + " is not a " +
                    (type == PrimitiveType::Single ? "32-bit float" : "32-bit integer"));
    }

    bool Text(const Value& value, const std::string& what, std::string& out) {
        const Object* object = Find(value, what);
        if (object == nullptr) {
            return false;
        }
        if (object->kind != ObjectKind::String) {
            return Fail(what + " is " + Describe(*object) + ", not a string");
        }
        // Charged on each use and before the copy. A text of 500000 bytes named nine times fails
        // at the ninth: eight uses make 4000000, which leaves 194304 of the 4194304 allowed.
        if (object->text.size() > nrbf::kMaxTextBytes - textBytes_) {
            return Fail("the record's texts come to more than " + std::to_string(nrbf::kMaxTextBytes) +
                        " bytes");
        }
        textBytes_ += object->text.size();
        out = object->text;
        return true;
    }

    // These overloads choose the expected type from the output variable, so the dictionary and
    // list templates need no branches of their own for texts, integers and floats.
    bool Read(const Value& value, const std::string& what, std::string& out) {
        return Text(value, what, out);
    }
    bool Read(const Value& value, const std::string& what, int32_t& out) {
        return Primitive(value, what, PrimitiveType::Int32, out);
    }
    bool Read(const Value& value, const std::string& what, float& out) {
        return Primitive(value, what, PrimitiveType::Single, out);
    }

    // The type names inside Name`n[[A, assembly],[B, assembly]], or nothing when the name has another form.
    static std::optional<std::vector<std::string_view>> GenericArguments(std::string_view name,
                                                                         std::string_view generic) {
        // Besides the generic name there must be room for the outer pair of brackets, which the
        // substr below removes; without the size test its length could wrap.
        if (!name.starts_with(generic) || name.size() < generic.size() + 2 || name[generic.size()] != '[' ||
            name.back() != ']') {
            return std::nullopt;
        }
        std::vector<std::string_view> arguments;
        std::string_view rest = name.substr(generic.size() + 1, name.size() - generic.size() - 2);
        while (!rest.empty()) {
            if (rest.front() != '[') {
                return std::nullopt;
            }
            size_t depth = 0, end = 0;
            // Finds the bracket that closes this argument by counting, because an argument can
            // contain brackets itself. The first character is an opening one, so depth is at least
            // 1 before any closing bracket lowers it.
            for (; end < rest.size(); ++end) {
                if (rest[end] == '[') {
                    ++depth;
                } else if (rest[end] == ']' && --depth == 0) {
                    break;
                }
            }
            if (end == rest.size()) {
                return std::nullopt;
            }
            const std::string_view argument = rest.substr(1, end - 1);
            // Keeps the text up to the first comma and drops the assembly, so [System.Int32,
            // mscorlib, ...] gives System.Int32 whatever assembly is named. The results are views
            // into the class name, not copies.
            arguments.push_back(argument.substr(0, argument.find(',')));
            rest.remove_prefix(end + 1);
            if (!rest.empty()) {
                if (rest.front() != ',') {
                    return std::nullopt;
                }
                rest.remove_prefix(1);
            }
        }
        return arguments;
    }

    // Finds an object and requires it to be the given generic class with exactly the expected
    // arguments in order. The checks for dictionaries, lists and pairs all rest on this.
    const Object* Collection(const Value& value, const std::string& what, std::string_view generic,
                             std::vector<std::string_view> expected) {
        const Object* object = Find(value, what);
        if (object == nullptr) {
            return nullptr;
        }
        // A name of another form gives an empty optional, which never equals a vector, so one
        // comparison covers both failures.
        if (object->kind != ObjectKind::Class || GenericArguments(ClassName(*object), generic) != expected) {
            // Shortens the name for the message, for example to Dictionary`2 of System.String and
            // System.Int32.
            std::string wanted(generic.substr(generic.rfind('.') + 1));
            for (size_t i = 0; i < expected.size(); ++i) {
                wanted += (i == 0 ? " of " : " and ") + std::string(expected[i]);
            }
            Fail(what + " is " + Describe(*object) + ", not a " + wanted);
            return nullptr;
        }
        return object;
    }

    // Reads the form in which .NET stores a dictionary: a version, a comparer, a table size and an
    // array of key and value pairs. The entries come from the array; HashSize only decides whether
    // the array must be there.
    template <typename K, typename V>
    bool ReadDictionary(const Value& value, const std::string& what, std::string_view keyType,
                        std::string_view valueType, std::map<K, V>& out) {
        const Object* dictionary = Collection(value, what, nrbf::kDictionaryName, {keyType, valueType});
        if (dictionary == nullptr) {
            return false;
        }
        const std::string owner = what + " (a Dictionary`2)";
        const Value *version, *comparer, *hashSizeValue;
        int32_t versionNumber = 0, hashSize = 0;
        // The chain stops at the first missing member, so no later step uses a pointer that was
        // not set. The version must be present and an integer, but its number has no further
        // effect.
        if (!(version = Member(*dictionary, "Version", owner)) ||
            !(comparer = Member(*dictionary, "Comparer", owner)) ||
            !(hashSizeValue = Member(*dictionary, "HashSize", owner)) ||
            !Primitive(*version, what + ".Version", PrimitiveType::Int32, versionNumber) ||
            !Primitive(*hashSizeValue, what + ".HashSize", PrimitiveType::Int32, hashSize)) {
            return false;
        }
        // Older runtimes name the string comparer differently; any comparer the file holds will do.
        if (comparer->kind == ValueKind::Reference && Find(*comparer, what + ".Comparer") == nullptr) {
            return false;
        }
        if (hashSize < 0) {
            return Fail(what + ".HashSize is negative");
        }
        const Value* pairsValue = nullptr;
        const auto& members = parser_.layouts[dictionary->layout].members;
        // Searched by hand because a missing array is not yet an error: it is fine with a HashSize
        // of 0 and refused only further down.
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i] == "KeyValuePairs") {
                pairsValue = &dictionary->values[i];
            }
        }
        if (hashSize == 0) {
            // .NET skips the pairs of a dictionary without a table, so such entries would be lost there.
            if (pairsValue != nullptr && pairsValue->kind != ValueKind::Null) {
                const Object* pairs = Find(*pairsValue, what + ".KeyValuePairs");
                if (pairs == nullptr) {
                    return false;
                }
                if (pairs->kind != ObjectKind::Array || !pairs->values.empty()) {
                    return Fail(what + " has entries but a HashSize of 0");
                }
            }
            // A missing, null or empty array all mean an empty dictionary here.
            return true;
        }
        if (pairsValue == nullptr) {
            return Fail(what + " has a HashSize of " + std::to_string(hashSize) + " but no KeyValuePairs");
        }
        const Object* pairs = Find(*pairsValue, what + ".KeyValuePairs");
        if (pairs == nullptr) {
            return false;
        }
        // Pairs are class objects, so an array of primitives or strings is refused before its
        // elements are looked at.
        if (pairs->kind != ObjectKind::Array || pairs->elementKind != ElementKind::Other) {
            return Fail(what + ".KeyValuePairs is " + Describe(*pairs) + " of plain values, not of pairs");
        }
        for (size_t i = 0; i < pairs->values.size(); ++i) {
            const std::string entry = what + " entry " + std::to_string(i);
            const Object* pair =
                Collection(pairs->values[i], entry, nrbf::kKeyValuePairName, {keyType, valueType});
            const Value *keyValue, *valueValue;
            K key{};
            V item{};
            // The pair is tested first, so a null or wrongly typed element ends the chain before
            // its members are looked up.
            if (pair == nullptr || !(keyValue = Member(*pair, "key", entry)) ||
                !(valueValue = Member(*pair, "value", entry)) || !Read(*keyValue, entry + " key", key) ||
                !Read(*valueValue, entry + " value", item)) {
                return false;
            }
            // The map would keep the first entry and drop the second without a word; the error
            // prevents that loss.
            if (!out.emplace(key, item).second) {
                return Fail(what + " holds the key " + KeyText(key) + " twice");
            }
        }
        return true;
    }

    static std::string KeyText(const std::string& key) { return "\"" + key + "\""; }
    static std::string KeyText(int32_t key) { return std::to_string(key); }

    // Reads the form in which .NET stores a list: a backing array and the number of slots in use.
    // The array is usually longer than the list, so a _size of 3 with 4 slots gives three entries
    // and the fourth slot is ignored.
    template <typename T>
    bool ReadList(const Value& value, const std::string& what, std::string_view itemType,
                  std::vector<T>& out) {
        const Object* list = Collection(value, what, nrbf::kListName, {itemType});
        if (list == nullptr) {
            return false;
        }
        const std::string owner = what + " (a List`1)";
        const Value *itemsValue, *sizeValue, *version;
        int32_t size = 0, versionNumber = 0;
        if (!(itemsValue = Member(*list, "_items", owner)) || !(sizeValue = Member(*list, "_size", owner)) ||
            !(version = Member(*list, "_version", owner)) ||
            !Primitive(*sizeValue, what + "._size", PrimitiveType::Int32, size) ||
            !Primitive(*version, what + "._version", PrimitiveType::Int32, versionNumber)) {
            return false;
        }
        const Object* items = Find(*itemsValue, what + "._items");
        if (items == nullptr) {
            return false;
        }
        constexpr bool kIsText = std::is_same_v<T, std::string>;
        const bool rightKind =
            items->kind == ObjectKind::Array &&
            (kIsText ? items->elementKind == ElementKind::String
                     : items->elementKind == ElementKind::Primitive &&
                           items->elementPrimitive == static_cast<uint8_t>(PrimitiveType::Int32));
        if (!rightKind) {
            return Fail(what + "._items is not an array of " + std::string(itemType));
        }
        // Runs before the resize and the loop, so both stay within the slots. The sign is tested
        // before the cast to unsigned.
        if (size < 0 || static_cast<size_t>(size) > items->values.size()) {
            return Fail(what + "._size " + std::to_string(size) + " does not fit the " +
                        std::to_string(items->values.size()) + " slots of _items");
        }
        out.resize(static_cast<size_t>(size));
        // Spare slots are never read, so the nulls in them do no harm, while a null among the used
        // ones fails in Read.
        for (size_t i = 0; i < out.size(); ++i) {
            if (!Read(items->values[i], what + " entry " + std::to_string(i), out[i])) {
                return false;
            }
        }
        return true;
    }

    const Parser& parser_;
    // Bytes of text copied so far, never above kMaxTextBytes, so the subtraction in Text cannot
    // wrap.
    size_t textBytes_ = 0;
};

}  // namespace

// Runs both passes and turns each failure into a reason instead of an exception. The size is
// tested first, so an oversized file is refused before any parsing.
NrbfReadResult NrbfReader::Read(std::span<const uint8_t> bytes) {
    NrbfReadResult result;
    if (bytes.size() > nrbf::kMaxFileBytes) {
        result.reason = "the file has " + std::to_string(bytes.size()) + " bytes, more than the " +
                        std::to_string(nrbf::kMaxFileBytes) + " a save file may hold";
        return result;
    }
    // The containers may throw when memory runs out, and this keeps such an exception from
    // reaching the caller.
    try {
        Parser parser(bytes);
        if (!parser.Parse()) {
            result.reason = parser.error;
            return result;
        }
        Resolver resolver(parser);
        if (!resolver.Resolve(result.data)) {
            result.reason = resolver.error;
            // Resolve may have filled some members before it failed; the reset keeps a half-read
            // save from being used.
            result.data = GameData{};
            return result;
        }
        result.ok = true;
    } catch (const std::exception& e) {
        result.reason = std::string("the reader ran out of resources: ") + e.what();
        result.data = GameData{};
    }
    return result;
}

}  // namespace tw

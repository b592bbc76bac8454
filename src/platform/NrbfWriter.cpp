/*
 * Turns one GameData into the byte stream of an MS-NRBF file, or returns nothing with a reason.
 * Write hands the record to a single-use Serializer, which checks the input first and then appends
 * records to an Encoder's byte buffer. Records are linked by object ids from one counter, so an
 * object is often referenced before its own record appears. Bodies that must come later are queued
 * as closures and run in order once the five collection records are out. Object count and total
 * size are known only at the end, so those limits are tested after encoding.
 */
#include "platform/NrbfWriter.h"

#include <bit>
#include <functional>
#include <unordered_map>

#include "platform/NrbfFormat.h"

namespace tw {

namespace {

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;

// A table sized as .NET sizes a dictionary for that many entries: the next prime, at least 3.
int32_t HashSizeFor(size_t count) {
    // Answers true for 0 and 1 as well, which is harmless only because the search below starts at
    // 3 or more.
    auto isPrime = [](size_t n) {
        for (size_t d = 2; d * d <= n; ++d) {
            if (n % d == 0) {
                return false;
            }
        }
        return true;
    };
    // Counts 0 to 2 give 3, a prime count stays as it is (7 gives 7), and others move up: 4 gives
    // 5, 8 steps over 9 and 10 to 11.
    size_t size = count < 3 ? 3 : count;
    while (!isPrime(size)) {
        ++size;
    }
    return static_cast<int32_t>(size);
}

class Encoder {
public:
    std::vector<uint8_t> bytes;

    void Byte(uint8_t value) { bytes.push_back(value); }
    void Record(RecordType type) { Byte(static_cast<uint8_t>(type)); }
    // Little-endian whatever the host: 300 becomes 2C 01 00 00. The value goes through uint32_t so
    // that shifting a negative number brings in no sign bits.
    void Int32(int32_t value) {
        const auto bits = static_cast<uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) {
            Byte(static_cast<uint8_t>(bits >> shift));
        }
    }
    // The float's bit pattern is written unchanged, so the value suffers no rounding.
    void Single(float value) { Int32(std::bit_cast<int32_t>(value)); }
    // The length prefix counts bytes, not characters, and goes out seven bits at a time, lowest
    // first, with the top bit set while more follow. A length of 300 gives AC 02. The do-while
    // makes an empty text still write its single 00 length byte.
    void Text(std::string_view text) {
        auto length = static_cast<uint32_t>(text.size());
        do {
            const auto low = static_cast<uint8_t>(length & 0x7F);
            length >>= 7;
            Byte(length != 0 ? (low | 0x80) : low);
        } while (length != 0);
        bytes.insert(bytes.end(), text.begin(), text.end());
    }
    void Reference(int32_t id) {
        Record(RecordType::MemberReference);
        Int32(id);
    }
};

// Describes one member in a class header. It carries no value: the caller writes the values after
// the header, in the same order as the members.
struct MemberInfo {
    std::string_view name;
    BinaryType type;
    std::string info;  // class name for SystemClass members, empty otherwise
    // Read by ClassHeader only for Primitive and PrimitiveArray members; for other types the
    // default is ignored.
    PrimitiveType primitive = PrimitiveType::Int32;
};

// Use one instance for one Run: ids, known strings, queued closures and output carry over, and a
// successful Run moves the bytes out. The closures capture `this`, so the object must stay in
// place until they have run.
class Serializer {
public:
    explicit Serializer(const GameData& data) : data_(data) {}

    // `error` must not be null, as the failure paths write through it without a test. It is left
    // untouched on success.
    std::optional<std::vector<uint8_t>> Run(std::string* error) {
        if (!Check(error)) {
            return std::nullopt;
        }
        // The stream header names the root object's id, then a header id of -1 and format version
        // 1.0.
        out_.Record(RecordType::SerializedStreamHeader);
        out_.Int32(kRootId);
        out_.Int32(-1);
        out_.Int32(1);
        out_.Int32(0);
        // The library has to be declared before the root class record, which refers to it by this
        // id.
        out_.Record(RecordType::BinaryLibrary);
        out_.Int32(kLibraryId);
        out_.Text(nrbf::kLibraryName);

        const std::string stringIntDictionary =
            nrbf::GenericTypeName(nrbf::kDictionaryName, nrbf::kStringType, nrbf::kInt32Type);
        const std::string stringSingleDictionary =
            nrbf::GenericTypeName(nrbf::kDictionaryName, nrbf::kStringType, nrbf::kSingleType);
        const std::string intIntDictionary =
            nrbf::GenericTypeName(nrbf::kDictionaryName, nrbf::kInt32Type, nrbf::kInt32Type);
        const std::string intList = nrbf::GenericTypeName(nrbf::kListName, nrbf::kInt32Type);
        const std::string stringList = nrbf::GenericTypeName(nrbf::kListName, nrbf::kStringType);

        // The collections follow the class record in member order, as the runtimes schedule them.
        const int32_t systemInfoId = NewId();
        const int32_t volumeId = NewId();
        const int32_t inventoryId = NewId();
        const int32_t scenesId = NewId();
        const int32_t checkPointsId = NewId();
        out_.Record(RecordType::ClassWithMembersAndTypes);
        ClassHeader(kRootId, nrbf::kGameDataClass,
                    {{"systemInfo", BinaryType::SystemClass, stringIntDictionary},
                     {"volume", BinaryType::SystemClass, stringSingleDictionary},
                     {"inventory", BinaryType::SystemClass, intIntDictionary},
                     {"scenesUnlocked", BinaryType::SystemClass, intList},
                     {"checkPoints", BinaryType::SystemClass, stringList},
                     {"hintID", BinaryType::Primitive, {}, PrimitiveType::Int32}});
        // Only this record type ends its header with a library id; the SystemClass records used
        // for the collections have none.
        out_.Int32(kLibraryId);
        // These values must keep the order of the member list above, since the stream does not
        // repeat the names. With ids starting at 3, the references are 3 to 7, and hintID follows
        // inline.
        for (int32_t id : {systemInfoId, volumeId, inventoryId, scenesId, checkPointsId}) {
            out_.Reference(id);
        }
        out_.Int32(data_.hintID);

        WriteDictionary(systemInfoId, data_.systemInfo, nrbf::kStringType, nrbf::kInt32Type);
        WriteDictionary(volumeId, data_.volume, nrbf::kStringType, nrbf::kSingleType);
        WriteDictionary(inventoryId, data_.inventory, nrbf::kInt32Type, nrbf::kInt32Type);
        WriteIntList(scenesId, intList);
        WriteStringList(checkPointsId, stringList);
        // The queue must not grow during this loop: a closure that pushed another one could
        // invalidate the iterators. That holds because the closures only write records and
        // strings, and ComparerId is called before the loop starts.
        for (auto& deferred : deferred_) {
            deferred();
        }
        out_.Record(RecordType::MessageEnd);
        // Pairs and distinct strings take their ids while the closures run, so the count is not
        // final until here. nextId_ is the next free id, hence the minus one in the message.
        if (static_cast<size_t>(nextId_) > nrbf::kMaxObjects) {
            *error = "the save record needs " + std::to_string(nextId_ - 1) + " objects, more than the " +
                     std::to_string(nrbf::kMaxObjects) + " a save file may hold";
            return std::nullopt;
        }
        if (out_.bytes.size() > nrbf::kMaxFileBytes) {
            *error = "the save record needs " + std::to_string(out_.bytes.size()) + " bytes, more than the " +
                     std::to_string(nrbf::kMaxFileBytes) + " a save file may hold";
            return std::nullopt;
        }
        return std::move(out_.bytes);
    }

private:
    static constexpr int32_t kRootId = 1;
    static constexpr int32_t kLibraryId = 2;

    // Runs before the first byte is written. The later casts of entry counts to int32_t and of
    // text lengths to uint32_t rely on the limits set here.
    bool Check(std::string* error) {
        auto tooMany = [&](std::string_view what, size_t count) {
            if (count <= nrbf::kMaxArrayLength) {
                return false;
            }
            *error = std::string(what) + " holds " + std::to_string(count) + " entries, more than the " +
                     std::to_string(nrbf::kMaxArrayLength) + " a save file may hold";
            return true;
        };
        if (tooMany("systemInfo", data_.systemInfo.size()) || tooMany("volume", data_.volume.size()) ||
            tooMany("inventory", data_.inventory.size()) ||
            tooMany("scenesUnlocked", data_.scenesUnlocked.size()) ||
            tooMany("checkPoints", data_.checkPoints.size())) {
            return false;
        }
        // Inventory keys and scene entries are integers, so only the two string-keyed dictionaries
        // and the checkpoint names need this test.
        auto badText = [&](std::string_view what, const std::string& text) {
            if (nrbf::IsValidUtf8(text)) {
                return false;
            }
            *error = std::string(what) + " holds a text that is not valid UTF-8";
            return true;
        };
        for (const auto& [key, value] : data_.systemInfo) {
            if (badText("systemInfo", key)) {
                return false;
            }
        }
        for (const auto& [key, value] : data_.volume) {
            if (badText("volume", key)) {
                return false;
            }
        }
        for (const auto& name : data_.checkPoints) {
            if (badText("checkPoints", name)) {
                return false;
            }
        }
        // Each occurrence counts in full, although StringValue later writes a repeated text only
        // once: three checkpoints named "cave" add 12 bytes here. Class and member names are not
        // included.
        size_t textBytes = 0;
        for (const auto& [key, value] : data_.systemInfo) {
            textBytes += key.size();
        }
        for (const auto& [key, value] : data_.volume) {
            textBytes += key.size();
        }
        for (const auto& name : data_.checkPoints) {
            textBytes += name.size();
        }
        if (textBytes > nrbf::kMaxTextBytes) {
            *error = "the record's texts come to " + std::to_string(textBytes) + " bytes, more than the " +
                     std::to_string(nrbf::kMaxTextBytes) + " a save file may hold";
            return false;
        }
        return true;
    }

    // Every id taken must end up on exactly one record, or a reference would point at nothing.
    int32_t NewId() { return nextId_++; }

    // The layout is by column: all names, then all type bytes, then the extra type information,
    // hence three passes over the same list. String and StringArray members add nothing in the
    // last pass. An empty list writes a count of 0 and no more.
    void ClassHeader(int32_t id, std::string_view name, const std::vector<MemberInfo>& members) {
        out_.Int32(id);
        out_.Text(name);
        out_.Int32(static_cast<int32_t>(members.size()));
        for (const auto& member : members) {
            out_.Text(member.name);
        }
        for (const auto& member : members) {
            out_.Byte(static_cast<uint8_t>(member.type));
        }
        for (const auto& member : members) {
            if (member.type == BinaryType::Primitive || member.type == BinaryType::PrimitiveArray) {
                out_.Byte(static_cast<uint8_t>(member.primitive));
            } else if (member.type == BinaryType::SystemClass) {
                out_.Text(member.info);
            }
        }
    }

    // A string equal to one already written becomes a reference to it, as the runtimes do for
    // interned texts; it keeps files of repeated checkpoint names small.
    void StringValue(const std::string& text) {
        // The map entry is made with nextId_ before the id is taken. Nothing may call NewId
        // between this line and the one below that writes the id, or later references would point
        // at the wrong object.
        auto [it, added] = strings_.try_emplace(text, nextId_);
        if (!added) {
            out_.Reference(it->second);
            return;
        }
        out_.Record(RecordType::BinaryObjectString);
        out_.Int32(NewId());
        out_.Text(text);
    }

    // The overloads let the one WriteDictionary template serve all three maps: a string key
    // becomes a string record or a reference, an integer key is written inline.
    void Key(const std::string& key) { StringValue(key); }
    void Key(int32_t key) { out_.Int32(key); }
    void Value(int32_t value) { out_.Int32(value); }
    void Value(float value) { out_.Single(value); }

    // The comparer is the runtime's shared default instance, so dictionaries with the same key type
    // point at one record.
    int32_t ComparerId(std::string_view keyType) {
        // The 0 is a placeholder, replaced at once when the entry is new. The id is returned
        // immediately for the dictionary to reference, while the record itself waits in the queue.
        // Systeminfo and volume therefore share one comparer, and inventory gets its own.
        auto [it, added] = comparers_.try_emplace(std::string(keyType), 0);
        if (added) {
            it->second = NewId();
            const int32_t id = it->second;
            const std::string name = nrbf::GenericTypeName(nrbf::kComparerName, keyType);
            deferred_.push_back([this, id, name] {
                out_.Record(RecordType::SystemClassWithMembersAndTypes);
                ClassHeader(id, name, {});
            });
        }
        return it->second;
    }

    // Writes the dictionary's own record now and queues its pairs. `map` is captured by reference
    // by the queued closure, so it must outlive Run's loop; the callers pass members of data_.
    template <typename Map>
    void WriteDictionary(int32_t id, const Map& map, std::string_view keyType, std::string_view valueType) {
        const bool isIntKey = keyType == nrbf::kInt32Type;
        const PrimitiveType valuePrimitive =
            valueType == nrbf::kSingleType ? PrimitiveType::Single : PrimitiveType::Int32;
        const std::string pairName = nrbf::GenericTypeName(nrbf::kKeyValuePairName, keyType, valueType);
        std::vector<MemberInfo> members = {
            {"Version", BinaryType::Primitive, {}, PrimitiveType::Int32},
            {"Comparer", BinaryType::SystemClass, nrbf::GenericTypeName(nrbf::kComparerName, keyType)},
            {"HashSize", BinaryType::Primitive, {}, PrimitiveType::Int32},
        };
        // An empty dictionary has no table yet, and .NET then leaves the pairs out altogether.
        if (!map.empty()) {
            members.push_back({"KeyValuePairs", BinaryType::SystemClass, pairName + "[]"});
        }
        out_.Record(RecordType::SystemClassWithMembersAndTypes);
        ClassHeader(id, nrbf::GenericTypeName(nrbf::kDictionaryName, keyType, valueType), members);
        // Values follow the member list: Version, for which the entry count is used, then
        // Comparer, HashSize and, if declared, KeyValuePairs. An empty map gives 0, a reference
        // and 0.
        out_.Int32(static_cast<int32_t>(map.size()));
        out_.Reference(ComparerId(keyType));
        out_.Int32(map.empty() ? 0 : HashSizeFor(map.size()));
        // Leaving before an id is taken matches the header above, which declared no KeyValuePairs
        // member for an empty map.
        if (map.empty()) {
            return;
        }
        const int32_t arrayId = NewId();
        out_.Reference(arrayId);
        // The names and flags are copied because the locals are gone when the closure runs.
        deferred_.push_back([this, &map, arrayId, pairName, isIntKey, valuePrimitive] {
            out_.Record(RecordType::BinaryArray);
            out_.Int32(arrayId);
            out_.Byte(static_cast<uint8_t>(nrbf::BinaryArrayType::Single));
            // Rank 1, followed by the length of that one dimension. No lower bound is written for
            // this array type.
            out_.Int32(1);
            out_.Int32(static_cast<int32_t>(map.size()));
            out_.Byte(static_cast<uint8_t>(BinaryType::SystemClass));
            out_.Text(pairName);
            // 0 means no pair has been written yet, which works because ids handed out start at 3.
            // The first pair carries the full class header; later ones only name its id and reuse
            // that layout, so with a first pair of 12 the next writes its own id and then 12.
            int32_t firstPairId = 0;
            for (const auto& [key, value] : map) {
                const int32_t pairId = NewId();
                if (firstPairId == 0) {
                    firstPairId = pairId;
                    out_.Record(RecordType::SystemClassWithMembersAndTypes);
                    ClassHeader(pairId, pairName,
                                {{"key",
                                  isIntKey ? BinaryType::Primitive : BinaryType::String,
                                  {},
                                  PrimitiveType::Int32},
                                 {"value", BinaryType::Primitive, {}, valuePrimitive}});
                } else {
                    out_.Record(RecordType::ClassWithId);
                    out_.Int32(pairId);
                    out_.Int32(firstPairId);
                }
                Key(key);
                Value(value);
            }
        });
    }

    // `_items` is declared with exactly `size` slots and no spare capacity, and the same number
    // also serves as `_version`. The array record under `itemsId` is left to the caller to queue.
    void ListHeader(int32_t id, const std::string& name, BinaryType itemsType, size_t size, int32_t itemsId) {
        out_.Record(RecordType::SystemClassWithMembersAndTypes);
        ClassHeader(id, name,
                    {{"_items", itemsType, {}, PrimitiveType::Int32},
                     {"_size", BinaryType::Primitive, {}, PrimitiveType::Int32},
                     {"_version", BinaryType::Primitive, {}, PrimitiveType::Int32}});
        out_.Reference(itemsId);
        out_.Int32(static_cast<int32_t>(size));
        out_.Int32(static_cast<int32_t>(size));
    }

    void WriteIntList(int32_t id, const std::string& name) {
        const int32_t itemsId = NewId();
        ListHeader(id, name, BinaryType::PrimitiveArray, data_.scenesUnlocked.size(), itemsId);
        // An empty list still gets its array record, with length 0, because the header has already
        // referenced itemsId.
        deferred_.push_back([this, itemsId] {
            out_.Record(RecordType::ArraySinglePrimitive);
            out_.Int32(itemsId);
            out_.Int32(static_cast<int32_t>(data_.scenesUnlocked.size()));
            out_.Byte(static_cast<uint8_t>(PrimitiveType::Int32));
            for (int32_t scene : data_.scenesUnlocked) {
                out_.Int32(scene);
            }
        });
    }

    void WriteStringList(int32_t id, const std::string& name) {
        const int32_t itemsId = NewId();
        ListHeader(id, name, BinaryType::StringArray, data_.checkPoints.size(), itemsId);
        deferred_.push_back([this, itemsId] {
            out_.Record(RecordType::ArraySingleString);
            out_.Int32(itemsId);
            out_.Int32(static_cast<int32_t>(data_.checkPoints.size()));
            // A name already written, even as a dictionary key, becomes a reference here, so the
            // elements may mix string records and references.
            for (const auto& checkPoint : data_.checkPoints) {
                StringValue(checkPoint);
            }
        });
    }

    const GameData& data_;
    Encoder out_;
    // 1 and 2 are taken by the root object and the library.
    int32_t nextId_ = 3;
    // Text to the id of its first record, shared by dictionary keys and checkpoint names. Class
    // and member names are written directly and never enter it.
    std::unordered_map<std::string, int32_t> strings_;
    std::unordered_map<std::string, int32_t> comparers_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace

// A null `error` is allowed here: the reason then goes to a local string and is dropped, and the
// caller sees only the empty result.
std::optional<std::vector<uint8_t>> NrbfWriter::Write(const GameData& data, std::string* error) {
    std::string ignored;
    return Serializer(data).Run(error != nullptr ? error : &ignored);
}

}  // namespace tw

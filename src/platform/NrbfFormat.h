// Shared vocabulary of the save file's MS-NRBF encoding: record and type codes, the .NET type names
// the file carries, and the limits that both the writer and the reader keep, so that whatever the
// game writes it can also read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tw::nrbf {

enum class RecordType : uint8_t {
    SerializedStreamHeader = 0,
    ClassWithId = 1,
    SystemClassWithMembers = 2,
    ClassWithMembers = 3,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    BinaryObjectString = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    ObjectNull = 10,
    MessageEnd = 11,
    BinaryLibrary = 12,
    ObjectNullMultiple256 = 13,
    ObjectNullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class PrimitiveType : uint8_t {
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

enum class BinaryArrayType : uint8_t { Single = 0 };

// The code library that the class record names; the .NET side binds GameManager+GameData in it.
inline constexpr std::string_view kLibraryName =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
inline constexpr std::string_view kGameDataClass = "GameManager+GameData";
inline constexpr std::string_view kCoreLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kDictionaryName = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kListName = "System.Collections.Generic.List`1";
inline constexpr std::string_view kKeyValuePairName = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparerName = "System.Collections.Generic.GenericEqualityComparer`1";
inline constexpr std::string_view kStringType = "System.String";
inline constexpr std::string_view kInt32Type = "System.Int32";
inline constexpr std::string_view kSingleType = "System.Single";

// A save is a few kilobytes; these bound what a damaged or hostile file can make the reader do.
inline constexpr size_t kMaxFileBytes = 1 << 20;
inline constexpr size_t kMaxObjects = 1 << 16;
inline constexpr size_t kMaxArrayLength = 1 << 16;
inline constexpr size_t kMaxMembers = 256;
inline constexpr size_t kMaxNesting = 32;
inline constexpr size_t kMaxValues = 1 << 20;
// Texts the record holds once read, counting every repeat: a file can name one long string many
// times by reference, and each repeat becomes a copy.
inline constexpr size_t kMaxTextBytes = 4 << 20;

// The assembly-qualified generic type name .NET writes, e.g. Name`2[[A, mscorlib...],[B, mscorlib...]].
std::string GenericTypeName(std::string_view genericName, std::string_view arg0, std::string_view arg1 = {});

// Size in bytes of a fixed-size primitive, or 0 for the variable-size and unknown ones.
size_t PrimitiveSize(uint8_t type);

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF),
// which is exactly what .NET reads back without replacing characters.
bool IsValidUtf8(std::string_view text);

}  // namespace tw::nrbf

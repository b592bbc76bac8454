/*
 * Holds the small rules that the save format's code shares: how generic type names are spelled,
 * how wide primitives are, and which bytes count as text.
 */
#include "platform/NrbfFormat.h"

namespace tw::nrbf {

// For a list of System.Int32 the result is the generic name followed by [[System.Int32, mscorlib,
// ...]]: one outer pair of brackets, and an inner pair for each argument.
std::string GenericTypeName(std::string_view genericName, std::string_view arg0, std::string_view arg1) {
    std::string name(genericName);
    auto addArg = [&](std::string_view arg) {
        name += '[';
        name += arg;
        name += ", ";
        name += kCoreLibrary;
        name += ']';
    };
    name += '[';
    addArg(arg0);
    if (!arg1.empty()) {
        name += ',';
        addArg(arg1);
    }
    name += ']';
    return name;
}

size_t PrimitiveSize(uint8_t type) {
    switch (static_cast<PrimitiveType>(type)) {
        case PrimitiveType::Boolean:
        case PrimitiveType::Byte:
        case PrimitiveType::SByte:
            return 1;
        case PrimitiveType::Int16:
        case PrimitiveType::UInt16:
            return 2;
        case PrimitiveType::Int32:
        case PrimitiveType::UInt32:
        case PrimitiveType::Single:
            return 4;
        case PrimitiveType::Int64:
        case PrimitiveType::UInt64:
        case PrimitiveType::Double:
        case PrimitiveType::TimeSpan:
        case PrimitiveType::DateTime:
            return 8;
        // Char and Decimal land here along with unknown codes, since their encoded length varies.
        default:
            return 0;
    }
}

bool IsValidUtf8(std::string_view text) {
    size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        uint32_t codePoint = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            codePoint = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            codePoint = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            codePoint = lead & 0x07;
        } else {
            return false;
        }
        // Checked before the continuation bytes are read, so a sequence cut off at the end is
        // refused without reading past the text.
        if (text.size() - i < length) {
            return false;
        }
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            codePoint = (codePoint << 6) | (next & 0x3F);
        }
        // Smallest code point that needs each length, indexed by that length. The bytes C0 80
        // decode to 0, below the 0x80 needed for two bytes, so this overlong form is refused.
        static constexpr uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (codePoint < kSmallest[length] || codePoint > 0x10FFFF ||
            (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
            return false;
        }
        i += length;
    }
    return true;
}

}  // namespace tw::nrbf

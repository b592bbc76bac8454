// Feeds arbitrary bytes to the save file reader. Whatever it accepts must survive a trip through the
// writer unchanged: written back and read again, it yields the same record, and writing that record
// again yields the same bytes.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

#include "platform/NrbfReader.h"
#include "platform/NrbfWriter.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const tw::NrbfReadResult first = tw::NrbfReader::Read(std::span<const uint8_t>(data, size));
    if (!first.ok) {
        return 0;
    }
    std::string error;
    const auto written = tw::NrbfWriter::Write(first.data, &error);
    if (!written) {
        std::fprintf(stderr, "accepted record cannot be written back: %s\n", error.c_str());
        std::abort();
    }
    const tw::NrbfReadResult second = tw::NrbfReader::Read(*written);
    if (!second.ok || !(second.data == first.data)) {
        std::fprintf(stderr, "record changed on its way through the writer: %s\n", second.reason.c_str());
        std::abort();
    }
    if (tw::NrbfWriter::Write(second.data, &error) != written) {
        std::fprintf(stderr, "writing the same record twice gave different bytes\n");
        std::abort();
    }
    return 0;
}

// Save records shared by the platform tests: one of every shape the file format has to carry.
#pragma once

#include <string>
#include <vector>

#include "platform/GameData.h"

namespace tw::test {

struct NamedRecord {
    std::string name;
    GameData data;
};

// The record the Mono tool writes as "typical.dat" (a player in the landmark chapter).
GameData TypicalRecord();

// Empty, typical, unicode texts, extreme numbers, repeated texts and a long record.
std::vector<NamedRecord> SampleRecords();

}  // namespace tw::test

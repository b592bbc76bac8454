#include "engine/ui/FontLibrary.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// Every character one unit wide (UTF-8 lead bytes counted), so line widths are character counts.
float Chars(const std::string& s) {
    float n = 0;
    for (unsigned char c : s) {
        n += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
    }
    return n;
}

TEST(WrapTextTest, BreaksEnglishAtSpacesAndJapaneseBetweenCharacters) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    const std::vector<Case> cases = {
        {"the quick brown fox", 10, {"the quick", "brown fox"}},
        {"one\ntwo three", 0, {"one", "two three"}},
        {"one\ntwo three", 5, {"one", "two", "three"}},
        {"abcdefghij", 4, {"abcd", "efgh", "ij"}},
        {"時をかける散歩です", 4, {"時をかけ", "る散歩で", "す"}},
        // A closing mark stays with the character before it.
        {"散歩です。はい", 4, {"散歩で", "す。はい"}},
        {"Go 東京 now", 5, {"Go 東京", "now"}},
        // Marked with zero-width spaces, Japanese breaks only between its words.
        {"戦争は\u200bもうすぐ\u200b終わる", 6, {"戦争は", "もうすぐ", "終わる"}},
        {"戦争は\u200bもうすぐ\u200b終わる", 7, {"戦争はもうすぐ", "終わる"}},
        // No single word left alone under a line of several.
        {"the war is nearly over", 18, {"the war is", "nearly over"}},
        {"one two three four five", 18, {"one two three", "four five"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WrapText(c.text, c.width, Chars), c.lines);
    }
}

TEST(FontLibraryTest, MissingFontFileIsNamed) {
    FontLibrary fonts("/nonexistent-content", "", "/no/such/cjk.otf");
    for (const char* font : {"cjk", "fonts/Missing.ttf"}) {
        try {
            fonts.FilePath(font);
            ADD_FAILURE() << font;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(font == std::string("cjk") ? "/no/such/cjk.otf"
                                                                            : "fonts/Missing.ttf"),
                      std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
}  // namespace tw

// Fonts for text labels: "latin" and "cjk" are found through fontconfig (or given by
// EngineOptions), any other name is a font file under the content folder. Opened fonts are kept
// per file and pixel size. Also lays text out into lines.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace tw {

// Text laid out as a label draws it: its lines, the distance from one line's top to the next, and
// the size of the whole block, in pixels.
struct TextLayout {
    std::vector<std::string> lines;
    int lineSkip = 1;
    int width = 1;
    int height = 1;
};

class FontLibrary {
public:
    // `contentDir` resolves font files given by path; the overrides replace the fontconfig look-up.
    FontLibrary(std::string contentDir, std::string latinOverride, std::string cjkOverride);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // The file of a font name; throws std::runtime_error naming the font and what is missing.
    std::string FilePath(const std::string& font);
    // The font at `pixelSize`, opened on first use and owned by the library; throws
    // std::runtime_error naming the file when it cannot be opened.
    _TTF_Font* Get(const std::string& font, int pixelSize);
    // Lays `text` out in `font` at `pixelSize` with `lineSpacing` (1 = the font's own), wrapped at
    // `wrapWidth` pixels (0: only at "\n"); throws as Get does.
    TextLayout Layout(const std::string& font, int pixelSize, float lineSpacing, float wrapWidth,
                      const std::string& text);
    // True when `font` has a glyph for every character of `text` (UTF-8).
    bool Covers(const std::string& font, const std::string& text);

    // Looks a family up through fontconfig ("sans-serif", "Noto Sans CJK JP:lang=ja"); "" if none.
    static std::string Match(const std::string& pattern);

private:
    std::string contentDir_;
    std::string latinOverride_;
    std::string cjkOverride_;
    std::map<std::string, std::string> paths_;
    std::map<std::pair<std::string, int>, _TTF_Font*> open_;
    bool ttfStarted_ = false;
};

// Splits UTF-8 text into lines no wider than `maxWidth` as measured by `width` (a function of a
// UTF-8 string); maxWidth <= 0 breaks only at "\n". Breaks at spaces, or between any two
// characters where one is CJK; a word longer than the line is broken between characters.
std::vector<std::string> WrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& width);

}  // namespace tw

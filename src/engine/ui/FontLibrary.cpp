/*
 * Finds font files, keeps them open per size and breaks text into lines that fit a width. Layout
 * is the main path: Get resolves the name through FilePath and opens the font on first use, then
 * WrapText measures with it, paragraph by paragraph. FilePath checks a Japanese font chosen by
 * fontconfig through Covers, which comes back through Get to FilePath, so the two caches must be
 * filled in the right order.
 */
#include "engine/ui/FontLibrary.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Resources.h"

namespace tw {

namespace {

// Decodes one UTF-8 character at `i`, advancing `i`; malformed bytes read as U+FFFD.
char32_t NextChar(const std::string& s, size_t& i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte's top bits tell how many bytes follow: 0xE3 is 1110 0011, so two. A stray
    // continuation byte gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : -1;
    // Also catches a character cut off by the end of the text: two extra bytes at i = 4 of a
    // 6-byte string would need index 6.
    if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
        ++i;
        return 0xFFFD;
    }
    // The mask keeps the lead byte's own bits, 0x0F for two extra bytes: E3 81 82 gives 3, then
    // 0xC1, then 0x3042 (あ).
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
        unsigned char cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0) != 0x80) {
            // Skips only the lead byte, so a good character right after a broken one is still
            // read.
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (cc & 0x3F);
    }
    i += extra + 1;
    return cp;
}

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

// Closing marks and small kana stay on the line of the character before them.
bool MustNotStartLine(char32_t c) {
    static const std::u32string kNoStart =
        U"、。，．：；！？）」』】〕〉》ー～…ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ・";
    return kNoStart.find(c) != std::u32string::npos;
}

// A decoded character with its byte range, end exclusive, so that text can be cut without
// splitting a character.
struct Glyph {
    size_t begin;
    size_t end;
    char32_t cp;
};

std::vector<Glyph> Glyphs(const std::string& s) {
    std::vector<Glyph> out;
    for (size_t i = 0; i < s.size();) {
        size_t begin = i;
        char32_t cp = NextChar(s, i);
        out.push_back({begin, i, cp});
    }
    return out;
}

// Spaces at a line's end don't count towards its width, so a word that just fits isn't pushed down
// by the space after it.
std::string TrimEnd(std::string s) {
    while (!s.empty() && s.back() == ' ') {
        s.pop_back();
    }
    return s;
}

constexpr char32_t kZeroWidthSpace = 0x200B;
const std::string kZeroWidthSpaceUtf8 = "\xE2\x80\x8B";

std::string WithoutZeroWidthSpaces(std::string s) {
    // Searches again from the same place after each erase, so neighbouring ones go too.
    for (size_t at = s.find(kZeroWidthSpaceUtf8); at != std::string::npos;
         at = s.find(kZeroWidthSpaceUtf8, at)) {
        s.erase(at, kZeroWidthSpaceUtf8.size());
    }
    return s;
}

// A last line of one word under a line of several reads as a stray: the word before it comes down
// too, when the two fit.
void AvoidSingleWordLastLine(std::vector<std::string>& lines, size_t first, float maxWidth,
                             const std::function<float(const std::string&)>& width) {
    // `first` is where this paragraph's lines start; with only one line of its own, it must not
    // borrow a word from the paragraph before.
    if (lines.size() < first + 2) {
        return;
    }
    std::string& last = lines.back();
    std::string& before = lines[lines.size() - 2];
    size_t cut = before.rfind(' ');
    // The line above needs at least two spaces, or it would be left with a single word itself.
    // "one two three" over "four" becomes "one two" over "three four", while "one two" over
    // "three" stays.
    if (last.find(' ') != std::string::npos || cut == std::string::npos || before.find(' ') == cut) {
        return;
    }
    std::string moved = before.substr(cut + 1) + " " + last;
    if (width(moved) <= maxWidth) {
        before = TrimEnd(before.substr(0, cut));
        last = moved;
    }
}

// Cuts the paragraph into pieces at the places where it may break, then fills each line with as
// many as fit. An empty paragraph still adds one empty line.
void WrapParagraph(const std::string& para, float maxWidth,
                   const std::function<float(const std::string&)>& width, std::vector<std::string>& lines) {
    std::vector<Glyph> glyphs = Glyphs(para);
    // Break opportunities: after a run of spaces, and between two characters when either is CJK. A
    // text that marks its own breaks with zero-width spaces (Japanese split between words) breaks
    // only there and at spaces.
    const bool marked = para.find(kZeroWidthSpaceUtf8) != std::string::npos;
    std::vector<std::string> pieces;
    std::string piece;
    for (size_t k = 0; k < glyphs.size(); ++k) {
        piece.append(para, glyphs[k].begin, glyphs[k].end - glyphs[k].begin);
        bool last = k + 1 == glyphs.size();
        if (last) {
            break;
        }
        char32_t a = glyphs[k].cp;
        char32_t b = glyphs[k + 1].cp;
        // Breaks after the last space of a run, so the spaces stay with the word before them: "ab
        // cd" gives "ab  " and "cd".
        bool breakHere = (a == U' ' && b != U' ') ||
                         (marked ? a == kZeroWidthSpace : (IsCjk(a) || IsCjk(b)) && a != U' ' && b != U' ');
        if (breakHere && MustNotStartLine(b)) {
            breakHere = false;
        }
        if (breakHere) {
            // The zero-width spaces go only once they have marked the breaks, so they are neither
            // measured nor drawn.
            pieces.push_back(WithoutZeroWidthSpaces(std::move(piece)));
            piece.clear();
        }
    }
    pieces.push_back(WithoutZeroWidthSpaces(std::move(piece)));

    const size_t first = lines.size();
    std::string line;
    for (const std::string& p : pieces) {
        // An empty line takes its first piece whatever its width; the loop below cuts it if
        // needed. With characters 1 wide and a maximum of 5, "ab " and "cd " share a line, as the
        // last space is not counted.
        if (line.empty() || width(TrimEnd(line + p)) <= maxWidth) {
            line += p;
        } else {
            lines.push_back(TrimEnd(line));
            line = p;
        }
        // A piece wider than a whole line is cut between characters.
        while (width(TrimEnd(line)) > maxWidth) {
            std::vector<Glyph> g = Glyphs(line);
            // Starts at one character so that each cut makes progress even when a single character
            // is wider than the line.
            size_t fit = 1;
            while (fit < g.size() && width(line.substr(0, g[fit].end)) <= maxWidth) {
                ++fit;
            }
            if (fit >= g.size()) {
                break;
            }
            lines.push_back(line.substr(0, g[fit - 1].end));
            // The rest stays open for the next piece: ten characters at four to a line give two
            // full lines and leave two in `line`.
            line = line.substr(g[fit - 1].end);
        }
    }
    lines.push_back(TrimEnd(line));
    AvoidSingleWordLastLine(lines, first, maxWidth, width);
}

}  // namespace

// Each newline starts a new paragraph, so "a\n" gives "a" and an empty line, and empty text gives
// one empty line. The result therefore has at least one line, which Layout relies on when it
// subtracts 1.
std::vector<std::string> WrapText(const std::string& text, float maxWidth,
                                  const std::function<float(const std::string&)>& width) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t nl = text.find('\n', start);
        std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
        if (!para.empty() && para.back() == '\r') {
            para.pop_back();
        }
        // A width of zero or less means no wrapping: lines end only at newlines and keep their
        // trailing spaces.
        if (maxWidth <= 0.0f) {
            lines.push_back(WithoutZeroWidthSpaces(para));
        } else {
            WrapParagraph(para, maxWidth, width, lines);
        }
        if (nl == std::string::npos) {
            break;
        }
        start = nl + 1;
    }
    return lines;
}

TextLayout FontLibrary::Layout(const std::string& font, int pixelSize, float lineSpacing, float wrapWidth,
                               const std::string& text) {
    TTF_Font* f = Get(font, pixelSize);
    auto width = [f](const std::string& s) {
        int w = 0;
        int h = 0;
        TTF_SizeUTF8(f, s.c_str(), &w, &h);
        return static_cast<float>(w);
    };
    TextLayout layout;
    layout.lines = WrapText(text, wrapWidth, width);
    layout.lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * lineSpacing)));
    // The first line takes the font's full height and each further one a line skip: height 24,
    // skip 30 and three lines make 84.
    layout.height =
        std::max(1, TTF_FontHeight(f) + layout.lineSkip * static_cast<int>(layout.lines.size() - 1));
    for (const auto& l : layout.lines) {
        layout.width = std::max(layout.width, static_cast<int>(width(l)));
    }
    return layout;
}

FontLibrary::FontLibrary(std::string contentDir, std::string latinOverride, std::string cjkOverride)
    : contentDir_(std::move(contentDir)),
      latinOverride_(std::move(latinOverride)),
      cjkOverride_(std::move(cjkOverride)) {}

FontLibrary::~FontLibrary() {
    // The fonts must be closed before TTF_Quit shuts down the library they belong to.
    for (auto& [key, font] : open_) {
        TTF_CloseFont(font);
    }
    if (ttfStarted_) {
        TTF_Quit();
    }
}

// Returns an empty string when fontconfig fails at any step. It loads the whole font configuration
// on each call, which FilePath's cache keeps rare.
std::string FontLibrary::Match(const std::string& pattern) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) {
        return "";
    }
    std::string result;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    if (pat != nullptr) {
        // fontconfig requires both substitutions before FcFontMatch; they apply the configured
        // aliases and fill in what the pattern leaves out.
        FcConfigSubstitute(config, pat, FcMatchPattern);
        FcDefaultSubstitute(pat);
        FcResult res = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pat, &res);
        if (match != nullptr) {
            FcChar8* file = nullptr;
            if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
                // `file` points into `match`, so it is copied before the pattern is destroyed.
                result = reinterpret_cast<const char*>(file);
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pat);
    }
    FcConfigDestroy(config);
    return result;
}

// "latin" and "cjk" stand for the file given in the settings or else fontconfig's choice; other
// names are paths within the content folder. A missing file throws.
std::string FontLibrary::FilePath(const std::string& font) {
    auto it = paths_.find(font);
    if (it != paths_.end()) {
        return it->second;
    }
    std::string path;
    if (font == "latin" || font == "cjk") {
        const std::string& given = font == "latin" ? latinOverride_ : cjkOverride_;
        if (!given.empty()) {
            if (!std::filesystem::exists(given)) {
                throw std::runtime_error("the " + font +
                                         " font file given in the settings is missing: " + given);
            }
            path = given;
        } else {
            // fontconfig falls back to some font for any pattern, so the CJK match is checked for
            // Japanese coverage below rather than trusted.
            path = Match(font == "latin" ? "sans-serif" : "Noto Sans CJK JP:lang=ja");
            if (path.empty()) {
                throw std::runtime_error(
                    "no " + std::string(font == "latin" ? "Latin (sans-serif)" : "Japanese (CJK)") +
                    " font was found through fontconfig; install one (for Japanese, "
                    "fonts-noto-cjk) or give the font file in the settings");
            }
        }
    } else {
        // Checked before joining, because joining an absolute path would drop the content folder
        // altogether.
        if (!Resources::IsInside(font)) {
            throw std::runtime_error("the font file " + font + " leaves the content folder");
        }
        path = (std::filesystem::path(contentDir_) / font).string();
        if (!std::filesystem::exists(path)) {
            throw std::runtime_error("the font file " + font + " is missing (looked for " + path + ")");
        }
    }
    // Must come before Covers, whose call to Get asks for this same path: without the entry the
    // two would call each other without end.
    paths_[font] = path;
    if (font == "cjk" && cjkOverride_.empty() && !Covers(font, "あ漢")) {
        // Forgets the unsuitable font, so the next request searches again instead of returning it
        // from the cache.
        paths_.erase(font);
        throw std::runtime_error("the font fontconfig chose for Japanese (" + path +
                                 ") has no Japanese characters; install fonts-noto-cjk or give the font file "
                                 "in the settings");
    }
    return path;
}

_TTF_Font* FontLibrary::Get(const std::string& font, int pixelSize) {
    std::string path = FilePath(font);
    // Keyed by path rather than name, so two names for one file share an open font. The library
    // owns the result, which callers must not close or use after it is gone.
    auto key = std::make_pair(path, pixelSize);
    auto it = open_.find(key);
    if (it != open_.end()) {
        return it->second;
    }
    if (!ttfStarted_) {
        if (TTF_Init() != 0) {
            throw std::runtime_error(std::string("cannot start the font renderer: ") + TTF_GetError());
        }
        // Set only after a successful start, so a failed one is tried again and the destructor
        // calls TTF_Quit only when there is something to stop.
        ttfStarted_ = true;
    }
    TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize);
    if (f == nullptr) {
        throw std::runtime_error("cannot open the font file " + path + " (font \"" + font +
                                 "\"): " + TTF_GetError());
    }
    open_[key] = f;
    return f;
}

// True for empty text. Malformed bytes are looked up as U+FFFD, so they count as missing unless
// the font has that character.
bool FontLibrary::Covers(const std::string& font, const std::string& text) {
    TTF_Font* f = Get(font, 16);
    for (size_t i = 0; i < text.size();) {
        char32_t cp = NextChar(text, i);
        // Spaces and line ends draw nothing, so a font is not turned down for lacking them.
        if (cp == U'\n' || cp == U'\r' || cp == U' ') {
            continue;
        }
        if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) {
            return false;
        }
    }
    return true;
}

}  // namespace tw

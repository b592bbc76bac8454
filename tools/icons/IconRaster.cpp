// Rasterises the game's icon (an SVG) into square PNGs for the desktop, with the same rasteriser
// the game draws its pictures with, so the icon looks the same in the window's corner and in a menu.
//   tw_icons ICON.svg OUTDIR SIZE...   writes OUTDIR/SIZE.png for every SIZE (16 to 1024)
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    const std::string svg = argv[1];
    const std::filesystem::path out = argv[2];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "%s: cannot make the folder: %s\n", out.c_str(), ec.message().c_str());
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        char* end = nullptr;
        const long size = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || size < 16 || size > 1024) {
            std::fprintf(stderr, "%s: a size is a whole number from 16 to 1024\n", argv[i]);
            return 2;
        }
        SDL_RWops* rw = SDL_RWFromFile(svg.c_str(), "rb");
        if (rw == nullptr) {
            std::fprintf(stderr, "%s: cannot read the icon: %s\n", svg.c_str(), SDL_GetError());
            return 1;
        }
        SDL_Surface* picture = IMG_LoadSizedSVG_RW(rw, int(size), int(size));
        SDL_RWclose(rw);
        if (picture == nullptr) {
            std::fprintf(stderr, "%s: cannot rasterise the icon: %s\n", svg.c_str(), IMG_GetError());
            return 1;
        }
        const std::string file = (out / (std::to_string(size) + ".png")).string();
        const bool written = IMG_SavePNG(picture, file.c_str()) == 0;
        SDL_FreeSurface(picture);
        if (!written) {
            std::fprintf(stderr, "%s: cannot write the icon: %s\n", file.c_str(), IMG_GetError());
            return 1;
        }
    }
    return 0;
}

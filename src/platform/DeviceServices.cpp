/*
 * Answers questions about the device and opens web pages through SDL, Linux interface lists and
 * the /proc route tables. Each query splits into a part that gathers platform data and a static
 * part that judges it from plain values: SystemLanguage hands its list to LanguageFromLocales, and
 * IsInternetReachable hands two tables and a set of names to HasDefaultRoute. OpenAddress puts
 * each address through IsAllowedAddress before the replaceable browser call sees it.
 */
#include "platform/DeviceServices.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace tw {

namespace {

constexpr size_t kMaxAddressLength = 2048;
// Bits tested in the flags column of both tables: 0003 has the up bit and passes, while 0201 also
// has the reject bit and is refused.
constexpr unsigned long kRouteUp = 0x0001;
constexpr unsigned long kRouteReject = 0x0200;

// Reads to the end of the stream instead of asking for a size, because files under /proc report a
// size of 0. A file that cannot be opened gives an empty text, which HasDefaultRoute takes as a
// table without routes.
std::string ReadProcFile(const char* path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// An empty set, also the result when getifaddrs fails, makes each route unusable and so means "not
// reachable".
std::set<std::string> UpInterfaces() {
    std::set<std::string> names;
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) {
        return names;
    }
    for (const ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            // An interface is listed once for each of its addresses; the set folds the repeats
            // into one name.
            names.insert(entry->ifa_name);
        }
    }
    ::freeifaddrs(list);
    return names;
}

}  // namespace

// SDL_OpenURL returns 0 on success, so the wrapper turns that into true.
DeviceServices::DeviceServices()
    : browser_([](const std::string& address) { return SDL_OpenURL(address.c_str()) == 0; }) {}

std::optional<int32_t> DeviceServices::ParseLanguage(std::string_view option) {
    if (option == "en") {
        return kEnglish;
    }
    if (option == "ja") {
        return kJapanese;
    }
    return std::nullopt;
}

int32_t DeviceServices::LanguageFromLocales(const std::vector<std::string>& languages) {
    if (languages.empty()) {
        return kEnglish;
    }
    std::string first = languages.front();
    // Only the first entry counts, compared whole and without regard to case. The unsigned char
    // parameter keeps tolower defined for bytes above 0x7F.
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return first == "ja" ? kJapanese : kEnglish;
}

int32_t DeviceServices::SystemLanguage() const {
    if (languageOverride_) {
        return *languageOverride_;
    }
    std::vector<std::string> languages;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        // SDL ends the array with an entry whose language is null, and the whole array is released
        // by one SDL_free.
        for (const SDL_Locale* locale = locales; locale->language != nullptr; ++locale) {
            languages.emplace_back(locale->language);
        }
        SDL_free(locales);
    }
    return LanguageFromLocales(languages);
}

bool DeviceServices::HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                     const std::set<std::string>& upInterfaces) {
    auto usable = [&](const std::string& name, unsigned long flags) {
        return (flags & kRouteUp) && !(flags & kRouteReject) && upInterfaces.contains(name);
    };
    std::istringstream v4{std::string(ipv4Routes)};
    std::string line;
    std::getline(v4, line);  // column titles
    while (std::getline(v4, line)) {
        std::istringstream fields(line);
        std::string name, destination, gateway, flags, refCount, use, metric, mask;
        // A default route has both destination and mask zero; a zero destination with another mask
        // covers only part of the address space. The flags are hexadecimal text, hence base 16.
        if ((fields >> name >> destination >> gateway >> flags >> refCount >> use >> metric >> mask) &&
            destination == "00000000" && mask == "00000000" &&
            usable(name, std::strtoul(flags.c_str(), nullptr, 16))) {
            return true;
        }
    }
    std::istringstream v6{std::string(ipv6Routes)};
    // This table has no title line, so reading starts at its first row. Its 128-bit destination is
    // written as 32 hexadecimal digits, and the interface name comes last.
    while (std::getline(v6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, source, sourcePrefix, nextHop, metric, refCount, use, flags, name;
        if ((fields >> destination >> prefix >> source >> sourcePrefix >> nextHop >> metric >> refCount >>
             use >> flags >> name) &&
            destination == std::string(32, '0') && prefix == "00" &&
            usable(name, std::strtoul(flags.c_str(), nullptr, 16))) {
            return true;
        }
    }
    return false;
}

bool DeviceServices::IsInternetReachable() const {
    if (offline_) {
        return false;
    }
    return HasDefaultRoute(ReadProcFile("/proc/net/route"), ReadProcFile("/proc/net/ipv6_route"),
                           UpInterfaces());
}

bool DeviceServices::IsAllowedAddress(std::string_view address, const std::vector<std::string>& allowed) {
    if (address.empty() || address.size() > kMaxAddressLength) {
        return false;
    }
    for (unsigned char c : address) {
        // Leaves only 0x21 to 0x7E, so spaces, line breaks and other control characters never
        // reach the browser call.
        if (c <= 0x20 || c >= 0x7F) {
            return false;
        }
    }
    std::string_view rest;
    if (address.starts_with("https://")) {
        rest = address.substr(8);
    } else if (address.starts_with("http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    if (rest.empty() || rest.front() == '/') {
        return false;
    }
    // The match is exact: a different letter case or an added trailing slash makes it another
    // address.
    return std::find(allowed.begin(), allowed.end(), address) != allowed.end();
}

bool DeviceServices::OpenAddress(const std::string& address) {
    if (!IsAllowedAddress(address, allowed_)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION,
                    "refused to open an address that is not a configured web page");
        return false;
    }
    if (!browser_(address)) {
        SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "could not open %s: %s", address.c_str(), SDL_GetError());
        return false;
    }
    return true;
}

bool DeviceServices::ShowAlert(const std::string& message) {
    return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Timewalk", message.c_str(), nullptr) == 0;
}

}  // namespace tw

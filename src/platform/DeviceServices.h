// What the game asks of the device: its language, whether the internet is reachable, opening one
// of the game's configured web pages in the system's browser, and a message box for a start that
// cannot go on.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class DeviceServices {
public:
    static constexpr int32_t kEnglish = 0;
    static constexpr int32_t kJapanese = 1;

    // Opens addresses with SDL_OpenURL until SetBrowser says otherwise; allows no address yet.
    DeviceServices();

    // kJapanese when the platform's most preferred locale is Japanese, kEnglish otherwise, unless
    // an override is set.
    int32_t SystemLanguage() const;
    // Replaces the device language (the --language option); nothing restores the platform's.
    void SetLanguageOverride(std::optional<int32_t> language) { languageOverride_ = language; }
    // The language of an --language value ("en" or "ja"), or nothing for anything else.
    static std::optional<int32_t> ParseLanguage(std::string_view option);
    // The language for a list of preferred locale languages ("ja", "en", ...), most preferred first.
    static int32_t LanguageFromLocales(const std::vector<std::string>& languages);

    // True when a network interface other than loopback is up and a default route leads through it;
    // always false once SetOffline(true) (the --offline option).
    bool IsInternetReachable() const;
    // Forces "not reachable" while true.
    void SetOffline(bool offline) { offline_ = offline; }
    // The route check on the text of /proc/net/route and /proc/net/ipv6_route, given the names of
    // the interfaces that are up.
    static bool HasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes,
                                const std::set<std::string>& upInterfaces);

    // The only addresses OpenAddress will open: the game's configured pages.
    void SetAllowedAddresses(std::vector<std::string> addresses) { allowed_ = std::move(addresses); }
    // Opens `address` in the system's browser (through SDL, never a shell) if it passes
    // IsAllowedAddress; false when refused or when the browser could not be started.
    bool OpenAddress(const std::string& address);
    // True for an http:// or https:// address of printable ASCII, with a host, listed in `allowed`.
    static bool IsAllowedAddress(std::string_view address, const std::vector<std::string>& allowed);
    // Tells the player something that stops the game before it can draw (a message box of the
    // system); false when the system cannot show one.
    static bool ShowAlert(const std::string& message);

    // Replaces the browser call; tests use it to see what would be opened.
    void SetBrowser(std::function<bool(const std::string&)> browser) { browser_ = std::move(browser); }

private:
    std::optional<int32_t> languageOverride_;
    bool offline_ = false;
    std::vector<std::string> allowed_;
    std::function<bool(const std::string&)> browser_;
};

}  // namespace tw

#include "platform/DeviceServices.h"

#include <gtest/gtest.h>

namespace tw {
namespace {

// An address must equal one of these strings exactly; a missing final slash or a scheme in
// capitals is already a mismatch.
const std::vector<std::string> kPages = {
    "https://timewalk.example/",
    "https://timewalk.example/privacy",
    "http://store.example/app/timewalk?id=42&lang=ja",
};

struct AddressCase {
    const char* address;
    bool allowed;
};

TEST(DeviceServicesTest, OpensOnlyConfiguredWebPages) {
    const AddressCase cases[] = {
        {"https://timewalk.example/", true},
        {"https://timewalk.example/privacy", true},
        {"http://store.example/app/timewalk?id=42&lang=ja", true},
        {"https://timewalk.example/other", false},  // not configured
        {"https://timewalk.example", false},        // not exactly a configured page
        {"HTTPS://timewalk.example/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://timewalk.example/\n", false},
        {"https://timewalk.example/privacy; rm -rf ~", false},
        {"", false},
    };
    std::vector<std::string> opened;
    DeviceServices device;
    device.SetAllowedAddresses(kPages);
    // The browser records what it is given and reports success, so a false result in this test
    // comes from the address check.
    device.SetBrowser([&](const std::string& address) {
        opened.push_back(address);
        return true;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        EXPECT_EQ(device.OpenAddress(c.address), c.allowed);
        // A refused address must not reach the browser at all, which the return value alone would
        // not show.
        EXPECT_EQ(opened.size(), c.allowed ? 1u : 0u);
    }
}

// A bad entry in the configuration opens nothing either.
TEST(DeviceServicesTest, RefusesUnsafeAddressesEvenWhenConfigured) {
    // The entries fail by scheme, by a control character, by a missing host and by a space. Each
    // is looked up in a list that contains it, so the refusal cannot come from its absence there.
    const std::vector<std::string> configured = {"ftp://files.example/", "https://a.example/\x01",
                                                 "https:///path", "https://a.example/ space",
                                                 "mailto:team@timewalk.example"};
    for (const auto& address : configured) {
        EXPECT_FALSE(DeviceServices::IsAllowedAddress(address, configured)) << address;
    }
}

TEST(DeviceServicesTest, ReportsABrowserThatDidNotStart) {
    DeviceServices device;
    device.SetAllowedAddresses(kPages);
    // The address is allowed, so the false result can only be the browser's own, handed on to the
    // caller.
    device.SetBrowser([](const std::string&) { return false; });
    EXPECT_FALSE(device.OpenAddress(kPages[0]));
}

TEST(DeviceServicesTest, LanguageFollowsTheMostPreferredLocaleUnlessOverridden) {
    // Only the first locale decides: "en" before "ja" gives English. Case does not matter, and an
    // unsupported or empty list falls back to English.
    const std::pair<std::vector<std::string>, int32_t> cases[] = {
        {{"ja"}, DeviceServices::kJapanese},      {{"JA", "en"}, DeviceServices::kJapanese},
        {{"en", "ja"}, DeviceServices::kEnglish}, {{"fr"}, DeviceServices::kEnglish},
        {{}, DeviceServices::kEnglish},
    };
    for (const auto& [languages, expected] : cases) {
        EXPECT_EQ(DeviceServices::LanguageFromLocales(languages), expected);
    }
    EXPECT_EQ(DeviceServices::ParseLanguage("ja"), DeviceServices::kJapanese);
    EXPECT_EQ(DeviceServices::ParseLanguage("en"), DeviceServices::kEnglish);
    // Parsing has no such fallback: an unknown code gives no value, so the caller can tell it from
    // English.
    EXPECT_EQ(DeviceServices::ParseLanguage("de"), std::nullopt);

    // Both languages are forced in turn, so at least one of them differs from what the machine
    // itself would report.
    DeviceServices device;
    device.SetLanguageOverride(DeviceServices::kJapanese);
    EXPECT_EQ(device.SystemLanguage(), DeviceServices::kJapanese);
    device.SetLanguageOverride(DeviceServices::kEnglish);
    EXPECT_EQ(device.SystemLanguage(), DeviceServices::kEnglish);
}

TEST(DeviceServicesTest, InternetNeedsADefaultRouteThroughAnInterfaceThatIsUp) {
    // The tables follow the layout of Linux's routing files. In the IPv4 rows a default route has
    // an all-zero destination and mask, and the lowest bit of Flags says that the route is up:
    // 0003 has it, 0002 does not.
    const std::string v4Title =
        "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
    const std::string v4Default = v4Title + "eth0\t00000000\t0101A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n";
    const std::string v4LocalOnly =
        v4Title + "eth0\t0000A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n";
    const std::string v4DefaultDown =
        v4Title + "eth0\t00000000\t0101A8C0\t0002\t0\t0\t100\t00000000\t0\t0\t0\n";
    const std::string zeros(32, '0');
    const std::string v6Default = zeros + " 00 " + zeros +
                                  " 00 fe800000000000000000000000000001 00000400 00000001 " +
                                  "00000000 00000003   wlan0\n";
    // The destination is all zeros here too, but the row is a reject entry on the loopback
    // interface, so it must not count even with lo up.
    const std::string v6Unreachable =
        zeros + " 00 " + zeros + " 00 " + zeros + " ffffffff 00000001 00000000 00200200 lo\n";
    struct Case {
        const char* name;
        std::string v4, v6;
        std::set<std::string> up;
        bool reachable;
    };
    // The table and the set of running interfaces must agree: the same IPv4 default route counts
    // with eth0 up and not with an empty set. An IPv6 route is enough when the IPv4 table holds
    // only its title.
    const Case cases[] = {
        {"Ipv4Default", v4Default, "", {"eth0"}, true},
        {"Ipv4DefaultInterfaceDown", v4Default, "", {}, false},
        {"Ipv4OnlyLocalNetwork", v4LocalOnly, "", {"eth0"}, false},
        {"Ipv4RouteNotUp", v4DefaultDown, "", {"eth0"}, false},
        {"Ipv6Default", v4Title, v6Default, {"wlan0"}, true},
        {"Ipv6UnreachableOnLoopback", v4Title, v6Unreachable, {"lo"}, false},
        {"NothingReadable", "", "", {"eth0"}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceServices::HasDefaultRoute(c.v4, c.v6, c.up), c.reachable) << c.name;
    }
    DeviceServices device;
    // The offline switch overrides whatever routes the machine really has.
    device.SetOffline(true);
    EXPECT_FALSE(device.IsInternetReachable());
}

}  // namespace
}  // namespace tw

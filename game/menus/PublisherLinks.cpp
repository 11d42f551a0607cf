#include "game/menus/PublisherLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* kLinksFile = "text/links.json";

// A store page template takes the package name as {0}. One that fmt cannot format (an open
// brace, another argument) is dropped here, so that tapping its button opens nothing
// instead of throwing.
std::string CheckedTemplate(const nlohmann::json& json, const char* key) {
    std::string pattern = json.at(key).get<std::string>();
    try {
        static_cast<void>(fmt::format(fmt::runtime(pattern), "package"));
    } catch (const fmt::format_error& error) {
        Log::Error(fmt::format("{0}: \"{1}\" is not a link template ({2}); its button opens nothing",
                               kLinksFile, key, error.what()));
        return {};
    }
    return pattern;
}
}  // namespace

std::string PublisherLinks::AppStorePage(bool amazon) {
    const Values& links = Get();
    const std::string& pattern = amazon ? links.amazonApp : links.googlePlayApp;
    if (links.appPackage.empty() || pattern.empty()) return {};
    return fmt::format(fmt::runtime(pattern), links.appPackage);
}

std::string PublisherLinks::PublisherApps(bool amazon) {
    return amazon ? Get().amazonPublisherSearch : Get().googlePlayPublisherSearch;
}

std::string PublisherLinks::SocialAppPackage() { return Get().socialAppPackage; }

std::string PublisherLinks::SocialAppPage() { return Get().socialAppPage; }

std::string PublisherLinks::SocialWebPage() { return Get().socialWebPage; }

std::string PublisherLinks::ContactMail() { return Get().contactMail; }

std::string PublisherLinks::OtherApp(int number) {
    if (number < 1 || number > kOtherAppCount) return {};
    return Get().otherApps.at(static_cast<std::size_t>(number - 1));
}

void PublisherLinks::Open(const std::string& url, const char* what) {
    if (url.empty()) {
        Log::Error(std::string("No link configured for ") + what);
        return;
    }
    Platform::OpenURL(url);
}

ClassWide<bool> PublisherLinks::loaded{false};
ClassWide<PublisherLinks::Values> PublisherLinks::values;

const PublisherLinks::Values& PublisherLinks::Get() {
    if (!loaded) {
        values = Read();
        loaded = true;
    }
    return values;
}

PublisherLinks::Values PublisherLinks::Read() {
    const std::optional<std::string> text = Resources::LoadText(kLinksFile);
    if (!text) return {};
    try {
        const nlohmann::json json = nlohmann::json::parse(*text);
        Values read;
        read.appPackage = json.at("appPackage").get<std::string>();
        read.googlePlayApp = CheckedTemplate(json, "googlePlayApp");
        read.amazonApp = CheckedTemplate(json, "amazonApp");
        read.googlePlayPublisherSearch = json.at("googlePlayPublisherSearch").get<std::string>();
        read.amazonPublisherSearch = json.at("amazonPublisherSearch").get<std::string>();
        read.socialAppPackage = json.at("socialAppPackage").get<std::string>();
        read.socialAppPage = json.at("socialAppPage").get<std::string>();
        read.socialWebPage = json.at("socialWebPage").get<std::string>();
        read.contactMail = json.at("contactMail").get<std::string>();
        const nlohmann::json& others = json.at("otherApps");
        if (others.size() != read.otherApps.size()) {
            Log::Error(
                fmt::format("{0} lists {1} other apps, not {2}", kLinksFile, others.size(), kOtherAppCount));
            return {};
        }
        for (std::size_t i = 0; i < read.otherApps.size(); ++i)
            read.otherApps.at(i) = others.at(i).get<std::string>();
        return read;
    } catch (const nlohmann::json::exception& error) {
        Log::Error(fmt::format("{0} cannot be read: {1}", kLinksFile, error.what()));
        return {};
    }
}

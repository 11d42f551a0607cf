/*
 * Reads the link texts from one JSON file, checks them, and hands them out as strings by value.
 * The getters go through Get, which runs Read on first use and keeps the result class-wide, even
 * when it is empty. Links that fail their check become empty strings on the way in, so from there
 * on an empty string is the one sign for "no link", and Open logs it instead of calling the
 * platform.
 */
#include "game/menus/PublisherLinks.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace {
constexpr const char* kLinksFile = "text/links.json";
constexpr std::string_view kField = "{0}";

// The template with each {0} replaced by the value.
std::string Fill(std::string_view pattern, std::string_view value) {
    // The scan moves over the pattern alone, so a "{0}" inside the value is copied and not
    // replaced again. "id={0}&r={0}" with "a.b" gives "id=a.b&r=a.b". Near the end substr yields
    // fewer than three characters, which cannot match.
    std::string filled;
    for (std::size_t at = 0; at < pattern.size();) {
        if (pattern.substr(at, kField.size()) == kField) {
            filled += value;
            at += kField.size();
        } else {
            filled += pattern[at++];
        }
    }
    return filled;
}

// Only bare {0} fields: a width, a precision or a nested field ({0:>1000000000}) would be
// formatted in full with no bound on its length, and braces have no other place in a link.
bool IsBareTemplate(std::string_view pattern) {
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern.substr(at, kField.size()) == kField) {
            // One less than the field's length, because the loop's own ++at takes the last step: a
            // field at 4 moves at to 6, then to 7.
            at += kField.size() - 1;
        } else if (pattern[at] == '{' || pattern[at] == '}') {
            return false;
        }
    }
    return true;
}

// A link the platform would refuse is dropped here, so that its button opens nothing.
std::string CheckedLink(const char* key, std::string link) {
    // An empty link passes without a message here; Open reports it when somebody asks for it.
    if (link.empty() || Platform::IsAllowedUrl(link)) return link;
    Log::Error(
        fmt::format("{0}: \"{1}\" is not a link of RFC 3986 characters with a known scheme; its "
                    "button opens nothing",
                    kLinksFile, key));
    return {};
}

// A store page template takes the package name as {0}.
std::string CheckedTemplate(const nlohmann::json& json, const char* key, const std::string& package) {
    // A missing key or a value that is no string throws, and the catch in Read then leaves the
    // whole set empty.
    std::string pattern = json.at(key).get<std::string>();
    if (!IsBareTemplate(pattern)) {
        Log::Error(
            fmt::format("{0}: \"{1}\" is not a link template (only {{0}} may stand in braces); its "
                        "button opens nothing",
                        kLinksFile, key));
        return {};
    }
    // Braces are not RFC 3986 characters, so the filled link is what gets checked. The unfilled
    // template is returned, since AppStorePage fills it on each call.
    if (CheckedLink(key, Fill(pattern, package)).empty()) return {};
    return pattern;
}
}  // namespace

std::string PublisherLinks::AppStorePage(bool amazon) {
    const Values& links = Get();
    const std::string& pattern = amazon ? links.amazonApp : links.googlePlayApp;
    // Without the package name the filled link would point at no app, so either one being empty
    // means no link.
    if (links.appPackage.empty() || pattern.empty()) return {};
    return Fill(pattern, links.appPackage);
}

std::string PublisherLinks::PublisherApps(bool amazon) {
    return amazon ? Get().amazonPublisherSearch : Get().googlePlayPublisherSearch;
}

std::string PublisherLinks::SocialAppPackage() { return Get().socialAppPackage; }

std::string PublisherLinks::SocialAppPage() { return Get().socialAppPage; }

std::string PublisherLinks::SocialWebPage() { return Get().socialWebPage; }

std::string PublisherLinks::ContactMail() { return Get().contactMail; }

std::string PublisherLinks::OtherApp(int number) {
    // Apps count from 1 and the array from 0: number 12 reads slot 11, while 0 and 13 give an
    // empty string.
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
        // Set whatever Read brought back, so a damaged file is parsed and logged once, not at
        // every getter call.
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
        // Must come before the two templates, which are checked with this name filled in.
        read.appPackage = json.at("appPackage").get<std::string>();
        read.googlePlayApp = CheckedTemplate(json, "googlePlayApp", read.appPackage);
        read.amazonApp = CheckedTemplate(json, "amazonApp", read.appPackage);
        const auto link = [&json](const char* key) {
            return CheckedLink(key, json.at(key).get<std::string>());
        };
        read.googlePlayPublisherSearch = link("googlePlayPublisherSearch");
        read.amazonPublisherSearch = link("amazonPublisherSearch");
        // A package name is no URL, so it skips the link check.
        read.socialAppPackage = json.at("socialAppPackage").get<std::string>();
        read.socialAppPage = link("socialAppPage");
        read.socialWebPage = link("socialWebPage");
        read.contactMail = link("contactMail");
        const nlohmann::json& others = json.at("otherApps");
        // A list of the wrong length gives up the links already read as well, because the numbers
        // passed to OtherApp could no longer be matched to the right apps.
        if (others.size() != read.otherApps.size()) {
            Log::Error(
                fmt::format("{0} lists {1} other apps, not {2}", kLinksFile, others.size(), kOtherAppCount));
            return {};
        }
        // A refused link empties its own slot only, so the apps after it keep their numbers.
        for (std::size_t i = 0; i < read.otherApps.size(); ++i)
            read.otherApps.at(i) = CheckedLink("otherApps", others.at(i).get<std::string>());
        return read;
    } catch (const nlohmann::json::exception& error) {
        Log::Error(fmt::format("{0} cannot be read: {1}", kLinksFile, error.what()));
        return {};
    }
}

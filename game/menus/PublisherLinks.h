#pragma once

#include "engine/core/ClassWide.h"

#include <array>
#include <string>

// The publisher's links, read once from content/text/links.json: the app's own store pages,
// the publisher's store listings, its social page, its contact mail and the other apps'
// store pages. A missing or damaged file leaves every link empty (logged), and an empty
// link opens nothing.
class PublisherLinks final {
public:
    static constexpr int kOtherAppCount = 12;

    // The store page of this app: the Amazon Appstore's or Google Play's.
    static std::string AppStorePage(bool amazon);
    // The store's list of the publisher's apps.
    static std::string PublisherApps(bool amazon);
    // The package name of the social network's app.
    static std::string SocialAppPackage();
    // The publisher's page as the social app opens it, and as the web site shows it.
    static std::string SocialAppPage();
    static std::string SocialWebPage();
    // A mail to the publisher with the subject "Hi!" and an empty body.
    static std::string ContactMail();
    // The Google Play page of other app 1 to 12; empty for any other number.
    static std::string OtherApp(int number);

    // Opens a configured link through the platform's safe opener; an empty one is logged.
    static void Open(const std::string& url, const char* what);

private:
    struct Values {
        std::string appPackage;
        std::string googlePlayApp;
        std::string amazonApp;
        std::string googlePlayPublisherSearch;
        std::string amazonPublisherSearch;
        std::string socialAppPackage;
        std::string socialAppPage;
        std::string socialWebPage;
        std::string contactMail;
        std::array<std::string, kOtherAppCount> otherApps;
    };
    static const Values& Get();
    static Values Read();

    static ClassWide<bool> loaded;
    static ClassWide<Values> values;
};

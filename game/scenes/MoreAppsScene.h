#pragma once

// "MoreApps" and "MoreAppsAmazon": twelve banners of the publisher's other apps in a
// scrolling list, and the back button.
class MoreAppsScene final {
public:
    static void Build();
};

#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "game/menus/PublisherLinks.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

namespace {
// The shipped links file with the two store page templates replaced.
void WriteLinks(const std::filesystem::path& contentFolder, const std::string& googlePlay,
                const std::string& amazon) {
    std::ifstream shipped(Resources::ContentPath("text/links.json"));
    nlohmann::json links = nlohmann::json::parse(shipped);
    links["googlePlayApp"] = googlePlay;
    links["amazonApp"] = amazon;
    std::filesystem::create_directories(contentFolder / "text");
    std::ofstream(contentFolder / "text" / "links.json") << links.dump(2);
}
}  // namespace

TEST(PublisherLinks, AMalformedStorePageTemplateIsLoggedAndOpensNothing) {
    const std::filesystem::path content = TestApp::MakeTempFolder();
    for (const std::string bad :
         {"https://play.google.com/store/apps/details?id={0\"", "https://x/{1}", "{", "}"}) {
        SCOPED_TRACE(bad);
        // A fresh app reads the links again on first use, and the next one reads the shipped
        // content again.
        TestApp app;
        WriteLinks(content, bad, "https://www.amazon.com/gp/mas/dl/android?p={0}");
        Resources::SetContentFolder(content);
        EXPECT_EQ(PublisherLinks::AppStorePage(false), "");
        EXPECT_TRUE(TestApp::LogContains("\"googlePlayApp\" is not a link template"));
        EXPECT_EQ(PublisherLinks::AppStorePage(true),
                  "https://www.amazon.com/gp/mas/dl/android?p=com.meadowpixel.snoutabout");
        EXPECT_FALSE(PublisherLinks::ContactMail().empty()) << "the other links stay";
        PublisherLinks::Open(PublisherLinks::AppStorePage(false), "the rating page");
        EXPECT_TRUE(Platform::OpenedUrls().empty());
    }
    std::filesystem::remove_all(content);
}

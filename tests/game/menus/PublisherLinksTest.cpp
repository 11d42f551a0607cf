/*
 * Checks how the publisher's links are read from text/links.json and which of them are refused.
 * Each case writes an altered copy of the shipped file to a temporary folder, points Resources at
 * that folder and then asks PublisherLinks for its links. The order matters: the shipped file must
 * be read before the folder changes, and the folder must change before the first link is asked
 * for. A refused link comes back as an empty string with a log line naming its key, while the
 * other links stay usable.
 */
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "game/menus/PublisherLinks.h"
#include "tests/harness/TestApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {
// The shipped links file with the two store page templates replaced.
void WriteLinks(const std::filesystem::path& contentFolder, const std::string& googlePlay,
                const std::string& amazon) {
    // The path follows the current content folder, so this has to run before SetContentFolder;
    // afterwards it would name the altered copy.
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
    // In turn: a field that is never closed, a field number with no argument behind it (only {0}
    // has one), and a lone brace of each kind.
    for (const std::string bad :
         {"https://play.google.com/store/apps/details?id={0\"", "https://x/{1}", "{", "}"}) {
        SCOPED_TRACE(bad);
        // A fresh app reads the links again on first use, and the next one reads the shipped
        // content again.
        TestApp app;
        WriteLinks(content, bad, "https://www.amazon.com/gp/mas/dl/android?p={0}");
        Resources::SetContentFolder(content);
        // False asks for the Google Play page and true for the Amazon one, whose template is sound
        // here and must still work.
        EXPECT_EQ(PublisherLinks::AppStorePage(false), "");
        EXPECT_TRUE(TestApp::LogContains("\"googlePlayApp\" is not a link template"));
        EXPECT_EQ(PublisherLinks::AppStorePage(true),
                  "https://www.amazon.com/gp/mas/dl/android?p=com.meadowpixel.snoutabout");
        EXPECT_FALSE(PublisherLinks::ContactMail().empty()) << "the other links stay";
        // Passes on the empty link just refused, to show that opening it reaches no browser.
        PublisherLinks::Open(PublisherLinks::AppStorePage(false), "the rating page");
        EXPECT_TRUE(Platform::OpenedUrls().empty());
    }
    std::filesystem::remove_all(content);
}

// A template with a width, a precision or a nested field was formatted in full with no bound
// on its length ({0:>1000000000} took a minute on the first Rate tap); only bare {0} fields
// pass, and the link they make keeps to RFC 3986's characters.
TEST(PublisherLinks, OnlyBareFieldsAndRfc3986CharactersMakeAStorePage) {
    struct Case {
        std::string pattern;
        std::string expected;  // empty: refused
    };
    const std::string package = "com.meadowpixel.snoutabout";
    const std::vector<Case> cases = {
        {"https://play.google.com/store/apps/details?id={0}",
         "https://play.google.com/store/apps/details?id=" + package},
        {"https://x.example/{0}?again={0}", "https://x.example/" + package + "?again=" + package},
        {"https://x.example/%41{0}", "https://x.example/%41" + package},
        {"https://x.example/?id={0:>1000000000}", ""},
        {"https://x.example/?id={0:>2147483647}", ""},
        {"https://x.example/?id={0:<9}", ""},
        {"https://x.example/?id={0:.3}", ""},
        {"https://x.example/?id={0:{0}}", ""},
        {"https://x.example/?id={}", ""},
        {"https://x.example/?id={0!s}", ""},
        {"https://x.example/{{0}}", ""},
        {"https://x.example/?id={0}\u202e", ""},
        {"https://x.example/?id=\u00e9{0}", ""},
        {"https://x.example/?id={0}&q=a b", ""},
        {"https://x.example/?id={0}%zz", ""},
        {"https://x.example/?id={0}%4", ""},
        {"https://x.example/?id={0}\"", ""},
        {"file:///{0}", ""},
    };
    const std::filesystem::path content = TestApp::MakeTempFolder();
    for (const Case& one : cases) {
        SCOPED_TRACE(one.pattern);
        TestApp app;
        // Both stores get the same pattern, so each must give the same verdict.
        WriteLinks(content, one.pattern, one.pattern);
        Resources::SetContentFolder(content);
        EXPECT_EQ(PublisherLinks::AppStorePage(false), one.expected);
        EXPECT_EQ(PublisherLinks::AppStorePage(true), one.expected);
        // Ties the log line to refusal in both directions: it must appear for a refused pattern
        // and must not appear for an accepted one.
        EXPECT_EQ(TestApp::LogContains("\"googlePlayApp\" is not a link"), one.expected.empty());
    }
    std::filesystem::remove_all(content);
}

TEST(PublisherLinks, APlainLinkOutsideRfc3986IsDroppedWithALogLine) {
    const std::filesystem::path content = TestApp::MakeTempFolder();
    TestApp app;
    std::ifstream shipped(Resources::ContentPath("text/links.json"));
    nlohmann::json links = nlohmann::json::parse(shipped);
    // U+202E is an invisible character that reverses the direction of text; the rest of the
    // address is ordinary.
    links["contactMail"] = "mailto:hello@meadowpixel.example\u202e?subject=Hi!";
    // Index 3 in the file is OtherApp(4), which counts from one. The tab inside the id makes the
    // link invalid.
    links["otherApps"][3] = "https://play.google.com/store/apps/details?id=com.x\ty";
    std::filesystem::create_directories(content / "text");
    std::ofstream(content / "text" / "links.json") << links.dump(2);
    Resources::SetContentFolder(content);
    EXPECT_EQ(PublisherLinks::ContactMail(), "");
    EXPECT_EQ(PublisherLinks::OtherApp(4), "");
    // One bad entry empties only its own place; the next one keeps its link and its number.
    EXPECT_NE(PublisherLinks::OtherApp(5), "");
    EXPECT_TRUE(TestApp::LogContains("\"contactMail\" is not a link"));
    EXPECT_TRUE(TestApp::LogContains("\"otherApps\" is not a link"));
    std::filesystem::remove_all(content);
}

/*
 * Checks which links Platform agrees to open, and that the child processes it starts for them are
 * collected. A table of URLs goes through both IsAllowedUrl and OpenURL, which must agree, and
 * each refusal must show in the log. The last test turns real launching on with a harmless command
 * as the opener, lets its children end, and steps one frame to have them collected.
 */
#include "engine/platform/Platform.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cerrno>
#include <string>
#include <vector>

namespace {
// The what text becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
struct UrlCase {
    const char* what;
    std::string url;
    bool allowed;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside UrlCase. Failures
// then print the short name instead of the raw struct.
void PrintTo(const UrlCase& test, std::ostream* out) { *out << test.what; }

class UrlRule : public ::testing::TestWithParam<UrlCase> {};
}  // namespace

TEST_P(UrlRule, OnlyPlainLinksOfKnownSchemesOpen) {
    const UrlCase& test = GetParam();
    EngineTestApp app;
    EXPECT_EQ(Platform::IsAllowedUrl(test.url), test.allowed);
    EXPECT_EQ(Platform::OpenURL(test.url), test.allowed);
    // The line must also be missing for an allowed link, so one left in the log by an earlier case
    // would fail the test.
    EXPECT_EQ(EngineTestApp::LogContains("Refused to open link"), !test.allowed);
}

INSTANTIATE_TEST_SUITE_P(
    Links, UrlRule,
    ::testing::Values(UrlCase{"Https", "https://example.org/apps?id=1", true},
                      UrlCase{"Mail", "mailto:hello@example.org", true},
                      UrlCase{"Store", "market://details?id=org.example", true},
                      UrlCase{"LongestAllowed", "https://" + std::string(Platform::kMaxUrlLength - 8, 'a'),
                              true},
                      UrlCase{"File", "file:///etc/passwd", false},
                      UrlCase{"Script", "javascript:alert(1)", false},
                      UrlCase{"Relative", "example.org", false}, UrlCase{"Empty", "", false},
                      UrlCase{"Space", "https://example.org/a b", false},
                      UrlCase{"LeadingDash", "--help https://example.org", false},
                      UrlCase{"Newline", "https://example.org/\nrm", false},
                      UrlCase{"Tab", "https://example.org/\t", false},
                      UrlCase{"Delete", std::string("https://example.org/") + '\x7f', false},
                      UrlCase{"BidirectionalMark", "https://example.org/\u202egpj.exe", false},
                      UrlCase{"NonAscii", "https://example.org/caf\u00e9", false},
                      UrlCase{"Brace", "https://example.org/{0}", false},
                      UrlCase{"Quote", "https://example.org/\"x", false},
                      UrlCase{"PercentEscape", "https://example.org/a%20b%7E", true},
                      UrlCase{"BrokenPercent", "https://example.org/a%2", false},
                      UrlCase{"NotHexPercent", "https://example.org/a%zz", false},
                      UrlCase{"EveryMark", "https://u:p@example.org:8/a-b._~!$&'()*+,;=/[::1]?q=1#f", true},
                      UrlCase{"TooLong", "https://" + std::string(Platform::kMaxUrlLength - 7, 'a'), false}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

// Each opener is collected once it has ended, so that opening links never leaves zombies.
TEST(PlatformOpener, EveryOpenerIsCollectedAfterItEnds) {
    EngineTestApp app;
    Platform::SetLaunchLinks(true);
    // The Unix command "true" ignores its arguments and ends at once, so real children are started
    // but no link opens.
    Platform::SetOpener("true");
    for (int link = 0; link < 5; ++link) {
        ASSERT_TRUE(Platform::OpenURL("https://example.org/" + std::to_string(link)));
    }
    const std::vector<int> started = Platform::RunningOpeners();
    ASSERT_EQ(started.size(), 5U);
    // Waits for each stand-in to end without collecting it, as the desktop's opener would.
    for (const int child : started) {
        siginfo_t info{};
        // WNOWAIT leaves the ended child to be collected by the engine. Without this wait the
        // frame below could run before a child had ended, and the result would depend on timing.
        ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
    }
    app.StepFrames(1);
    EXPECT_TRUE(Platform::RunningOpeners().empty());
    // Cleared so that the ECHILD checked below can only come from this waitpid call. With no
    // children left it returns -1; a zombie would give its process id, and a child still running
    // would give 0.
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1) << "a finished opener is left as a zombie";
    EXPECT_EQ(errno, ECHILD);
    Platform::SetLaunchLinks(false);
}

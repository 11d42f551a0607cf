// The links reader on any links.json: every link is a usable one or empty, never an
// exception, whatever the templates hold.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/Platform.h"
#include "fuzz/FuzzSupport.h"
#include "game/menus/PublisherLinks.h"

#include <cstdlib>
#include <string>

namespace {
// A link the reader hands out is one the platform opens, or none.
void CheckLink(const std::string& link) {
    if (!link.empty() && !Platform::IsAllowedUrl(link)) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    const std::filesystem::path content = FuzzSupport::Folder() / "content";
    std::filesystem::create_directories(content / "text");
    FuzzSupport::WriteFile(content / "text" / "links.json", FuzzSupport::Text(data, size));
    Resources::SetContentFolder(content);
    for (const bool amazon : {false, true}) {
        CheckLink(PublisherLinks::AppStorePage(amazon));
        CheckLink(PublisherLinks::PublisherApps(amazon));
    }
    static_cast<void>(PublisherLinks::SocialAppPackage());
    CheckLink(PublisherLinks::SocialAppPage());
    CheckLink(PublisherLinks::SocialWebPage());
    CheckLink(PublisherLinks::ContactMail());
    for (int number = 0; number <= PublisherLinks::kOtherAppCount + 1; ++number) {
        CheckLink(PublisherLinks::OtherApp(number));
    }
    return 0;
}

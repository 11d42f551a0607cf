// The links reader on any links.json: every link is a usable one or empty, never an
// exception, whatever the templates hold.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "fuzz/FuzzSupport.h"
#include "game/menus/PublisherLinks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const Engine engine;
    Log::SetEcho(false);
    const std::filesystem::path content = FuzzSupport::Folder() / "content";
    std::filesystem::create_directories(content / "text");
    FuzzSupport::WriteFile(content / "text" / "links.json", FuzzSupport::Text(data, size));
    Resources::SetContentFolder(content);
    for (const bool amazon : {false, true}) {
        static_cast<void>(PublisherLinks::AppStorePage(amazon));
        static_cast<void>(PublisherLinks::PublisherApps(amazon));
    }
    static_cast<void>(PublisherLinks::SocialAppPackage());
    static_cast<void>(PublisherLinks::SocialAppPage());
    static_cast<void>(PublisherLinks::SocialWebPage());
    static_cast<void>(PublisherLinks::ContactMail());
    for (int number = 0; number <= PublisherLinks::kOtherAppCount + 1; ++number) {
        static_cast<void>(PublisherLinks::OtherApp(number));
    }
    return 0;
}

#include "engine/input/Input.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

// Layers over the screens (a question, an advert) that take the keys, opened and closed in any
// order over one another.
namespace {
struct Layers {
    std::map<std::string, Input::KeyCatcherId> ids;
    // Who was offered each press, in order, as "B A".
    std::string offered;

    // "A" adds a catcher named A that takes every press, "A>" one that lets every press down,
    // "-A" takes A away ("-0" takes away the id 0, which no catcher has).
    void Do(const std::string& step) {
        if (step.starts_with('-')) {
            const std::string name = step.substr(1);
            Input::RemoveKeyCatcher(name == "0" ? 0 : ids.at(name));
            return;
        }
        const bool takes = !step.ends_with('>');
        const std::string name = takes ? step : step.substr(0, step.size() - 1);
        ids[name] = Input::AddKeyCatcher([this, name, takes](eKey) {
            offered += (offered.empty() ? "" : " ") + name;
            return takes;
        });
    }
};

// Whether the screens see a press of the key, and its release.
bool ScreensSee(EngineTestApp& app, eKey key) {
    Input::KeyDown(key);
    app.StepFrames(1);
    const bool down = Input::GetKeyDown(key);
    Input::KeyUp(key);
    app.StepFrames(1);
    return down && Input::GetKeyUp(key);
}
}  // namespace

TEST(KeyCatchers, NestInTheOrderTheyCameAndEachGoesAloneWhateverItsPlace) {
    struct Case {
        const char* name;
        std::vector<std::string> steps;
        const char* offered;
        bool screensSee;
    };
    const std::vector<Case> cases = {
        {"none lets every key through", {}, "", true},
        {"the last added takes the press first", {"A", "B"}, "B", false},
        {"one that lets it through gives it to the one beneath", {"A", "B>"}, "B A", false},
        {"through every one to the screens", {"A>", "B>"}, "B A", true},
        {"the top taken away gives the keys back beneath", {"A", "B", "-B"}, "A", false},
        {"one beneath taken away leaves the top its keys", {"A", "B", "-A"}, "B", false},
        {"the last taken away leaves them to the screens", {"A", "B", "-A", "-B"}, "", true},
        {"taking away twice, or what was never added, changes nothing",
         {"A", "B", "-B", "-B", "-0"},
         "A",
         false},
        {"one added after another went sits on top", {"A", "B", "-B", "C>"}, "C A", false},
    };
    for (const Case& one : cases) {
        SCOPED_TRACE(one.name);
        EngineTestApp app;
        Layers layers;
        for (const std::string& step : one.steps) layers.Do(step);
        EXPECT_EQ(ScreensSee(app, eKey::ESCAPE), one.screensSee);
        EXPECT_EQ(layers.offered, one.offered);
    }
}

// A catcher that closes its layer while it takes a press (a back key that closes an advert)
// still takes that press; the next is the layer's beneath, and one taken away by the catcher
// above it in the same press is offered nothing.
TEST(KeyCatchers, ACatcherMayTakeAwayItselfOrAnotherWhileItRuns) {
    EngineTestApp app;
    std::string offered;
    const Input::KeyCatcherId bottom = Input::AddKeyCatcher([&](eKey) {
        offered += "bottom ";
        return true;
    });
    const Input::KeyCatcherId middle = Input::AddKeyCatcher([&](eKey) {
        offered += "middle ";
        return false;
    });
    Input::KeyCatcherId top = 0;
    top = Input::AddKeyCatcher([&](eKey key) {
        offered += "top ";
        if (key == eKey::LEFT) Input::RemoveKeyCatcher(middle);
        if (key == eKey::ESCAPE) Input::RemoveKeyCatcher(top);
        return key == eKey::ESCAPE;
    });
    EXPECT_FALSE(ScreensSee(app, eKey::LEFT));
    EXPECT_EQ(offered, "top bottom ");
    offered.clear();
    EXPECT_FALSE(ScreensSee(app, eKey::ESCAPE));
    EXPECT_EQ(offered, "top ");
    offered.clear();
    EXPECT_FALSE(ScreensSee(app, eKey::ESCAPE));
    EXPECT_EQ(offered, "bottom ");
    Input::RemoveKeyCatcher(bottom);
    EXPECT_TRUE(ScreensSee(app, eKey::ESCAPE));
}

/*
 * Follows objects and components from creation to destruction and checks which hooks run, in what
 * order and in which frame. ProbeBehaviour appends each hook it receives to one shared list, which
 * the tests clear before the part they examine and then compare as a whole. Scene loads and
 * destruction requested during a frame take effect at its end, so the tests look once before
 * stepping and once after. FixedUpdate is mostly filtered out, because it depends on accumulated
 * time and not on the frame count.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// Lives outside the tests, so it keeps entries from one test to the next and still exists while an
// app shuts down.
std::vector<std::string> calls;

// Writes every hook it receives, tagged with its object's name.
class ProbeBehaviour final : public Behaviour {
public:
    // Written into the OnCreate entry, which shows whether the field was set before that hook ran.
    int setByBuilder = 0;
    void OnCreate() override { Note("OnCreate:" + std::to_string(setByBuilder)); }
    void OnEnable() override { Note("OnEnable"); }
    void OnStart() override { Note("OnStart"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const std::string& hook) { calls.push_back(gameObject().name() + "." + hook); }
};

// Only registers the builders; nothing is created until one of the scenes is loaded.
void RegisterProbeScenes() {
    SceneManager::Register("First", [] {
        GameObject& probe = GameObject::Create("A");
        // The field is set after AddComponent has returned, so OnCreate can see 7 only if it waits
        // until the builder is done.
        probe.AddComponent<ProbeBehaviour>().setByBuilder = 7;
    });
    SceneManager::Register("Second", [] { GameObject::Create("B").AddComponent<ProbeBehaviour>(); });
}

// Drops each entry that contains the given text and keeps the others in order. Used where a fixed
// step may or may not fall into the frames stepped.
std::vector<std::string> Without(const std::vector<std::string>& all, const std::string& hook) {
    std::vector<std::string> kept;
    for (const std::string& call : all) {
        if (call.find(hook) == std::string::npos) kept.push_back(call);
    }
    return kept;
}
}  // namespace

TEST(Lifecycle, HooksRunInFrameOrderAcrossASceneLoad) {
    EngineTestApp app;
    calls.clear();
    RegisterProbeScenes();
    SceneManager::LoadSceneNow("First");
    // The builder's fields are in place before OnCreate.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnCreate:7", "A.OnEnable"}));
    calls.clear();
    app.StepFrames(2);  // 2/60 s holds one fixed step of 0.02 s.
    // The first frame, 1/60 s or about 0.017 s, is too short for a fixed step of 0.02 s; the
    // second brings the total to 0.033 s, so FixedUpdate comes there, ahead of Update.
    EXPECT_EQ(calls, (std::vector<std::string>{"A.OnStart", "A.Update", "A.LateUpdate", "A.FixedUpdate",
                                               "A.Update", "A.LateUpdate"}));
    calls.clear();
    SceneManager::LoadScene("Second");
    EXPECT_TRUE(calls.empty()) << "a load waits for the end of the frame";
    app.StepFrames(1);
    // The old scene gets its whole last frame before it is torn down. The new one is created and
    // enabled in the same frame, but its OnStart waits for the next.
    EXPECT_EQ(Without(calls, "FixedUpdate"),
              (std::vector<std::string>{"A.Update", "A.LateUpdate", "A.OnDisable", "A.OnDestroy",
                                        "B.OnCreate:0", "B.OnEnable"}));
    calls.clear();
    app.StepFrames(1);
    EXPECT_EQ(Without(calls, "FixedUpdate"),
              (std::vector<std::string>{"B.OnStart", "B.Update", "B.LateUpdate"}));
}

TEST(Lifecycle, SceneWithoutBuilderLogsAndStays) {
    EngineTestApp app;
    RegisterProbeScenes();
    SceneManager::LoadSceneNow("First");
    SceneManager::LoadScene("Nowhere");
    app.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_TRUE(EngineTestApp::LogContains("Scene 'Nowhere' couldn't be loaded"));
    // Loading by an unknown index logs straight away, unlike the load by name above, which is
    // checked after a frame.
    SceneManager::LoadScene(99);
    EXPECT_TRUE(EngineTestApp::LogContains("build index 99"));
}

TEST(Lifecycle, ALoadFilterChoosesTheSceneBuiltForEveryLoad) {
    EngineTestApp app;
    RegisterProbeScenes();
    // Turns a request for one scene into another and passes other names through unchanged.
    SceneManager::SetLoadFilter([](const std::string& asked) { return asked == "First" ? "Second" : asked; });
    SceneManager::LoadSceneNow("First");
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second") << "the first scene of a run too";
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    // Replaces the earlier filter. The name asked for is registered, so a failure here can come
    // only from the filtered name.
    SceneManager::SetLoadFilter([](const std::string&) { return std::string("Nowhere"); });
    SceneManager::LoadScene("First");
    app.StepFrames(1);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second")
        << "a filtered name without a builder changes nothing";
    EXPECT_TRUE(EngineTestApp::LogContains("Scene 'Nowhere' couldn't be loaded"));
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    EngineTestApp app;
    calls.clear();
    // Counted beforehand because the app may have root objects of its own; only the difference
    // matters.
    const std::size_t rootsBefore = World::Roots().size();
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent);
    child.AddComponent<ProbeBehaviour>();
    app.StepFrames(1);
    calls.clear();
    GameObject::Destroy(parent);
    // Destroying the parent marks the whole tree at once, although the hooks and the removal come
    // later.
    EXPECT_TRUE(child.IsDestroyed());
    EXPECT_EQ(GameObject::Find("C"), nullptr) << "a destroyed object is no longer found";
    EXPECT_TRUE(calls.empty()) << "hooks wait for the end of the frame";
    app.StepFrames(1);
    EXPECT_EQ(Without(calls, "FixedUpdate"), (std::vector<std::string>{"C.OnDisable", "C.OnDestroy"}));
    EXPECT_EQ(World::Roots().size(), rootsBefore);
}

TEST(Lifecycle, DelayedDestroyWaitsInGameTime) {
    EngineTestApp app;
    GameObject& object = GameObject::Create("Timed");
    GameObject::Destroy(object, 0.5F);
    // Just short of the half second; the next step brings the total to 0.55 s.
    app.StepSeconds(0.45);
    EXPECT_NE(GameObject::Find("Timed"), nullptr);
    app.StepSeconds(0.1);
    EXPECT_EQ(GameObject::Find("Timed"), nullptr);
}

TEST(Lifecycle, SurvivorsKeepAcrossLoadsAndOthersGo) {
    EngineTestApp app;
    RegisterProbeScenes();
    SceneManager::LoadSceneNow("First");
    GameObject& keeper = GameObject::Create("Keeper");
    GameObject::Create("Child", &keeper);
    // Called for the root alone; the child beneath it survives the load as part of its tree.
    GameObject::DontDestroyOnLoad(keeper);
    SceneManager::LoadScene("Second");
    app.StepFrames(1);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Child"), nullptr);
    EXPECT_EQ(GameObject::Find("A"), nullptr);
    EXPECT_NE(GameObject::Find("B"), nullptr);
}

TEST(Lifecycle, DeactivationPairsDisableWithEnableAndDelaysStart) {
    EngineTestApp app;
    calls.clear();
    GameObject& object = GameObject::Create("D");
    // Switched off before the component is added, so that no hook has a reason to run yet.
    object.SetActive(false);
    object.AddComponent<ProbeBehaviour>();
    app.StepFrames(1);
    EXPECT_TRUE(calls.empty()) << "an inactive object is not created";
    // Switched three times before a frame passes. Creation happens once, each change gets its own
    // enable or disable, and OnStart waits for the frame and comes once.
    object.SetActive(true);
    object.SetActive(false);
    object.SetActive(true);
    app.StepFrames(1);
    EXPECT_EQ(Without(calls, "FixedUpdate"),
              (std::vector<std::string>{"D.OnCreate:0", "D.OnEnable", "D.OnDisable", "D.OnEnable",
                                        "D.OnStart", "D.Update", "D.LateUpdate"}));
}

TEST(Lifecycle, FindsObjectsByNameTagAndType) {
    EngineTestApp app;
    GameObject& root = GameObject::Create("Root");
    GameObject& tagged = GameObject::Create("Tagged", &root);
    tagged.SetTag("Player");
    tagged.AddComponent<ProbeBehaviour>();
    GameObject& hidden = GameObject::Create("Hidden", &root);
    hidden.SetTag("Player");
    hidden.SetActive(false);
    // Both children carry the tag, but a search by tag passes over the inactive one.
    EXPECT_EQ(GameObject::FindWithTag("Player"), &tagged);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Player").size(), 1U);
    EXPECT_EQ(GameObject::FindObjectOfType<ProbeBehaviour>(), tagged.GetComponent<ProbeBehaviour>());
    EXPECT_EQ(root.FindChild("Hidden"), &hidden) << "a parent finds its inactive children";
    // Children are indexed in the order they were added, and inactive ones count.
    EXPECT_EQ(root.GetChild(1).name(), "Hidden");
}

TEST(Lifecycle, ComponentAndItsObjectDestroyedInOneFrameGetOneOnDestroy) {
    EngineTestApp app;
    calls.clear();
    GameObject& object = GameObject::Create("E");
    auto& probe = object.AddComponent<ProbeBehaviour>();
    app.StepFrames(1);
    calls.clear();
    // Both requests fall in the same frame, so the component is due to go by itself and again with
    // its object; its hooks must still run only once.
    GameObject::Destroy(probe);
    GameObject::Destroy(object);
    app.StepFrames(1);
    EXPECT_EQ(Without(calls, "FixedUpdate"), (std::vector<std::string>{"E.OnDisable", "E.OnDestroy"}));
}

namespace {
// Destroys a component of its own object while that object is being destroyed.
class SiblingDestroyer final : public Behaviour {
public:
    Component* sibling = nullptr;
    // Asks for a destruction while destruction is already under way; the sibling belongs to the
    // same object and is leaving anyway.
    void OnDestroy() override { GameObject::Destroy(*sibling); }
};
}  // namespace

TEST(Lifecycle, ComponentDestroyedDuringItsObjectsDestroyLeavesWithTheObject) {
    EngineTestApp app;
    calls.clear();
    GameObject& object = GameObject::Create("F");
    auto& destroyer = object.AddComponent<SiblingDestroyer>();
    // The probe must be a component of the same object and must be set before the object is
    // destroyed, since OnDestroy dereferences the pointer without a check.
    destroyer.sibling = &object.AddComponent<ProbeBehaviour>();
    app.StepFrames(1);
    calls.clear();
    GameObject::Destroy(object);
    // The second frame would bring out a leftover request that ran the probe's hooks again.
    app.StepFrames(2);
    EXPECT_EQ(Without(calls, "FixedUpdate"), (std::vector<std::string>{"F.OnDisable", "F.OnDestroy"}));
}

TEST(Lifecycle, AnObjectCannotBeMovedUnderItselfOrItsChildren) {
    EngineTestApp app;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent);
    GameObject& grandchild = GameObject::Create("Grandchild", &child);
    // Tries the object itself and a descendant two levels down. Either would close a loop in the
    // tree and cut it off from the roots.
    for (GameObject* newParent : {&parent, &grandchild}) {
        // Clears the message of the round before, so that each refusal has to log its own.
        Log::Clear();
        parent.SetParent(newParent);
        EXPECT_TRUE(Log::Contains("under itself")) << newParent->name();
        EXPECT_EQ(parent.parent(), nullptr) << newParent->name();
        EXPECT_EQ(GameObject::Find("Grandchild"), &grandchild) << "the tree stays reachable";
    }
    // Moving a descendant further up its own tree makes no loop and must still be allowed.
    grandchild.SetParent(&parent);
    EXPECT_EQ(grandchild.parent(), &parent);
}

TEST(Lifecycle, ShutdownTakesEveryObjectThroughItsHooks) {
    calls.clear();
    {
        EngineTestApp app;
        GameObject::Create("S").AddComponent<ProbeBehaviour>();
        app.StepFrames(1);
        calls.clear();
        // Nothing was destroyed by hand here, so both hooks come from the shutdown alone. The list
        // is read while the app object still exists.
        app.Shutdown();
        EXPECT_EQ(Without(calls, "FixedUpdate"), (std::vector<std::string>{"S.OnDisable", "S.OnDestroy"}));
    }
}

TEST(Lifecycle, MovingUnderAnInactiveParentDisablesAndMovingOutEnablesAgain) {
    EngineTestApp app;
    calls.clear();
    GameObject& hidden = GameObject::Create("Hidden");
    hidden.SetActive(false);
    GameObject& moved = GameObject::Create("M");
    moved.AddComponent<ProbeBehaviour>();
    app.StepFrames(1);
    calls.clear();
    moved.SetParent(&hidden);
    // The object itself was never switched off; it is inactive only through its new parent.
    EXPECT_FALSE(moved.activeInHierarchy());
    app.StepFrames(1);
    // A null parent makes it a root again, out of reach of the inactive object.
    moved.SetParent(nullptr);
    app.StepFrames(1);
    // The frame spent under the inactive parent adds no Update, and coming back repeats neither
    // OnCreate nor OnStart.
    EXPECT_EQ(Without(calls, "FixedUpdate"),
              (std::vector<std::string>{"M.OnDisable", "M.OnEnable", "M.Update", "M.LateUpdate"}));
}

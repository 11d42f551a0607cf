/*
 * Looks components up by their own type, by a base class and by an interface that is no component,
 * on the object itself and up and down the tree. The small classes at the top supply the
 * inheritance; they have almost no behaviour. Lookups are repeated around adding and destroying,
 * because an answer found earlier must not survive a change that makes it wrong. A destroyed
 * component drops out of lookups at once but leaves the object's list only when the frame ends.
 */
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/harness/EngineTestApp.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// Left open for Circle and Square to derive from, so that one lookup by base type can match both.
class Shape : public Behaviour {};
class Circle final : public Shape {};
class Square final : public Shape {};

// Not a component: found through a component that also is one.
class Scorer {
public:
    // Makes the type polymorphic, which a dynamic cast from a component to this unrelated class
    // needs.
    virtual ~Scorer() = default;
    int points = 0;
};
// The interface comes second, so that its part of the object sits at another address.
class ScoringSquare final : public Behaviour, public Scorer {};

// Looks up a sibling as it leaves with its object, and writes down what it found.
class SiblingWatcher final : public Behaviour {
public:
    // Points to a variable in the test, since the component itself is gone by the time the result
    // is read.
    Circle** seen = nullptr;
    void OnDestroy() override { *seen = gameObject().GetComponent<Circle>(); }
};
}  // namespace

TEST(GameObjectLookup, FindsComponentsByTheirOwnTypeAndEveryBaseInOrder) {
    EngineTestApp app;
    GameObject& object = GameObject::Create("Shapes");
    Circle& circle = object.AddComponent<Circle>();
    Square& square = object.AddComponent<Square>();
    ScoringSquare& scoring = object.AddComponent<ScoringSquare>();
    app.StepFrames(1);
    // Asked twice: the second answer comes from what the first found.
    for (int pass = 0; pass < 2; ++pass) {
        EXPECT_EQ(object.GetComponent<Square>(), &square);
        // Both Circle and Square match; the one added first is returned.
        EXPECT_EQ(object.GetComponent<Shape>(), &circle);
        EXPECT_EQ(object.GetComponents<Shape>(), (std::vector<Shape*>{&circle, &square}));
        EXPECT_EQ(object.GetComponents<Behaviour>().size(), 3U);
        // The cast moves the pointer to the Scorer part of the object, which is the address the
        // lookup has to return, not that of the component as a whole.
        EXPECT_EQ(object.GetComponent<Scorer>(), static_cast<Scorer*>(&scoring));
        // The search upwards begins with the object itself, so a component is found even without a
        // parent.
        EXPECT_EQ(object.GetComponentInParent<Square>(), &square);
    }
}

TEST(GameObjectLookup, AddedAndDestroyedComponentsCountAtOnceWithinTheFrame) {
    EngineTestApp app;
    GameObject& parent = GameObject::Create("Parent");
    GameObject& child = GameObject::Create("Child", &parent);
    app.StepFrames(1);
    // Asked while there is nothing to find, so that a remembered empty answer would make the
    // checks after the adds fail.
    EXPECT_EQ(child.GetComponent<Shape>(), nullptr);
    EXPECT_EQ(child.GetComponentInParent<Shape>(), nullptr);

    Square& square = parent.AddComponent<Square>();
    EXPECT_EQ(child.GetComponentInParent<Shape>(), &square) << "an added component is found at once";
    Circle& circle = child.AddComponent<Circle>();
    // The nearest match wins: the child's own Circle now hides the parent's Square.
    EXPECT_EQ(child.GetComponentInParent<Shape>(), &circle);
    EXPECT_EQ(parent.GetComponentInChildren<Circle>(), &circle);

    Circle& second = child.AddComponent<Circle>();
    GameObject::Destroy(circle);
    EXPECT_EQ(child.GetComponent<Circle>(), &second) << "a destroyed component is skipped before it goes";
    EXPECT_EQ(child.GetComponents<Shape>(), (std::vector<Shape*>{&second}));
    GameObject::Destroy(second);
    EXPECT_EQ(child.GetComponent<Shape>(), nullptr);
    // With both circles destroyed, the search passes the child and finds the parent's Square
    // again.
    EXPECT_EQ(child.GetComponentInParent<Shape>(), &square);
    app.StepFrames(1);
    EXPECT_TRUE(child.GetComponents<Shape>().empty());
    // Counts what the object really holds: both circles were still due for removal until this
    // frame ended.
    EXPECT_EQ(child.components().size(), 0U);
}

TEST(GameObjectLookup, ComponentsThatLeftWithTheirObjectAreNoLongerFound) {
    EngineTestApp app;
    GameObject& object = GameObject::Create("Leaving");
    Circle& circle = object.AddComponent<Circle>();
    // Starts out non-null, so finding null afterwards proves that the watcher's OnDestroy ran and
    // wrote its answer.
    Circle* seenOnDestroy = &circle;
    object.AddComponent<SiblingWatcher>().seen = &seenOnDestroy;
    app.StepFrames(1);
    GameObject::Destroy(object);
    EXPECT_EQ(object.GetComponent<Circle>(), &circle) << "until the end of the frame it is still there";
    app.StepFrames(1);
    EXPECT_EQ(seenOnDestroy, nullptr) << "a sibling already through its OnDestroy is not found";
}

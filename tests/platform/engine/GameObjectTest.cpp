/*
 * Checks how game objects and their components behave through activation, lookup, destruction,
 * scene loads and messages. Many tests attach a Probe, which appends its tagged callback names to
 * the fixture's log, and compare that log with an exact list, so a missing, extra or misplaced
 * callback fails. Frames run only when a test asks for them through Frame or RunFor, which
 * separates what happens at once from what waits for the frame. Where only later steps matter, the
 * log is cleared after set-up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "EngineFixture.h"
#include "platform/core/Log.h"
#include "platform/engine/GameObject.h"

namespace enginetest {
namespace {

class GameObjectTest : public EngineTest {};

// One row of the table below. The steps start from an active parent and child, each with an
// enabled Probe; expected holds the callbacks of the steps alone, and the two flags are the
// child's state afterwards.
struct ActiveCase {
  const char* name;
  std::function<void(GameObject& parent, GameObject& child, Probe& parentProbe, Probe& childProbe)> steps;
  Log expected;
  bool childActiveSelf;
  bool childActiveInHierarchy;
};

TEST_F(GameObjectTest, ActiveFlagsAndEnableCallbacksFollowTheHierarchy) {
  const std::vector<ActiveCase> cases = {
      {"parent off reaches the child",
       [](GameObject& p, GameObject&, Probe&, Probe&) { p.SetActive(false); },
       {"P:OnDisable", "C:OnDisable"},
       true,
       false},
      {"parent back on re-enables the child",
       [](GameObject& p, GameObject&, Probe&, Probe&) {
         // Both directions run parent first: P goes off before C and also comes back before C.
         p.SetActive(false);
         p.SetActive(true);
       },
       {"P:OnDisable", "C:OnDisable", "P:OnEnable", "C:OnEnable"},
       true,
       true},
      {"an inactive child stays off when its parent comes back",
       [](GameObject& p, GameObject& c, Probe&, Probe&) {
         // The child is off by its own flag before the parent changes, so neither of the parent's
         // switches reaches it and C logs just the one OnDisable.
         c.SetActive(false);
         p.SetActive(false);
         p.SetActive(true);
       },
       {"C:OnDisable", "P:OnDisable", "P:OnEnable"},
       false,
       false},
      {"a child switched on under an inactive parent gets nothing",
       [](GameObject& p, GameObject& c, Probe&, Probe&) {
         // The parent has already disabled the child, so the two calls on the child change its own
         // flag without a callback. That flag ends true while the state in the hierarchy stays
         // false.
         p.SetActive(false);
         c.SetActive(false);
         c.SetActive(true);
       },
       {"P:OnDisable", "C:OnDisable"},
       true,
       false},
      {"a disabled component is not enabled by activation",
       [](GameObject& p, GameObject&, Probe&, Probe& cp) {
         // This is the component's own flag and not the object's: the child ends active by both of
         // its flags, yet its probe gets no OnEnable when the parent returns.
         cp.SetEnabled(false);
         p.SetActive(false);
         p.SetActive(true);
       },
       {"C:OnDisable", "P:OnDisable", "P:OnEnable"},
       true,
       true},
      {"enabling a component on an active object enables it",
       [](GameObject&, GameObject&, Probe&, Probe& cp) {
         cp.SetEnabled(false);
         cp.SetEnabled(true);
       },
       {"C:OnDisable", "C:OnEnable"},
       true,
       true},
      {"moving under an inactive parent disables",
       [](GameObject& p, GameObject& c, Probe&, Probe&) {
         // Off carries no probe, so switching it off leaves no trace in the log. The child goes
         // back under the parent at the end, which gives the OnEnable and lets the destruction of
         // the parent remove it too.
         GameObject& off = GameObject::Create("Off");
         off.SetActive(false);
         c.GetTransform().SetParent(&off.GetTransform());
         c.GetTransform().SetParent(&p.GetTransform());
       },
       {"C:OnDisable", "C:OnEnable"},
       true,
       true},
      {"setting the same flag again raises nothing",
       [](GameObject& p, GameObject& c, Probe&, Probe&) {
         p.SetActive(true);
         c.SetActive(true);
       },
       {},
       true,
       true},
  };
  OpenScene();
  for (const auto& tc : cases) {
    SCOPED_TRACE(tc.name);
    log.clear();
    GameObject& parent = GameObject::Create("P");
    GameObject& child = GameObject::Create("C", &parent.GetTransform());
    Probe& pp = parent.AddComponent<Probe>(log, "P");
    Probe& cp = child.AddComponent<Probe>(log, "C");
    // Adding a probe to an active object runs Awake and OnEnable at once. They are dropped here so
    // that the comparison sees the steps alone.
    log.clear();
    tc.steps(parent, child, pp, cp);
    EXPECT_EQ(log, tc.expected);
    EXPECT_EQ(child.ActiveSelf(), tc.childActiveSelf);
    EXPECT_EQ(child.ActiveInHierarchy(), tc.childActiveInHierarchy);
    // Takes the child along and acts at once, so no object with a probe is left over when the next
    // case starts.
    DestroyImmediate(&parent);
  }
}

// Awake hangs on the object becoming active and not on the component being enabled. The first
// activation logs A:Awake alone, the second round adds nothing because the probe is still
// disabled, and OnEnable comes when the probe is enabled on the active object.
TEST_F(GameObjectTest, AwakeRunsOnceAtTheFirstActivationEvenWhenDisabled) {
  OpenScene();
  GameObject& go = GameObject::Create("A");
  go.SetActive(false);
  Probe& probe = go.AddComponent<Probe>(log, "A");
  probe.SetEnabled(false);
  EXPECT_TRUE(log.empty());
  go.SetActive(true);
  EXPECT_EQ(log, (Log{"A:Awake"}));
  go.SetActive(false);
  go.SetActive(true);
  probe.SetEnabled(true);
  EXPECT_EQ(log, (Log{"A:Awake", "A:OnEnable"}));
}

TEST_F(GameObjectTest, ObjectsOfAnUnactivatedSceneAreInactiveUntilActivation) {
  world.Scenes().Register("Held", [&](SceneSetup&) { GameObject::Create("Root").AddComponent<Probe>(log, "R"); });
  auto op = world.Scenes().LoadSceneAsync("Held", LoadSceneMode::Additive);
  // One frame is enough to load and activate a scene, as OpenScene relies on, so the hold must be
  // set before the first Frame.
  op->SetAllowSceneActivation(false);
  Frame();
  // A held load stops at 0.9. This is an assertion that ends the test, since the checks below mean
  // nothing if the scene has already been activated.
  ASSERT_NEAR(op->Progress(), 0.9f, 1e-6);
  EXPECT_TRUE(log.empty());
  op->SetAllowSceneActivation(true);
  Frame();
  // The frame that activates the scene also runs the whole first round, from Awake to LateUpdate,
  // in this order.
  EXPECT_EQ(log, (Log{"R:Awake", "R:OnEnable", "R:Start", "R:Update", "R:LateUpdate"}));
}

TEST_F(GameObjectTest, HierarchyLookups) {
  OpenScene();
  // The tree is Root with the children A (index 0) and B (index 1), and EyeLeft below B.
  GameObject& root = GameObject::Create("Root");
  GameObject& a = GameObject::Create("A", &root.GetTransform());
  GameObject& b = GameObject::Create("B", &root.GetTransform());
  GameObject& eye = GameObject::Create("EyeLeft", &b.GetTransform());

  EXPECT_EQ(root.GetTransform().ChildCount(), 2);
  EXPECT_EQ(&root.GetTransform().GetChild(1), &b.GetTransform());
  EXPECT_THROW(root.GetTransform().GetChild(2), std::out_of_range);
  EXPECT_THROW(root.GetTransform().GetChild(-1), std::out_of_range);
  EXPECT_EQ(root.GetTransform().Find("B/EyeLeft"), &eye.GetTransform());
  EXPECT_EQ(root.GetTransform().Find("EyeLeft"), nullptr);  // only direct children by name
  // Unlike Transform::Find, a bare name is found at any depth here. A path starts at a root, with
  // or without the leading slash, and each step must match, so the path through A finds nothing.
  EXPECT_EQ(FindGameObject("EyeLeft"), &eye);
  EXPECT_EQ(FindGameObject("Root/B/EyeLeft"), &eye);
  EXPECT_EQ(FindGameObject("/Root/B/EyeLeft"), &eye);
  EXPECT_EQ(FindGameObject("Root/A/EyeLeft"), nullptr);
  b.SetActive(false);
  EXPECT_EQ(FindGameObject("EyeLeft"), nullptr);                          // only active objects are found
  EXPECT_EQ(root.GetTransform().Find("B/EyeLeft"), &eye.GetTransform());  // inactive included

  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 0);
  // The order A, B becomes B, A, so B moves up to index 0. The index of -5 below then puts A back
  // in front.
  a.GetTransform().SetAsLastSibling();
  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 1);
  EXPECT_EQ(&root.GetTransform().GetChild(0), &b.GetTransform());
  a.GetTransform().SetSiblingIndex(-5);  // clamped
  EXPECT_EQ(a.GetTransform().GetSiblingIndex(), 0);
  // A transform below its own descendant or below itself would close a loop in the tree, so both
  // are refused with an exception.
  EXPECT_THROW(root.GetTransform().SetParent(&eye.GetTransform()), std::invalid_argument);
  EXPECT_THROW(root.GetTransform().SetParent(&root.GetTransform()), std::invalid_argument);
}

// Two empty types related by inheritance, to tell lookups that accept derived types from lookups
// by exact type.
struct Marker : Component {};
struct OtherMarker : Marker {};

TEST_F(GameObjectTest, ComponentLookupsAndTypes) {
  Scene& scene = OpenScene();
  GameObject& root = GameObject::Create("Root");
  GameObject& child = GameObject::Create("Child", &root.GetTransform());
  auto& inner = child.AddComponent<OtherMarker>();
  child.SetActive(false);

  // The typed lookup accepts the derived OtherMarker, but it skips the inactive child unless true
  // is passed.
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true), &inner);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 1u);
  // The search upwards begins at the component's own object, so it gives the child's transform and
  // not the root's.
  EXPECT_EQ(inner.GetComponentInParent<Transform>(true), &child.GetTransform());
  EXPECT_EQ(FindObjectOfType<Marker>(), nullptr);
  EXPECT_EQ(FindObjectOfType<Marker>(true), &inner);
  EXPECT_EQ(inner.GetType(), std::type_index(typeid(OtherMarker)));
  EXPECT_EQ(child.GetComponent(std::type_index(typeid(Marker))), nullptr);  // exact type only
  EXPECT_EQ(child.GetComponent(std::type_index(typeid(OtherMarker))), &inner);
  EXPECT_EQ(&root.GetScene(), &scene);

  // Hash codes are stable and distinct per instance.
  auto& second = child.AddComponent<OtherMarker>();
  // Both components have the same type and sit on the same object, so the code must come from the
  // instance. Renaming or activating the object must not change it.
  EXPECT_NE(inner.GetHashCode(), second.GetHashCode());
  const int hash = inner.GetHashCode();
  child.SetName("Renamed");
  child.SetActive(true);
  EXPECT_EQ(inner.GetHashCode(), hash);
}

TEST_F(GameObjectTest, DestructionIsDeferredToTheEndOfTheFrame) {
  OpenScene();
  GameObject& parent = GameObject::Create("P");
  GameObject& child = GameObject::Create("C", &parent.GetTransform());
  // Without this the frame that carries out the destruction could add Update entries to the log.
  parent.AddComponent<Probe>(log, "P").recordUpdates = false;
  child.AddComponent<Probe>(log, "C").recordUpdates = false;
  Ref<GameObject> parentRef = parent;
  Ref<GameObject> childRef = child;
  Ref<Probe> childProbe = child.GetComponent<Probe>();
  // Lets both probes get through Start, so the log holds nothing but the destruction after it is
  // cleared.
  Frame();
  log.clear();

  // Only marks the object: references, children and components stay usable, and not even OnDisable
  // runs before the next frame.
  Destroy(&parent);
  EXPECT_TRUE(parentRef);  // still there until the end of the frame
  EXPECT_TRUE(parent.IsDestroyRequested());
  EXPECT_EQ(parent.GetTransform().ChildCount(), 1);
  EXPECT_TRUE(log.empty());
  Frame();
  // The child and its probe go with the parent. A Ref to a destroyed object tests false, equals
  // nullptr and gives null from Get, while access through the arrow throws.
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_FALSE(childProbe);
  EXPECT_EQ(childRef, nullptr);
  EXPECT_EQ(childProbe.Get(), nullptr);
  EXPECT_THROW(childProbe->IsEnabled(), std::logic_error);
  // The whole subtree is disabled first, parent before child, and only then do the OnDestroy calls
  // follow in the same order.
  EXPECT_EQ(log, (Log{"P:OnDisable", "C:OnDisable", "P:OnDestroy", "C:OnDestroy"}));
}

TEST_F(GameObjectTest, DestroyAfterSecondsOfGameTime) {
  OpenScene();
  GameObject& go = GameObject::Create("Timed");
  Ref<GameObject> ref = go;
  Destroy(&go, 2.0f);
  // 1.9 s stays short of the 2 s delay, and the object is not even marked yet. The next 0.15 s
  // takes the total past it (1.9 + 0.15 = 2.05).
  runtime.RunFor(1.9, 0.1f);
  EXPECT_TRUE(ref);
  EXPECT_FALSE(go.IsDestroyRequested());
  runtime.RunFor(0.15, 0.1f);
  EXPECT_FALSE(ref);
}

TEST_F(GameObjectTest, OnDestroyOnlyForComponentsThatAwoke) {
  OpenScene();
  GameObject& never = GameObject::Create("Never");
  // Switched off before the probe is added, so the probe never wakes and its destruction must stay
  // silent.
  never.SetActive(false);
  never.AddComponent<Probe>(log, "N");
  DestroyImmediate(&never);
  EXPECT_TRUE(log.empty());

  GameObject& once = GameObject::Create("Once");
  once.AddComponent<Probe>(log, "O");
  // The probe woke when it was added and gets its OnDisable here, before the log is cleared.
  // Destruction therefore adds OnDestroy alone and no second OnDisable.
  once.SetActive(false);
  log.clear();
  DestroyImmediate(&once);
  EXPECT_EQ(log, (Log{"O:OnDestroy"}));
}

TEST_F(GameObjectTest, DestroyingOneComponentKeepsTheObject) {
  OpenScene();
  GameObject& go = GameObject::Create("Go");
  Probe& a = go.AddComponent<Probe>(log, "A");
  go.AddComponent<Probe>(log, "B").recordUpdates = false;
  a.recordUpdates = false;
  Frame();
  log.clear();
  Destroy(&a);
  Destroy(&go.GetTransform());  // refused, logged
  Frame();
  // Only B is left, and it logged nothing: removing one component does not disturb its neighbours.
  EXPECT_EQ(go.GetComponents<Probe>().size(), 1u);
  EXPECT_EQ(log, (Log{"A:OnDisable", "A:OnDestroy"}));
  EXPECT_TRUE(go.IsAlive());
}

// Fails in two places, once on waking and again in the frame's update, to show that neither stops
// the other components.
class Thrower : public Component {
 protected:
  void Awake() override { throw std::runtime_error("boom"); }
  void Update() override { throw std::runtime_error("boom in update"); }
};

TEST_F(GameObjectTest, AThrowingCallbackIsLoggedAndTheOthersRun) {
  OpenScene();
  platform::log::LogCapture capture;
  GameObject& go = GameObject::Create("Bad");
  go.AddComponent<Thrower>();
  // Added to the same object after the thrower, so its complete first round shows that the
  // exception stops at the component that raised it.
  go.AddComponent<Probe>(log, "Good");
  Frame();
  EXPECT_TRUE(capture.Contains("boom"));
  // The log entry must name the object as well as the exception's text, so that the faulty object
  // can be found.
  EXPECT_TRUE(capture.Contains("Bad"));
  EXPECT_EQ(log, (Log{"Good:Awake", "Good:OnEnable", "Good:Start", "Good:Update", "Good:LateUpdate"}));
}

TEST_F(GameObjectTest, PersistentObjectsSurviveASingleModeLoad) {
  world.Scenes().Register("First", [](SceneSetup&) { GameObject::Create("Local"); });
  world.Scenes().Register("Second", [](SceneSetup&) {});
  world.Scenes().LoadScene("First");
  Frame();
  GameObject& keeper = GameObject::Create("Keeper");
  GameObject& keeperChild = GameObject::Create("KeeperChild", &keeper.GetTransform());
  DontDestroyOnLoad(keeperChild);  // moves the whole root
  // Held as a Ref because the next load destroys the object, and the Ref can still be asked about
  // it afterwards.
  Ref<GameObject> local = FindGameObject("Local");
  ASSERT_TRUE(local);
  EXPECT_TRUE(keeper.IsPersistent());
  world.Scenes().LoadScene("Second");
  Frame();
  EXPECT_FALSE(local);
  EXPECT_TRUE(keeper.IsAlive());
  EXPECT_TRUE(keeperChild.ActiveInHierarchy());
  EXPECT_EQ(world.Scenes().ActiveScene()->Name(), "Second");
}

// Takes one method name and returns false for others; SendMessage passes on whether the message
// was handled.
class Listener : public Component {
 public:
  std::string got;
  bool OnMessage(std::string_view method, std::string_view argument) override {
    if (method != "OnReferrer") return false;
    // Copies the text into a string of its own, since the view need not outlive the call.
    got = argument;
    return true;
  }
};

TEST_F(GameObjectTest, NamedMessagesReachTheHandler) {
  GameObject& go = GameObject::Create("Bridge");
  // No scene is open in this test. FindGameObject sees active objects only, so finding Bridge
  // below shows that a persistent object is active without a scene.
  DontDestroyOnLoad(go);
  auto& listener = go.AddComponent<Listener>();
  EXPECT_TRUE(FindGameObject("Bridge")->SendMessage("OnReferrer", "utm=1"));
  EXPECT_EQ(listener.got, "utm=1");
  EXPECT_FALSE(go.SendMessage("Unknown"));
}

}  // namespace
}  // namespace enginetest

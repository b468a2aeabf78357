/*
 * Checks the order in which components get their callbacks as objects are created, activated,
 * disabled, destroyed and cloned, and how scene loads replace objects. Recorder components append
 * their id and the callback's name to one shared list, which the tests compare after advancing a
 * number of frames. Weak references show when an object is really gone. The loading tests register
 * a scene's build function, and in one case its preparation steps, then follow the progress and
 * activation of the load.
 */
#include "engine/scene/Find.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {
// Shared by all recorders, so that the order of calls across objects shows. It outlives each test
// and therefore has to be emptied in SetUp.
std::vector<std::string> g_calls;

// Overrides each callback under test. The id tells several recorders apart in the shared list, as
// in "a.Awake" and "b.Awake".
struct Recorder : MonoBehaviour {
    std::string id;
    explicit Recorder(std::string i = "r") : id(std::move(i)) { }
    void Awake() override { g_calls.push_back(id + ".Awake"); }
    void OnEnable() override { g_calls.push_back(id + ".OnEnable"); }
    void Start() override { g_calls.push_back(id + ".Start"); }
    void Update() override { g_calls.push_back(id + ".Update"); }
    void OnDisable() override { g_calls.push_back(id + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(id + ".OnDestroy"); }
};

// Derives from Component rather than MonoBehaviour and has no callbacks, so it leaves no trace in
// the call list.
struct NoUpdate : Component { };

using Calls = std::vector<std::string>;

class SceneLifecycle : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        g_calls.clear();
    }
};
} // namespace

TEST_F(SceneLifecycle, ActiveObjectRunsAwakeEnableThenStartBeforeFirstUpdate)
{
    auto* go = GameObject::Create("a");
    go->AddComponent<Recorder>("a");
    // Awake and OnEnable have already run inside AddComponent, before any frame. Start waits for
    // the first frame and runs there once, ahead of that frame's Update.
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable"}));
    Frames(2);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));
}

TEST_F(SceneLifecycle, InactiveObjectsGetNoCallbacksUntilActivated)
{
    auto* parent = GameObject::Create("p");
    parent->SetActive(false);
    // The child is made under a parent that is already inactive. Its own flag stays on, but its
    // state in the hierarchy is off, and that is what holds back even Awake.
    auto* child = GameObject::Create("c", parent->transform());
    child->AddComponent<Recorder>("c");
    Frames(1);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_TRUE(child->activeSelf());
    EXPECT_FALSE(child->activeInHierarchy());
    parent->SetActive(true);
    Frames(1);
    EXPECT_EQ(g_calls, (Calls{"c.Awake", "c.OnEnable", "c.Start", "c.Update"}));
    parent->SetActive(false);
    Frames(1);
    EXPECT_EQ(g_calls.back(), "c.OnDisable");
}

TEST_F(SceneLifecycle, DestroyWaitsForEndOfFrameImmediateDoesNot)
{
    auto* a = GameObject::Create("a");
    // A Ref tests false once its object is destroyed, where a raw pointer would be left dangling.
    Ref<Recorder> ra = a->AddComponent<Recorder>("a");
    auto* b = GameObject::Create("b");
    Ref<Recorder> rb = b->AddComponent<Recorder>("b");
    Frames(1);
    g_calls.clear();
    // Destroy only marks the object: it stays valid and gets one more Update in the next frame
    // before OnDisable and OnDestroy. DestroyImmediate below runs both callbacks before it
    // returns.
    Object::Destroy(a);
    EXPECT_TRUE(ra);
    Object::DestroyImmediate(b);
    EXPECT_FALSE(rb);
    EXPECT_EQ(g_calls, (Calls{"b.OnDisable", "b.OnDestroy"}));
    Frames(1);
    EXPECT_FALSE(ra);
    EXPECT_EQ(g_calls, (Calls{"b.OnDisable", "b.OnDestroy", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(SceneLifecycle, DelayedDestroyAndChildrenDieWithParent)
{
    auto* p = GameObject::Create("p");
    auto* c = GameObject::Create("c", p->transform());
    Ref<GameObject> rc = c;
    Object::Destroy(p, 0.5f);
    // 29 frames are about 0.483 s, short of the 0.5 s delay; two more make about 0.517 s.
    Frames(29);
    EXPECT_TRUE(rc);
    Frames(2);
    EXPECT_FALSE(rc);
}

TEST_F(SceneLifecycle, UpdateOnlyForClassesThatDeclareIt)
{
    auto* go = GameObject::Create("a");
    go->AddComponent<NoUpdate>();
    go->AddComponent<Recorder>("x");
    Frames(1);
    EXPECT_EQ(g_calls.back(), "x.Update");
}

TEST_F(SceneLifecycle, DisabledComponentSkipsUpdateAndStartWaitsForEnable)
{
    auto* go = GameObject::Create("a");
    auto* r = go->AddComponent<Recorder>("a");
    // Disabling before the first frame leaves Start still owed. Enabling again repeats OnEnable
    // but not Awake, and the next frame then runs Start before Update.
    r->SetEnabled(false);
    Frames(2);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    r->SetEnabled(true);
    Frames(1);
    EXPECT_EQ(g_calls, (Calls{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(SceneLifecycle, InstantiateNamesCloneAndWakesAfterFullBuild)
{
    // The build function adds to a root that Instantiate hands it. Callbacks are held until it
    // returns, so an Awake can count on finding the whole hierarchy in place.
    Prefab prefab{"Piece", [](GameObject& root) {
                      root.AddComponent<Recorder>("root");
                      auto* child = GameObject::Create("Child", root.transform());
                      child->AddComponent<Recorder>("child");
                      EXPECT_TRUE(g_calls.empty()); // nothing wakes mid-build
                  }};
    GameObject* clone = Instantiate(prefab, Vector3{1, 2, 3}, Quaternion::identity());
    EXPECT_EQ(clone->name(), "Piece(Clone)");
    EXPECT_EQ(clone->transform()->position(), (Vector3{1, 2, 3}));
    // The root comes before its child, and each object gets both Awake and OnEnable before the
    // next one gets either.
    EXPECT_EQ(g_calls, (Calls{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
    EXPECT_NE(clone->transform()->Find("Child"), nullptr);
}

TEST_F(SceneLifecycle, FindObjectOfTypeHonoursInactive)
{
    auto* go = GameObject::Create("hidden");
    go->AddComponent<NoUpdate>();
    go->SetActive(false);
    EXPECT_EQ(FindObjectOfType<NoUpdate>(), nullptr);
    // Passing true widens the search to inactive objects. The search by name below has no such
    // argument here and passes over the hidden object.
    EXPECT_NE(FindObjectOfType<NoUpdate>(true), nullptr);
    EXPECT_EQ(FindGameObject("hidden"), nullptr);
}

TEST_F(SceneLifecycle, SceneLoadKeepsPersistentObjectsAndHoldsActivation)
{
    SceneManager::RegisterScene("Main", [](Scene&) { GameObject::Create("MainRoot"); });
    auto* keep = GameObject::Create("Keep");
    Ref<Recorder> kept = keep->AddComponent<Recorder>("keep");
    SceneManager::DontDestroyOnLoad(keep);
    Ref<GameObject> dropped = GameObject::Create("Dropped");

    SceneManager::SetLoadFrames(5);
    auto op = SceneManager::LoadSceneAsync("Main");
    // Set before any frame runs, so the load cannot activate on its own.
    op->allowSceneActivation = false;
    // Far more than the 5 load frames: the load is ready, yet progress stays at 0.9 and the old
    // scene's objects live on until activation is allowed.
    Frames(20);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_TRUE(dropped);
    op->allowSceneActivation = true;
    // This single frame destroys the old scene's objects, spares the one marked to persist, and
    // builds the new scene.
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FALSE(dropped);
    EXPECT_TRUE(kept);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_NE(FindGameObject("MainRoot"), nullptr);
}

// A background load runs the scene's preparation ahead of its build, each step once and in order;
// the load is ready and activated on the same frames as without it. A scene loaded at once
// prepares nothing: its build does all of its work.
TEST_F(SceneLifecycle, ABackgroundLoadPreparesAheadWithoutMovingItsActivation)
{
    // Shared with the scene's functions, which stay registered after the test.
    auto done = std::make_shared<std::vector<std::string>>();
    SceneManager::RegisterScene(
        "Main", [done](Scene&) { done->push_back("build"); },
        [done] {
            std::vector<std::function<void()>> steps;
            // The name is captured as a pointer by value. It points at a string literal, which
            // lasts for the whole program, so the step may run long after this loop.
            for (const char* name : {"a", "b", "c"}) steps.emplace_back([done, name] { done->push_back(name); });
            return steps;
        });
    SceneManager::SetLoadFrames(5);
    auto op = SceneManager::LoadSceneAsync("Main");
    op->allowSceneActivation = false;
    // One frame short of the 5 load frames: all three steps are done but the build is not, and
    // progress is 0.9 * 4 / 5 = 0.72.
    Frames(4);
    EXPECT_EQ(*done, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_FLOAT_EQ(op->progress(), 0.9f * 4.f / 5.f);
    op->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(*done, (std::vector<std::string>{"a", "b", "c", "build"}));
    done->clear();
    // Loads within the call, with no frame in between, so the build alone has filled the list by
    // the next line.
    SceneManager::LoadScene("Main");
    EXPECT_EQ(*done, std::vector<std::string>{"build"});
}

// A frame starts another preparation step only while the time gone and the last step's length fit
// its share, so a long step does not come on top of a frame's worth of others; the first step of a
// frame always runs, or a step longer than the share would never run.
TEST_F(SceneLifecycle, APreparationStepStartsOnlyWhenItsLikeStillFitsTheFrame)
{
    constexpr double share = SceneManager::kPrepareSecondsPerFrame;
    // The time already gone plus the last step's length is held against the share: 0.5 + 0.1 = 0.6
    // of it fits, 0.5 + 0.6 = 1.1 does not. The first step runs even after one of twice the share,
    // and once the whole share is gone not even a step of no length may start.
    const struct {
        double gone, last;
        bool first, fits;
    } cases[] = {
        {0.0, 2.0 * share, true, true},
        {0.5 * share, 0.1 * share, false, true},
        {0.5 * share, 0.6 * share, false, false},
        {0.9 * share, 0.0, false, true},
        {share, 0.0, false, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SceneManager::NextStepFits(c.gone, c.last, c.first), c.fits) << c.gone << " + " << c.last;
}

TEST_F(SceneLifecycle, UnknownSceneIsReportedNotLoaded)
{
    auto op = SceneManager::LoadSceneAsync("Nowhere");
    // A load that cannot happen is finished at once, so code waiting for isDone does not wait
    // forever.
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(Logged("Nowhere"));
}

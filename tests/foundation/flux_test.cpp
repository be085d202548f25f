// How an event travels from the dispatcher through the stores to their observers.

#include "foundation/essentials/flux/base_dispatcher.h"
#include "foundation/essentials/flux/base_scene_observer.h"
#include "foundation/essentials/flux/base_scene_store.h"
#include "foundation/essentials/flux/base_store.h"
#include "support/scene_test.h"

#include <gmock/gmock.h>

#include <thread>

namespace {

using namespace Quorrel::Essentials::Flux;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Sends a `Ping` through the `Post` dispatcher into stores and checks which observers hear it, and
// in what order. A `Relay` store passes a dispatched event on to its observers, and a `Listener`
// turns each refresh into a call of its function. The fixture makes those calls append letters to
// `Heard`, so one string records both the order and whether the event was a ping. `Send` clears
// that string before it dispatches.
struct Ping : IFluxEvent {};

struct Post final : BaseDispatcher<Post> {};

template <int ID, bool Lasting>
struct Relay final : BaseSceneStore<Relay<ID, Lasting>> {
    int StoreID() const override { return ID; }
    IDispatcher& Dispatcher() const override { return Post::Instance(); }
    bool ShouldDestroyOnLoad() const override { return !Lasting; }
    // The base class depends on the template arguments, so `EmitChanges` is found only through
    // `this->`.
    void OnDispatch(const IFluxEvent& event) override { this->EmitChanges(event); }
};

using LastingStore = Relay<1, true>;
using PassingStore = Relay<5, false>;

// It leaves `OnDispatch` to its base, which throws, so its observers are reached by calling
// `EmitChanges` directly.
struct PlainStore final : BaseStore<PlainStore> {
    int StoreID() const override { return 3; }
    IDispatcher& Dispatcher() const override { return Post::Instance(); }
};

struct Listener final : BaseSceneObserver {
    void Refresh(const IFluxEvent* event) override { OnRefresh(EventAs<Ping>(event)); }
    std::function<void(bool isPing)> OnRefresh;
};

class FluxFlow : public SceneTest {
protected:
    // Each component gets an object of its own, so a test can destroy one without touching the
    // others.
    template <typename T>
    static T& Make()
    {
        return SceneObject::Create("Object").Add<T>();
    }

    /// It adds its letter to `Heard` at each refresh: a capital for a ping.
    Listener* MakeListener(
        char letter, std::function<void()> onPing = [] {})
    {
        Listener& listener = Make<Listener>();
        listener.OnRefresh = [=, this](bool isPing) {
            Heard += static_cast<char>(isPing ? std::toupper(letter) : letter);
            // The letter is written first, so whatever `onPing` sets off is heard after it.
            if (isPing)
                onPing();
        };
        return &listener;
    }

    std::string Send()
    {
        // Registering an observer refreshes it at once, and those letters must not count as part
        // of the dispatch.
        Heard.clear();
        Post::Instance().Dispatch(Ping());
        return Heard;
    }

    std::string Heard;
};

TEST_F(FluxFlow, StoresAreServedByIdAsTheyStoodAtTheStart)
{
    auto& passing = Make<PassingStore>();
    passing.RegisterObserver(MakeListener('b'));
    Make<LastingStore>().RegisterObserver(MakeListener('a', [&] { passing.SetEnabled(false); }));
    // Store 1 is served before store 5 although it was made later. It disables store 5 on the way,
    // yet "B" still arrives, because the set of stores was fixed when the dispatch began.
    EXPECT_EQ(Send(), "AB");
    EXPECT_EQ(Send(), "A");

    // Being disabled does not take a lasting store out of the dispatch; destroying it does.
    LastingStore::Instance()->SetEnabled(false);
    EXPECT_EQ(Send(), "A");
    LastingStore::Instance()->Object().DestroyNow();
    EXPECT_EQ(Send(), "");
    EXPECT_TRUE(Device.Log.Contains("Post: Tried to access store that is no longer available."));
}

TEST_F(FluxFlow, ObserversMayComeAndGoDuringAnEmission)
{
    auto& store = Make<LastingStore>();
    Listener* leaver = MakeListener('a', [&] { store.UnregisterObserver(leaver); });
    Listener* destroyed = MakeListener('x');
    Listener* newcomer = MakeListener('c');
    for (Listener* listener : {leaver, leaver, destroyed, MakeListener('b', [&] { store.RegisterObserver(newcomer); })})
        store.RegisterObserver(listener);
    // The second registration of `leaver` adds nothing, so there is one "a".
    EXPECT_EQ(Heard, "axb");

    destroyed->Object().DestroyNow();
    RunFrames(1);
    // The newcomer is refreshed on joining ("c") and then reached by the emission still under way
    // ("C"). On the next ping its repeated registration is ignored, so no "c" comes.
    EXPECT_EQ(Send(), "ABcC");
    EXPECT_EQ(Send(), "BC");
}

TEST_F(FluxFlow, MisuseIsRefused)
{
    auto& store = Make<LastingStore>();
    store.RegisterObserver(MakeListener('a'));
    // Joining here makes the thread finish before the log is read.
    std::jthread([this] { EXPECT_EQ(Send(), ""); }).join();
    EXPECT_TRUE(Device.Log.Contains("Trying to dispatch a flux action on a background thread"));
    EXPECT_THAT([] { Post another; },
                ThrowsMessage<std::logic_error>(HasSubstr("Post already exists at Post.instance")));

    Make<LastingStore>();
    RunFrames(1);
    EXPECT_THAT(TakeFaults(), ElementsAre("Tried to register a store with an ID that is already registered"));
    // The second store is turned away and the first keeps its place.
    EXPECT_EQ(LastingStore::Instance(), &store);
    EXPECT_EQ(Send(), "A");
}

TEST_F(FluxFlow, APlainStoreFixesItsListenersAsAnEmissionBegins)
{
    PlainStore& store = PlainStore::Instance();
    EXPECT_THAT([this] { Send(); }, ThrowsMessage<std::logic_error>("Not implemented"));

    Listener* removed = MakeListener('b');
    Listener* added = MakeListener('c');
    store.RegisterObserver(MakeListener('a', [&] {
        store.UnregisterObserver(removed);
        store.RegisterObserver(added);
    }));
    store.RegisterObserver(removed);
    store.AddOnRefresh(*added, [this](const IFluxEvent*) { Heard += '!'; });

    Heard.clear();
    store.EmitChanges(Ping());
    store.RemoveOnRefresh(*added);
    store.EmitChanges();
    // "c" is the refresh on joining. "B" still comes although `removed` has left, and no "C"
    // follows, because the listeners were fixed at the start. The second emission carries no
    // event, hence the small letters, and its "!" is gone with the callback.
    EXPECT_EQ(Heard, "AcB!ac");
}

} // namespace

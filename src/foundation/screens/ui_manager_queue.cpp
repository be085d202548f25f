// The screen manager's queue. A screen may finish its push or pop within the very call that starts it, and any of its
// steps may make further requests, so after each call out the code here looks again at how things stand.

#include "engine/core/log.h"
#include "foundation/screens/ui_manager.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::UI {

namespace {

OtherScreen IdOf(const UIScreen* screen)
{
    return screen ? OtherScreen(screen->id()) : std::nullopt;
}

} // namespace

// A refused push never runs its callback. The stack must be asked before anything is queued, since
// `RunNextRequest` may carry the request out within this call.
void UIManager::QueuePush(const ScreenID& id, ScreenData data, std::string templateName, PushedDelegate callback)
{
    if (!Init_)
        return;
    if (const UIScreen* stacked = GetScreen(id); stacked && !stacked->MultipleInstances) {
        LogWarning(fmt::format("UIScreen {} already exists in the stack. Ignoring push request.", id.name));
        return;
    }
    if (templateName.empty())
        templateName = id.defaultTemplateName;
    Queue_.emplace_back(QueuedScreenPush{id, std::move(data), std::move(templateName), std::move(callback)});
    RunNextRequest();
}

// Queues one pop per screen instead of cutting the stack at once, so each screen goes through its
// own `OnPop`. Only the pop of the target carries the callback, which therefore runs after the
// screens above it have gone.
void UIManager::QueuePopTo(const ScreenID& id, bool include, PoppedDelegate callback)
{
    if (!Init_)
        return;
    // The top of the stack is at the front, so this walks downwards and stops at the topmost
    // screen with the id. With A over B over C, popping to C queues A and B here, and C follows
    // below if it is included.
    for (const Ref<UIScreen>& screen : Stack_) {
        if (screen->id() == id)
            break;
        Queue_.emplace_back(QueuedScreenPop{screen->id(), {}});
    }

    if (!GetScreen(id))
        LogWarning(fmt::format("[UIManager] {} was not in the stack. All screens have been popped.", id.name));
    else if (include)
        Queue_.emplace_back(QueuedScreenPop{id, std::move(callback)});
    else if (callback)
        callback(id);
    RunNextRequest();
}

void UIManager::QueuePop(PoppedDelegate callback)
{
    if (const UIScreen* top = GetTopScreen())
        QueuePopTo(top->id(), true, std::move(callback));
}

void UIManager::QueuePopAll()
{
    // By position rather than down to the bottom screen's id, which another instance above it may share.
    for (const Ref<UIScreen>& screen : Stack_)
        Queue_.emplace_back(QueuedScreenPop{screen->id(), {}});
    RunNextRequest();
}

// Starts the next request only when none is under way, so it may be called at any time. Whatever
// ends a request sets `State_` back to `Ready` and calls this again, which is what keeps the queue
// moving.
void UIManager::RunNextRequest()
{
    if (Queue_.empty())
        return;
    if (State_ != State::Ready) {
        // The top screen is about to go or be covered. A press on it meanwhile would answer one question twice.
        if (const Ref<UIScreen> top = std::exchange(Focused_, nullptr))
            top->UIScreen::OnFocusLost({});
        return;
    }
    // The request leaves the queue and `State_` changes before anything is called out to. A
    // request made from within those calls then waits its turn instead of starting inside this
    // one.
    QueuedScreen request = std::move(Queue_.front());
    Queue_.pop_front();
    State_ = std::holds_alternative<QueuedScreenPush>(request) ? State::Push : State::Pop;
    ShowLoadingScreen();
    std::visit([this](auto& either) { Execute(std::move(either)); }, request);
}

void UIManager::Execute(QueuedScreenPush request)
{
    UIScreen* screen = nullptr;
    if (!RunGuarded([&] { screen = &ObtainScreen(request); }))
        return AbandonPush(request.id);
    if (InputOrderFixEnabled)
        UpdateSortOrderOverrides();

    // Taken before the new screen enters the stack, as the top is a different one afterwards.
    const OtherScreen previous = IdOf(GetTopScreen());
    if (UIScreen* top = GetTopScreen())
        Unfocus(*top, screen->id());
    // On the stack before `OnPush`, because the push may finish in there and its callback may
    // already look for the screen or pop it.
    Stack_.emplace(Stack_.begin(), screen);
    LoadingUntilPush_.Covered = LoadingUntilPush_.Armed ? screen : nullptr;

    // Shared, not a local captured by reference: the push may finish long after this function has
    // returned.
    const auto finished = std::make_shared<bool>(false);
    screen->onPushFinished.Connect(*this, [this, finished, callback = request.callback](UIScreen& pushed) {
        *finished = true;
        HandlePushFinished(pushed, callback);
    });
    // A failure after the push has finished is not undone. By then `HandlePushFinished` has run
    // and perhaps started other requests, so the front of the stack may be another screen. Before
    // that, `State_` is still `Push`, nothing else has run, and the front is this one.
    if (!RunGuarded([&] { screen->OnPush(request.data); }) && !*finished) {
        Stack_.erase(Stack_.begin());
        screen->Object().DestroyNow();
        return AbandonPush(request.id);
    }
    // If the push finished at once, a following request may already have covered or removed this
    // screen.
    if (GetTopScreen() == screen)
        FocusTop(previous);
}

void UIManager::Execute(QueuedScreenPop request)
{
    UIScreen* screen = GetTopScreen();
    // The stack may have changed since the pop was queued. A pop whose screen is no longer on top
    // is dropped without its callback, and the focus that waiting requests took away is restored.
    if (!screen || screen->id() != request.id) {
        State_ = State::Ready;
        FocusTop(request.id);
        return RunNextRequest();
    }

    // Off the stack before the calls below, so that `GetTopScreen` names the screen underneath,
    // which gets the focus while this one is still leaving.
    Stack_.erase(Stack_.begin());
    Unfocus(*screen, IdOf(GetTopScreen()));
    FocusTop(screen->id());
    LoadingUntilPop_.Covered = LoadingUntilPop_.Armed ? screen : nullptr;

    const auto finished = std::make_shared<bool>(false);
    screen->onPopFinished.Connect(*this, [this, finished, callback = request.callback](UIScreen& popped) {
        *finished = true;
        HandlePopFinished(popped, callback);
    });
    // A pop that fails counts as finished. Otherwise `State_` would stay at `Pop` and the queue
    // would stand still.
    if (!RunGuarded([&] { screen->OnPop(); }) && !*finished)
        HandlePopFinished(*screen, request.callback);
    else if (LoadingUntilPop_.Covered == screen)
        RunGuarded([&] { screen->OnLoadingFocus(); });
}

void UIManager::HandlePushFinished(UIScreen& screen, const PushedDelegate& callback)
{
    // A cached screen is pushed again later, and a handler left connected would then run this
    // push's callback a second time.
    screen.onPushFinished.Disconnect(*this);
    // Ready before the callback, so that a request made in it can start at once. `RunNextRequest`
    // below then finds that one running, or takes the next in line.
    State_ = State::Ready;
    if (LoadingUntilPush_.Covered == screen)
        DismissLoadingScreen(LoadingUntilPush_);
    if (callback)
        RunGuarded([&] { callback(screen); });
    RunNextRequest();
}

void UIManager::HandlePopFinished(UIScreen& screen, const PoppedDelegate& callback)
{
    screen.onPopFinished.Disconnect(*this);
    RetireScreen(screen);
    State_ = State::Ready;
    if (callback)
        RunGuarded([&] { callback(screen.id()); });
    // After the callback, whereas a push uncovers before it: what the callback of a pop starts
    // still begins behind the loading screen.
    if (LoadingUntilPop_.Covered == screen)
        DismissLoadingScreen(LoadingUntilPop_);
    RunNextRequest();
}

void UIManager::AbandonPush(const ScreenID& id)
{
    State_ = State::Ready;
    // With nothing more to come, the cover would hide the screens that remain for good.
    if (LoadingUntilPush_.Armed && Queue_.empty())
        DismissLoadingScreen(LoadingUntilPush_);
    FocusTop(id);
    RunNextRequest();
}

void UIManager::FocusTop(const OtherScreen& other)
{
    UIScreen* top = GetTopScreen();
    // While requests wait, the top is about to change, so no screen gets a focus it would lose
    // straight away. The last request to run finds the queue empty and settles it.
    if (!top || !Queue_.empty() || Focused_ == top)
        return;
    Focused_ = top;
    RunGuarded([&] { top->OnFocus(other); });
    if (LoadingUntilPush_.Covered == top)
        RunGuarded([&] { top->OnLoadingFocus(); });
    // `OnFocus` may have made a request that took the focus away again, and then there is no gain
    // to announce.
    if (Focused_ == top)
        RunGuarded([&] { OnFocusGained().Raise(top->id()); });
}

void UIManager::Unfocus(UIScreen& screen, const OtherScreen& other)
{
    Focused_ = nullptr;
    RunGuarded([&] { screen.OnFocusLost(other); });
}

void UIManager::ShowLoadingScreen()
{
    if (!(LoadingUntilPush_.Armed || LoadingUntilPop_.Armed) || IsLoadingScreenVisible())
        return;
    LoadingScreen_->Object().SetAsFirstSibling();
    RunGuarded([&] { LoadingScreen_->OnFocus(std::nullopt); });
}

void UIManager::DismissLoadingScreen(LoadingCover& cover)
{
    // Clears `Armed` along with `Covered` before any hook runs, so arming serves for one dismissal
    // and a request made in a hook does not find the old cover.
    const Ref<UIScreen> covered = std::exchange(cover, {}).Covered;
    RunGuarded([&] { LoadingScreen_->OnFocusLost(std::nullopt); });
    if (covered)
        RunGuarded([&] { covered->OnLoadingFocusLost(); });
}

} // namespace Brevanto::Sudoku::UI

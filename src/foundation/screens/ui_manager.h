// The screen stack: turns requests to push and to pop into screens shown and hidden, one request at a time.

#pragma once

#include "engine/assets/template.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "foundation/essentials/manager.h"
#include "foundation/screens/ui_screen.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace Brevanto::Sudoku::UI {

/// Only the top screen gets the focus, and it has it whenever no request is waiting. A screen that fails is reported
/// as a fault and the queue goes on. Before `Initialize`, requests are ignored and queries answer none.
class UIManager final : public Manager<UIManager> {
public:
    using PushedDelegate = std::function<void(UIScreen&)>;
    using PoppedDelegate = std::function<void(const ScreenID&)>;

    /// Raised with the screen that has become the top, when no further request is waiting.
    static Signal<const ScreenID&>& OnFocusGained();

    /// The screens go in a container that keeps clear of notches and the banner.
    bool CreateAdjustmentContainer = true;
    /// That container, with its fitter. Without a template it simply fills the canvas.
    Template AdjustmentContainerTemplate;
    std::string AssetBundleName;
    /// Gives the screens' canvases their sort orders before each push.
    bool InputOrderFixEnabled = true;
    /// The loading screen is never on the stack, and is drawn above every screen.
    bool UseLoadingScreen = false;
    bool LoadingScreenInsideAdjustmentContainer = false;
    bool UseNotchSpecial = false;
    Template NotchSpecialTemplate;
    Ref<Engine::Canvas> RootCanvas;
    /// The layer of the root canvas's object.
    std::string CanvasLayer;
    Vec2 ReferenceResolution;
    float MatchWidthOrHeight = 0;

    void Describe(Fields& fields) override;
    void Initialize() override;
    /// Reads every screen of the bundle now, so that none stalls the frame of its first push.
    void PreloadScreens() const;
    /// Builds a `KeepCached` screen ahead of its first push, for one that is too large to build within a frame.
    void PrepareScreen(const ScreenID& id);
    /// Binds the root canvas to the game scene.
    void OnSceneChanged();

    /// Refused for a screen that is on the stack and allows only one instance. An empty template name means the id's.
    void QueuePush(const ScreenID& id, ScreenData data = {}, std::string templateName = {},
                   PushedDelegate callback = {});
    /// Pops down to the screen, and with `include` that one too. An id that is not on the stack pops every screen.
    void QueuePopTo(const ScreenID& id, bool include = true, PoppedDelegate callback = {});
    void QueuePop(PoppedDelegate callback = {});
    void QueuePopAll();
    /// Runs the next request if it can. Requests and completions do so by themselves.
    void OnUpdate() { RunNextRequest(); }

    /// The loading screen covers every request from the next one until a push, or a pop, among them has finished.
    void LoadingUntilPush() { LoadingUntilPush_.Armed = Init_ && LoadingScreen_; }
    void LoadingUntilPop() { LoadingUntilPop_.Armed = Init_ && LoadingScreen_; }
    bool IsLoadingScreenVisible() const { return IsVisible(LoadingScreen_.Get()); }

    /// Null when there is none.
    UIScreen* GetTopScreen() const;
    UIScreen* GetScreen(const ScreenID& id) const;

    /// Throws `std::bad_cast` for a screen of another type.
    template <std::derived_from<UIScreen> T>
    T* GetScreen(const ScreenID& id) const
    {
        UIScreen* screen = GetScreen(id);
        return screen ? &dynamic_cast<T&>(*screen) : nullptr;
    }

    bool IsOnTop(const ScreenID& id) const;
    /// For a routine that has queued a screen and carries on once the player is done with it.
    Routine WaitUntilShownAndGone(ScreenID id) const;

    /// The top is at index 0.
    const std::vector<Ref<UIScreen>>& Stack() const { return Stack_; }
    /// Whether a request is running or waiting.
    bool IsBusy() const { return State_ != State::Ready || !Queue_.empty(); }

    void RefreshScreens();

    bool IsVisible(const UIScreen* screen) const;
    /// All screens at once.
    bool IsVisible() const;
    void SetVisibility(bool visible);

    const Ref<Engine::Canvas>& Canvas() const { return RootCanvas; }
    const Ref<Engine::CanvasScaler>& CanvasScaler() const { return RootCanvasScaler_; }
    const Ref<SceneObject>& AdjustmentContainer() const { return AdjustmentContainer_; }
    const Ref<Camera>& UICamera() const { return UICamera_; }

    /// Listings for a debugger. `text`, unless empty, is the first line.
    std::string DebugPrintStack(std::string_view text = {}) const;
    std::string DebugPrintQueue(std::string_view text = {}) const;
    std::string DebugPrintCache(std::string_view text = {}) const;

private:
    enum class State { Ready, Push, Pop };

    struct QueuedScreenPush {
        ScreenID id;
        ScreenData data;
        std::string templateName;
        PushedDelegate callback;
    };

    struct QueuedScreenPop {
        ScreenID id;
        PoppedDelegate callback;
    };

    using QueuedScreen = std::variant<QueuedScreenPush, QueuedScreenPop>;

    struct LoadingCover {
        bool Armed = false;
        /// The screen whose push or pop began while it was armed. One that was under way already does not end it.
        Ref<UIScreen> Covered;
    };

    // ui_manager_queue.cpp
    void RunNextRequest();
    void Execute(QueuedScreenPush request);
    void Execute(QueuedScreenPop request);
    void HandlePushFinished(UIScreen& screen, const PushedDelegate& callback);
    void HandlePopFinished(UIScreen& screen, const PoppedDelegate& callback);
    void AbandonPush(const ScreenID& id);
    void FocusTop(const OtherScreen& other);
    void Unfocus(UIScreen& screen, const OtherScreen& other);
    void ShowLoadingScreen();
    void DismissLoadingScreen(LoadingCover& cover);

    // ui_manager.cpp
    SceneObject& ScreenParent() const;
    UIScreen& CreateScreen(const ScreenID& id, const std::string& templateName, const ScreenData& data,
                           SceneObject& parent) const;
    UIScreen& ObtainScreen(const QueuedScreenPush& request);
    void RetireScreen(UIScreen& screen);
    void CreateLoadingScreen();
    void UpdateSortOrderOverrides();

    Ref<Camera> UICamera_;
    Ref<Engine::CanvasScaler> RootCanvasScaler_;
    /// By template name.
    std::map<std::string, Ref<UIScreen>> Cache_;
    std::deque<QueuedScreen> Queue_;
    std::vector<Ref<UIScreen>> Stack_;
    Ref<UIScreen> Focused_;
    State State_ = State::Ready;
    Ref<SceneObject> AdjustmentContainer_;
    Ref<UIScreen> LoadingScreen_;
    LoadingCover LoadingUntilPush_;
    LoadingCover LoadingUntilPop_;
    bool Init_ = false;
};

} // namespace Brevanto::Sudoku::UI

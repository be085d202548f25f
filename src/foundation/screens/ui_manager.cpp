// The screen manager's objects: its canvas, and the screens that it makes, orders and keeps.

#include "foundation/screens/ui_manager.h"

#include "engine/core/log.h"
#include "engine/core/statics.h"
#include "engine/data/content.h"
#include "engine/data/strings.h"
#include "foundation/essentials/asset_bundle_manager.h"
#include "foundation/essentials/macros.h"
#include "foundation/screens/screen_host.h"

#include <fmt/format.h>

namespace Brevanto::Sudoku::UI {

REGISTER_COMPONENT(UIManager);

namespace {

// Lies far above the running orders that `UpdateSortOrderOverrides` counts up from 0. A screen
// with an `OverrideSortValue` of 1000 or more would no longer sort below it.
constexpr int LoadingScreenSortOrder = 1000;

void SortAt(Canvas& canvas, int order)
{
    canvas.SetOverrideSorting(true);
    canvas.SetSortingOrder(order);
}

/// Switching the canvas off is cheaper than deactivating the tree, and leaves the screen's routines running.
void SetShown(UIScreen& screen, bool shown)
{
    Canvas* canvas = screen.Object().Get<Canvas>();
    Raycaster* raycaster = screen.Object().Get<Raycaster>();
    // A screen that lacks either component is switched as a whole object instead. `IsVisible`
    // makes the same distinction, so the two must change together.
    if (!canvas || !raycaster)
        return screen.Object().SetActive(shown);
    canvas->SetEnabled(shown);
    raycaster->SetEnabled(shown);
}

template <typename Items, typename Describe>
std::string Listing(std::string_view text, std::string_view subject, const Items& items, Describe describe)
{
    std::string listing = fmt::format("{}{}[UIManager UIScreen {}]\n", text, text.empty() ? "" : "\n", subject);
    for (const auto& item : items)
        listing.append(describe(item)).push_back('\n');
    return listing;
}

} // namespace

Signal<const ScreenID&>& UIManager::OnFocusGained()
{
    // The local type differs from every other signal that carries a `ScreenID`, so a static looked
    // up by type is not shared with them.
    struct FocusGained : Signal<const ScreenID&> {};
    return Static<FocusGained>();
}

void UIManager::Describe(Fields& fields)
{
    fields("AssetBundleName", AssetBundleName)("InputOrderFixEnabled", InputOrderFixEnabled);
    fields("CreateAdjustmentContainer", CreateAdjustmentContainer);
    fields("AdjustmentContainerTemplate", AdjustmentContainerTemplate);
    fields("UseLoadingScreen", UseLoadingScreen);
    fields("LoadingScreenInsideAdjustmentContainer", LoadingScreenInsideAdjustmentContainer);
    fields("UseNotchSpecial", UseNotchSpecial)("NotchSpecialTemplate", NotchSpecialTemplate);
    fields("RootCanvas", RootCanvas)("CanvasLayer", CanvasLayer);
    fields("ReferenceResolution", ReferenceResolution)("MatchWidthOrHeight", MatchWidthOrHeight);
}

// The order matters: the container must exist before the loading screen and the notch object,
// because `ScreenParent` places things in it only once it is set. `Init_` comes last, so the
// visibility methods and the loading covers stay inert until everything is built.
void UIManager::Initialize()
{
    SceneObject& root = RootCanvas->Object();
    for (SceneObject* child : root.Children())
        child->Destroy();

    if (CreateAdjustmentContainer) {
        SceneObject& container = AdjustmentContainerTemplate ? AdjustmentContainerTemplate.Instantiate(&root)
                                                             : SceneObject::Create({}, &root);
        container.Name = "Adjustment_Container";
        container.Place().SetAnchors({0, 0}, {1, 1});
        container.Place().SetInsets({});
        AdjustmentContainer_ = container;
    }
    if (UseLoadingScreen)
        CreateLoadingScreen();
    if (UseNotchSpecial && NotchSpecialTemplate)
        NotchSpecialTemplate.Instantiate(&ScreenParent());
    Init_ = true;
}

void UIManager::PreloadScreens() const
{
    for (const Template& screen :
         Quorrel::Essentials::AssetBundleManager::Instance()->LoadAllAssets<Template>(AssetBundleName))
        screen.Preload();
}

// Builds the screen and retires it at once. With `KeepCached` it waits hidden in `Cache_` until
// `ObtainScreen` takes it out; without it, the new screen is simply destroyed again.
void UIManager::PrepareScreen(const ScreenID& id)
{
    RetireScreen(CreateScreen(id, std::string(id.defaultTemplateName), {}, ScreenParent()));
}

void UIManager::OnSceneChanged()
{
    // No host, or a host whose scene names no camera, both lead to the main camera.
    UICamera_ = ScreenHost::IsOffered() ? ScreenHost::Current().SceneCamera() : nullptr;
    if (!UICamera_)
        UICamera_ = Camera::Main();

    RootCanvas->SetSortingLayer(Macros::UI_SORTING_LAYER);
    RootCanvas->Object().Layer = CanvasLayer;
    RootCanvasScaler_ = RootCanvas->Object().Get<Engine::CanvasScaler>();
    if (RootCanvasScaler_) {
        RootCanvasScaler_->SetReferenceResolution(ReferenceResolution);
        RootCanvasScaler_->SetMatchWidthOrHeight(MatchWidthOrHeight);
    }
}

UIScreen* UIManager::GetTopScreen() const
{
    return Stack_.empty() ? nullptr : Stack_.front().Get();
}

bool UIManager::IsOnTop(const ScreenID& id) const
{
    const UIScreen* top = GetTopScreen();
    return top && top->id() == id;
}

// The first wait is needed because a screen that was only just queued is not on the stack yet, and
// the second wait would end at once. `id` is taken by value because the routine outlives the call,
// and a reference could dangle after the first suspension.
Routine UIManager::WaitUntilShownAndGone(ScreenID id) const
{
    co_await Until([&] { return IsOnTop(id); });
    co_await Until([&] { return !GetScreen(id); });
}

UIScreen* UIManager::GetScreen(const ScreenID& id) const
{
    // The search starts at the top, so among several instances of one screen the uppermost is
    // found.
    const auto found = std::ranges::find_if(Stack_, [&](const Ref<UIScreen>& screen) { return screen->id() == id; });
    return found == Stack_.end() ? nullptr : found->Get();
}

void UIManager::RefreshScreens()
{
    // Walks a copy, so that an `OnRefresh` that changes the stack does not invalidate the loop.
    for (const Ref<UIScreen>& screen : std::vector(Stack_))
        screen->OnRefresh();
}

bool UIManager::IsVisible(const UIScreen* screen) const
{
    if (!Init_ || !screen)
        return false;
    const auto* canvas = screen->Object().Get<Engine::Canvas>();
    const auto* raycaster = screen->Object().Get<Raycaster>();
    return canvas && raycaster ? canvas->IsEnabled() && raycaster->IsEnabled() : screen->Object().IsActiveInHierarchy();
}

bool UIManager::IsVisible() const
{
    if (!Init_)
        return false;
    const CanvasGroup* group = RootCanvas->Object().Get<CanvasGroup>();
    // No group counts as visible, since `SetVisibility` adds one only when it is first called.
    return !group || (group->Alpha() > 0 && group->Interactable && group->BlocksTaps);
}

// Works on the root's group and leaves each screen's own canvas alone, so screens that were hidden
// one by one are still hidden when the whole is shown again.
void UIManager::SetVisibility(bool visible)
{
    if (!Init_)
        return;
    CanvasGroup& group = RootCanvas->Object().GetOrAdd<CanvasGroup>();
    group.SetAlpha(visible ? 1 : 0);
    group.Interactable = visible;
    group.BlocksTaps = visible;
}

std::string UIManager::DebugPrintStack(std::string_view text) const
{
    return Listing(text, "Stack", Stack_, [](const Ref<UIScreen>& screen) { return screen->id().name; });
}

std::string UIManager::DebugPrintQueue(std::string_view text) const
{
    return Listing(text, "Queue", Queue_, [](const QueuedScreen& request) {
        return fmt::format("[UIManager][{}] {}", std::holds_alternative<QueuedScreenPush>(request) ? "Push" : "Pop",
                           std::visit([](const auto& either) { return either.id.name; }, request));
    });
}

std::string UIManager::DebugPrintCache(std::string_view text) const
{
    // Entries are listed by template name, which is the cache's key, and not by screen id.
    return Listing(text, "Cache", Cache_, [](const auto& entry) { return entry.first; });
}

SceneObject& UIManager::ScreenParent() const
{
    return AdjustmentContainer_ ? *AdjustmentContainer_ : RootCanvas->Object();
}

UIScreen& UIManager::CreateScreen(const ScreenID& id, const std::string& templateName, const ScreenData& data,
                                  SceneObject& parent) const
{
    const Template source =
        Quorrel::Essentials::AssetBundleManager::Instance()->LoadAsset<Template>(AssetBundleName, templateName);
    if (!source)
        throw ContentError(AssetBundleName, 0, fmt::format("the bundle holds no screen \"{}\"", templateName));

    UIScreen& screen = source.Instantiate<UIScreen>(&parent);
    // A screen whose `Setup` throws is removed here, because the caller gets no reference with
    // which to do it. The exception then goes on unchanged.
    try {
        screen.Setup(id, templateName, data);
    } catch (...) {
        screen.Object().DestroyNow();
        throw;
    }
    return screen;
}

UIScreen& UIManager::ObtainScreen(const QueuedScreenPush& request)
{
    // Extracting the entry keeps a screen from being in use and in the cache at once. Only a newly
    // created screen goes through `Setup` in this method.
    const auto cached = Cache_.extract(request.templateName);
    if (!cached)
        return CreateScreen(request.id, request.templateName, request.data, ScreenParent());

    UIScreen& screen = *cached.mapped();
    // Sibling order decides the running sort order, so a reused screen moves behind its siblings
    // in the list to sort above them, as a newly pushed one would.
    screen.Object().SetAsLastSibling();
    SetShown(screen, true);
    return screen;
}

// The cache holds one screen for each template name. When two `KeepCached` instances of one
// template are retired, the first is kept, `emplace` refuses the second, and that one is
// destroyed.
void UIManager::RetireScreen(UIScreen& screen)
{
    if (screen.KeepCached)
        SetShown(screen, false);
    if (!screen.KeepCached || !Cache_.emplace(screen.TemplateName(), screen).second)
        screen.Object().Destroy();
}

void UIManager::CreateLoadingScreen()
{
    const ScreenID& id = ScreenIDs::LOADING_SCREEN;
    SceneObject& parent = LoadingScreenInsideAdjustmentContainer ? ScreenParent() : RootCanvas->Object();
    LoadingScreen_ = CreateScreen(id, std::string(id.defaultTemplateName), {}, parent);
    // Its place among the siblings does not put it on top; the sort order set below does, provided
    // that it has a canvas.
    LoadingScreen_->Object().SetAsFirstSibling();
    if (auto* canvas = LoadingScreen_->Object().Get<Engine::Canvas>())
        SortAt(*canvas, LoadingScreenSortOrder);
}

// Numbers the screens in sibling order, hidden cached ones included. With children A (managed), B
// and C (override 50, multiple instances) and D (managed), A gets 0, B 50, C 51 and D 1.
// `instances` is shared by all multiple-instance screens, so a further one with override 200 would
// get 202.
void UIManager::UpdateSortOrderOverrides()
{
    int runningOrder = 0;
    int instances = 0;
    for (const SceneObject* child : ScreenParent().Children()) {
        const UIScreen* screen = child->Get<UIScreen>();
        auto* canvas = child->Get<Engine::Canvas>();
        // The loading screen can be among these children and must keep the fixed order that it was
        // given when created.
        if (!screen || !canvas || screen == LoadingScreen_.Get())
            continue;
        if (screen->OverrideManagedSorting)
            SortAt(*canvas, screen->OverrideSortValue + (screen->MultipleInstances ? instances++ : 0));
        else
            SortAt(*canvas, runningOrder++);
    }
}

} // namespace Brevanto::Sudoku::UI

/*
 * Carries the app from its first frame to the running game scene, as a chain of routines.
 * StartUpRoutine shows the splash, creates the services, sets up the screens and then waits for
 * LaunchGameRoutine, which loads the scene. The second half is not awaited: it hangs on the
 * stage's scene-loaded signal, which starts OnLoadGameSceneRoutine to fill the bar, hide the
 * splash and tell the store. The two halves share the splash animators and the name of the routine
 * group.
 */
#include "app/bootstrap.h"

#include "engine/core/log.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/stage.h"
#include "foundation/essentials/macros.h"
#include "foundation/localization/localized_text.h"
#include "foundation/screens/ui_manager.h"
#include "game/store/sudoku_store.h"
#include "platform/mobile_services.h"

namespace Brevanto::Sudoku {

namespace {

constexpr const char* BootstrapCoroutines = "Boostrap_Coroutines";

} // namespace

REGISTER_COMPONENT(Bootstrap);

void Bootstrap::Describe(Fields& fields)
{
    fields("_Services", Services_);
    fields("LoadingBarAnimator", LoadingBarAnimator_)("LoadingScreenAnimator", LoadingScreenAnimator_);
    fields("LoadingScreenDotsAnimation", LoadingScreenDotsAnimation_)("LoadingText", LoadingText_);
}

void Bootstrap::OnCreated()
{
    RunRoutine(StartUpRoutine());
}

Routine Bootstrap::StartUpRoutine()
{
    co_await ShowLoadingScreenRoutine();
    SetLoggingEnabled(false);
    FrameTime::Current().TargetFrameRate = 60;
    // Awaited, so that the screens set up below find the services finished.
    co_await Services_->CreateRoutine();
    UI::UIManager::Instance().Initialize();
    // A fault in one screen's template must not keep the game from starting.
    RunGuarded([] { UI::UIManager::Instance().PreloadScreens(); });
    // Guarded apart from the preload, so that a fault there does not skip this screen.
    RunGuarded([] { UI::UIManager::Instance().PrepareScreen(UI::ScreenIDs::SETTINGS_SCREEN); });
    co_await NextFrame{};

    // The group name lets OnLoadGameSceneRoutine end this routine from outside.
    const RoutineHandle launch = RunRoutine(LaunchGameRoutine(), {.Group = BootstrapCoroutines});
    co_await launch;
    Platform::MobileServices::Current().LogEvent(Platform::MobileServices::AppOpenEvent);
}

Routine Bootstrap::ShowLoadingScreenRoutine()
{
    if (!LoadingScreenAnimator_)
        co_return;
    LoadingScreenAnimator_->SetBool(Macros::BOOL_HIDDEN, false);
    LoadingScreenAnimator_->SetTrigger(Macros::TRIGGER_INSTANT);
    if (LoadingBarAnimator_)
        LoadingBarAnimator_->SetFloat(Macros::FLOAT_FILL, 0);
    co_await NextFrame{};
    if (LoadingScreenDotsAnimation_)
        LoadingScreenDotsAnimation_->PlayClip(1);
}

Routine Bootstrap::LaunchGameRoutine()
{
    // Connected before the load begins; otherwise the signal could fire with nobody listening and
    // the splash would stay up.
    Stage::Current().OnSceneLoaded.Connect(*this, &Bootstrap::OnSceneLoaded);
    co_await NextFrame{};
    const RoutineHandle load = Stage::Current().LoadSceneAsync(Macros::GAME_SCENE);
    co_await load;
}

void Bootstrap::OnSceneLoaded(const std::string& scene)
{
    if (scene == Macros::GAME_SCENE)
        RunRoutine(OnLoadGameSceneRoutine());
}

Routine Bootstrap::OnLoadGameSceneRoutine()
{
    SetLocalizedText(LoadingText_, LocalizationKeyEnum::LOADING, FontKeyEnum::NORMAL);
    // This routine was started without the group, so it survives the call.
    KillRoutines(BootstrapCoroutines);
    co_await NextFrame{};

    // A splash without its bar still takes the bar's ten frames.
    for (float fill = LoadingBarAnimator_ ? LoadingBarAnimator_->GetFloat(Macros::FLOAT_FILL) : 0; fill < 1;) {
        // Ten additions from 0 reach just over 1 and end the loop; a bar that is already part full
        // takes fewer frames.
        fill += 0.1f;
        if (LoadingBarAnimator_)
            LoadingBarAnimator_->SetFloat(Macros::FLOAT_FILL, fill);
        co_await NextFrame{};
    }
    if (LoadingScreenAnimator_)
        LoadingScreenAnimator_->SetBool(Macros::BOOL_HIDDEN, true);
    co_await NextFrame{};
    co_await NextFrame{};
    SudokuStore::Instance()->OnBootstrapLoaded();
}

} // namespace Brevanto::Sudoku

// The events that the store drops. The older panels, the ad observer and a debug hook send them or listen for them.

#pragma once

#include "model/events/game_events.h"

namespace Brevanto::Sudoku {

// The events here that have no fields carry no data of their own: the type alone is the message.
struct OpenMainEvent : IFluxEvent {};
struct OpenSettingsEvent : IFluxEvent {};
struct OpenDailyEvent : IFluxEvent {};
struct OpenRandomEvent : IFluxEvent {};
struct OpenCampaignEvent : IFluxEvent {};
struct OpenStatisticsEvent : IFluxEvent {};
struct OpenDailyCupsEvent : IFluxEvent {};
struct NavigateBackEvent : IFluxEvent {};

struct StartCampaignLevelEvent : IFluxEvent {
    int Index;
    bool IsChallenge;

    // There is no default constructor, so a sender has to give both values. The event itself
    // checks no range for the index.
    StartCampaignLevelEvent(int index, bool isChallenge) : Index(index), IsChallenge(isChallenge) {}
};

struct ClaimCampaignGiftEvent : IFluxEvent {
    int Index;

    // Explicit, so that a bare number cannot turn into a gift claim by implicit conversion.
    explicit ClaimCampaignGiftEvent(int index) : Index(index) {}
};

struct BeginMenuTransitionEvent : IFluxEvent {
    GameRenderState PreviousState;
    GameRenderState NextState;

    // Both arguments have the same type, so swapping them still compiles: the state being left
    // comes first, the one being entered second.
    BeginMenuTransitionEvent(GameRenderState previousState, GameRenderState nextState)
        : PreviousState(previousState), NextState(nextState)
    {
    }
};

struct MenuTransitionFinishEvent : IFluxEvent {};
struct VictoryViewClosedEvent : IFluxEvent {};
struct DefeatViewClosedEvent : IFluxEvent {};
struct ShowDefeatViewEvent : IFluxEvent {};
struct HintRequestEvent : IFluxEvent {};
struct ShowInterstitialEvent : IFluxEvent {};
struct ShowAppRaterEvent : IFluxEvent {};

struct ToggleNetworkLoadingEvent : IFluxEvent {
    bool IsActive;

    // One event serves for both on and off.
    explicit ToggleNetworkLoadingEvent(bool isActive) : IsActive(isActive) {}
};

struct OnRequestIDFA : IFluxEvent {};
struct EnabledDailyGiftDebugEvent : IFluxEvent {};

} // namespace Brevanto::Sudoku

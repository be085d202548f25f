/*
 * Works off the queued requests one after another in a single loop. For each, ProcessRequestAsync
 * has Authorise obtain missing credentials, then Send adds headers, performs the exchange and
 * judges the status. A 401 makes Send clear the credentials at fault, so the next pass obtains new
 * ones. The credential steps use the same Send but bypass the queue, since they run inside the
 * request being processed.
 */
#include "services/backend/network_manager.h"

#include "engine/routines/scheduler.h"
#include "foundation/essentials/web_exchange.h"

#include <algorithm>

namespace Quorrel::GameServices {
namespace {

constexpr RealSeconds QueuePause{0.25f};
constexpr RealSeconds PauseAfterBadSend{0.5f};
constexpr int32_t ShortestPostTimeout = 3000;

/// Enough to replace the user, the session and the device in turn, after the server has forgotten all three.
constexpr int UncountedPasses = 3;

constexpr int StatusOK = 200;
constexpr int StatusUnauthorized = 401;

// `Headers` must already be set, which UpdateHeaders does earlier in Send.
Platform::HttpRequest ToHttp(const IServiceRequest& request)
{
    Platform::HttpRequest http{.Url = request.URL(), .Headers = *request.Headers};
    http.Timeout = std::chrono::milliseconds(request.Timeout());
    if (request.HttpMethod() == HttpMethod::POST) {
        http.Verb = Platform::HttpVerb::Post;
        http.Body = request.GetJson();
        // Only a POST has this lower limit: 1000 ms becomes 3000, while 30,000 stays as it is.
        http.Timeout = std::max(http.Timeout, std::chrono::milliseconds(ShortestPostTimeout));
    }
    return http;
}

} // namespace

NetworkManager::NetworkManager(ClientIdentity identity, OfflinePersistentData& offlineData)
    : Identity_(std::move(identity)), ServiceData_(ServicePersistentData::Load(ServicePersistentData::FileName)),
      OfflineData_(offlineData)
{
    // The loop uses the members, so it is started in the body, when all of them have been built.
    RunRoutine(RunQueue());
}

void NetworkManager::Dispatch(std::shared_ptr<IServiceRequest> request, RequestCallback onComplete)
{
    Queue_.push_back({std::move(request), std::move(onComplete)});
}

Routine NetworkManager::RunQueue()
{
    // With no stored secrets there is nothing to wait for here; ObtainDeviceToken unlocks the key
    // store itself before it saves a new key.
    if (ServiceData_.HasSecrets())
        co_await UnlockKeyStore();
    ServiceData_.Initialise();
    IsUnsealed_ = true;

    // The flag is read once a turn. A request being processed when Stop is called is still
    // finished, but those left in the queue are not sent.
    while (Active_) {
        if (!Queue_.empty()) {
            // A routine of its own, so that a callback that throws does not end the loop.
            const RoutineHandle processing = RunRoutine(ProcessRequestAsync(Queue_.front()));
            // The routine has its own copy of the entry, so the front can go before the request is
            // finished.
            Queue_.pop_front();
            co_await processing;
        }
        // The pause also follows a processed request, so at most about four requests are started
        // in a second.
        co_await QueuePause;
    }
}

Routine NetworkManager::ProcessRequestAsync(DispatchRequest entry)
{
    // The reference stays valid across the waits because `entry`, held by the routine, shares
    // ownership of the request.
    IServiceRequest& request = *entry.Request;
    request.ServiceState = ServiceState::Processing;

    ProcessState state = ProcessState::Try;
    int attempts = 0;
    int refusals = 0;
    // A 200 ends the loop, and so does any other result of sending except a 401. The first three
    // refusals are not counted: with one retry allowed, a request that is refused each time is
    // sent on five passes.
    while (state == ProcessState::Try && attempts <= request.MaximumTimeoutRetries()) {
        Outcome outcome = Outcome::Done;
        co_await Authorise(request.TokenType(), outcome);
        if (outcome == Outcome::Done) {
            // The user's credentials are blamed first. If the login that follows is refused too,
            // the session is cleared, and if a new session is refused, the device. The fourth pass
            // can then register, start a session, log in and send.
            co_await Send(request, TokenType::USER | TokenType::REFRESH, outcome);
            if (outcome != Outcome::Refused)
                state = outcome == Outcome::Done ? ProcessState::Success : ProcessState::Failed;
            if (outcome != Outcome::Done)
                co_await PauseAfterBadSend;
        }
        if (outcome != Outcome::Refused || ++refusals > UncountedPasses)
            ++attempts;
    }

    const auto* storable = dynamic_cast<IOfflineService*>(&request);
    if (state == ProcessState::Failed && storable && storable->IsNew)
        OfflineData_.AddRequest(*storable);

    // The results are set before the callback, which may read them from the request.
    request.ServiceState = ServiceState::Complete;
    request.Successful = state == ProcessState::Success;
    entry.OnComplete(request);
}

Routine NetworkManager::Send(IServiceRequest& request, TokenType clearedOnRefusal, Outcome& outcome)
{
    UpdateHeaders(request);
    co_await BeginDispatchAsync(request);

    if (request.ResponseCode == StatusUnauthorized && clearedOnRefusal != TokenType::NONE) {
        ClearTokens(clearedOnRefusal);
        outcome = Outcome::Refused;
    } else {
        outcome = request.ResponseCode == StatusOK ? Outcome::Done : Outcome::Failed;
    }
}

Routine NetworkManager::BeginDispatchAsync(IServiceRequest& request)
{
    const Essentials::WebExchange exchange(ToHttp(request));
    co_await exchange;
    request.ResponseCode = exchange.Response().Status;
    request.ResponseBody = exchange.Response().Body;
    request.ResponseHeaders = exchange.Response().Headers;
}

void NetworkManager::UpdateHeaders(IServiceRequest& request) const
{
    // The basic headers are made once and kept for later passes. The credentials below are written
    // again with every send, so a repeated request carries the renewed ones.
    if (!request.Headers) {
        request.Headers = Platform::HttpHeaders{
            {"Content-Type", "application/json"},
            {APP_HEADER, Identity_.AppID},
            {VERSION_HEADER, Identity_.AppVersion},
        };
    }

    const TokenType tokens = request.TokenType();
    if (tokens == TokenType::NONE)
        return;

    Platform::HttpHeaders& headers = *request.Headers;
    // Device and session credentials share one header, so only one can be sent, and the device's
    // takes precedence.
    if (Includes(tokens, TokenType::DEVICE))
        headers[HEADER_TOKEN] = DeviceToken();
    else if (Includes(tokens, TokenType::SESSION))
        headers[HEADER_TOKEN] = SessionToken();
    if (Includes(tokens, TokenType::USER))
        headers[USER_HEADER_TOKEN] = ServiceData_.GetToken(TokenType::USER);
    headers[ORIGIN_HEADER] = Identity_.Origin;
    request.AddCustomHeaders();
}

} // namespace Quorrel::GameServices

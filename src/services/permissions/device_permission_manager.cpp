/*
 * Asks the player for device permissions, one prompt at a time. Requests wait in a static queue,
 * so they can be made before a manager exists. Each frame without an open prompt takes one from
 * the queue: a permission already granted is answered at once, otherwise the request is set aside
 * and the system prompt opens. When the app resumes, the permission is looked up again and the
 * matching callback runs.
 */
#include "services/permissions/device_permission_manager.h"

#include "engine/core/statics.h"
#include "engine/scene/scene_object.h"
#include "platform/permissions.h"

#include <queue>

#include <optional>

namespace Brevanto {
namespace {

std::string PermissionName(RequestPermissionType type)
{
    switch (type) {
    case RequestPermissionType::Camera: return "android.permission.CAMERA";
    case RequestPermissionType::Micro: return "android.permission.RECORD_AUDIO";
    case RequestPermissionType::ExternalStorage: return "android.permission.WRITE_EXTERNAL_STORAGE";
    }
    return {};
}

} // namespace

REGISTER_COMPONENT(DevicePermissionManager);

struct DevicePermissionManager::PermissionRequestData {
    RequestPermissionType PermissionType;
    std::string PermisstionString;
    std::function<void()> OnAccepted;
    std::function<void()> OnDenied;

    // Either callback may be empty; that answer then goes unheard.
    void Answer(bool granted) const
    {
        if (const auto& action = granted ? OnAccepted : OnDenied)
            action();
    }
};

struct DevicePermissionManager::State {
    Ref<DevicePermissionManager> Instance;
    std::queue<PermissionRequestData> RequestQueue;
    /// The request whose prompt is up.
    std::optional<PermissionRequestData> Parameters;
};

// Only queues the request, so no callback runs inside this call, even for a permission already
// granted.
void DevicePermissionManager::RequestPermission(RequestPermissionType permissionType, std::function<void()> onAccepted,
                                                std::function<void()> onDenied)
{
    Static<State>().RequestQueue.push(
        {permissionType, PermissionName(permissionType), std::move(onAccepted), std::move(onDenied)});
}

bool DevicePermissionManager::IsPermitted(const std::string& permission)
{
    return Platform::Permissions::Current().IsGranted(permission);
}

void DevicePermissionManager::OnCreated()
{
    // The first instance stays. A later one destroys its own object, so that a single manager
    // serves the shared queue.
    if (!Static<State>().Instance) {
        Static<State>().Instance = this;
        return;
    }
    SetEnabled(false);
    Object().Destroy();
}

void DevicePermissionManager::OnFrame()
{
    State& state = Static<State>();
    // One request is taken per frame, so three that are already granted need three frames.
    if (state.Parameters || state.RequestQueue.empty())
        return;
    // Taken off the queue before it is answered, so a callback can queue a further request.
    PermissionRequestData request = std::move(state.RequestQueue.front());
    state.RequestQueue.pop();
    Internal_RequestPermission(std::move(request));
}

void DevicePermissionManager::Internal_RequestPermission(PermissionRequestData request)
{
    // A copy, because the request is moved away before the name is used for the prompt.
    const std::string permission = request.PermisstionString;
    if (IsPermitted(permission))
        return request.Answer(true);
    // Stored before the prompt opens, so that the resume finds the request it has to answer.
    Static<State>().Parameters = std::move(request);
    Platform::Permissions::Current().Request(permission);
}

void DevicePermissionManager::OnPauseChanged(bool paused)
{
    if (paused)
        return;
    // Emptied before the callback runs, so a later resume cannot answer the same request twice. A
    // resume with no prompt pending does nothing.
    if (const auto request = std::exchange(Static<State>().Parameters, std::nullopt))
        request->Answer(IsPermitted(request->PermisstionString));
}

} // namespace Brevanto

// Asks the player for permissions, one prompt at a time.

#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace Brevanto {

enum class RequestPermissionType { Camera, Micro, ExternalStorage };

/// Requests may be queued before the component exists. They are answered in order, at most one in a frame. The answer
/// to a prompt is read when the app resumes, however long that takes.
class DevicePermissionManager final : public Component {
public:
    /// Either action may be empty.
    static void RequestPermission(RequestPermissionType permissionType, std::function<void()> onAccepted,
                                  std::function<void()> onDenied);

    /// `permission` is an Android name, such as "android.permission.CAMERA".
    static bool IsPermitted(const std::string& permission);

private:
    struct PermissionRequestData;
    struct State;

    void OnCreated() override;
    void OnFrame() override;
    void OnPauseChanged(bool paused) override;

    static void Internal_RequestPermission(PermissionRequestData request);
};

} // namespace Brevanto

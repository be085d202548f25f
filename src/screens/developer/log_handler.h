// Shows the log on the screen, for a developer with no console at hand.

#pragma once

#include "engine/core/log.h"
#include "engine/data/ticks.h"
#include "engine/render/label.h"
#include "engine/scene/scene_object.h"

#include <optional>

namespace Brevanto::Sudoku::UI {

/// The backslash key, or four fingers, show and hide the panel. The newest line is the first.
class LogHandler final : public Component {
public:
    Ref<SceneObject> Panel;
    Ref<Label> TextLog;

    void Describe(Fields& fields) override { fields("Panel", Panel)("TextLog", TextLog); }

    void HandleLog(std::string_view logString, LogLevel type);

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroyed() override { Listener_.reset(); }

    std::optional<LogListener> Listener_;
    /// When the panel was last toggled.
    Ticks LastTouch_;
};

} // namespace Brevanto::Sudoku::UI

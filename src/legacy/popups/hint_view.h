// The popup for a player who is out of hints.

#pragma once

#include "engine/scene/scene_object.h"

#include <functional>

namespace Brevanto::Sudoku::Legacy {

class HintView final : public Component {
public:
    void Describe(Fields& fields) override { fields("_RewardButton", RewardButton_)("_Close", Close_); }
    bool OnCall(std::string_view name, std::string_view argument) override;

    /// With no rewarded advertisement to offer it stays hidden, and calls back at once.
    void Show(std::function<void()> closeCallback);
    void WatchAd() {}
    void Close();

private:
    void OnFrame() override;

    Ref<SceneObject> RewardButton_;
    std::function<void()> CloseCallback_;
    /// Closes it in the next frame.
    bool Close_ = false;
};

} // namespace Brevanto::Sudoku::Legacy

// The fixture for tests of controls: a canvas of 540 by 960 whose units are the screen's pixels.

#pragma once

#include "engine/assets/template.h"
#include "engine/input/input.h"
#include "support/scene_test.h"

class CanvasTest : public SceneTest {
protected:
    static constexpr Vec2 Middle{270, 480};

    /// Makes the canvas, with the objects of this template text on it.
    void Show(const std::string& objects)
    {
        Root_ = Template::Parse(R"(<object name="Canvas"><Canvas/><Raycaster/>)" + objects + "</object>").Instantiate();
        RunFrames(1);
    }

    SceneObject& Named(std::string_view name) const { return *Ref(Root_->FindDescendant(name)); }

    template <typename T>
    T& The(std::string_view name) const
    {
        return *Ref(Named(name).Get<T>());
    }

    /// Presses at `from`, moves by `way` over `frames` frames, holds still for `hold` frames and lets go.
    void Swipe(Vec2 from, Vec2 way, int frames, int hold = 0)
    {
        Input& input = Input::Current();
        input.QueuePointerDown(from);
        for (int frame = 1; frame <= frames; ++frame) {
            input.QueuePointerMove(from + way * static_cast<float>(frame) / static_cast<float>(frames));
            RunFrames(1);
        }
        RunFrames(hold);
        input.QueuePointerUp(from + way);
        RunFrames(1);
    }

    /// Runs `seconds`, and answers whether the picture then stands still.
    bool RestsAfter(float seconds)
    {
        RunSeconds(seconds);
        const uint64_t revision = Stage::Current().Revision();
        RunFrames(5);
        return revision == Stage::Current().Revision();
    }

private:
    Ref<SceneObject> Root_;
};

// Text shaping by Qt.

#pragma once

#include "engine/render/typesetter.h"

#include <memory>

namespace Platform {

// Shape answers a repeated request from its cache, while CursorIn lays the text out again to find
// a place in it.
class QtTypesetter final : public Typesetter {
public:
    QtTypesetter();
    ~QtTypesetter() override;

    std::shared_ptr<const ShapedText> Shape(const TextRequest& request) override;
    Vec2 CursorIn(const ShapedText& text, size_t offset) const override;

private:
    struct Cache;

    std::unique_ptr<Cache> Cache_;
};

} // namespace Platform

// The app store's own prompt for a review.

#pragma once

#include "engine/core/service.h"

namespace Platform {

class StoreReview : public Service<StoreReview> {
public:
    /// The store may decline, and does not say. A prompt that appears takes the focus from the app.
    virtual void Request() = 0;
};

} // namespace Platform

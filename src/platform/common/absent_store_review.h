// The review prompt of a device that has no app store.

#pragma once

#include "platform/store_review.h"

namespace Platform {

/// Always declines, upon which the game opens its store page.
class AbsentStoreReview final : public StoreReview {
public:
    void Request() override {}
};

} // namespace Platform

// What ads have earned over the app's lifetime.

#pragma once

#include "foundation/essentials/persistent_data_helper.h"

#include <cstdint>

namespace Quorrel::Ads {

class UserLVT final : public Essentials::PersistentDataHelper<UserLVT> {
public:
    static constexpr const char* FileName = "user_lvt";

    /// In millionths of the currency's unit.
    int64_t LVT() const { return lvt_; }
    void UpdateLVT(int64_t amount)
    {
        lvt_ = static_cast<int64_t>(static_cast<uint64_t>(lvt_) + static_cast<uint64_t>(amount));
    }

    void Describe(Fields& fields) { fields("_lvt", lvt_); }

private:
    int64_t lvt_ = 0;
};

} // namespace Quorrel::Ads

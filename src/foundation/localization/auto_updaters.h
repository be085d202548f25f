// Components that keep the label of their own object in the current language.

#pragma once

#include "engine/render/label.h"
#include "foundation/localization/keys.h"

#include <optional>
#include <string>
#include <vector>

namespace Quorrel::Localization {

/// Sets the text at its first frame and after every change of language.
class LabelUpdater : public Component {
protected:
    void OnStart() final;
    virtual void SetText(const Ref<Label>& label) const = 0;
};

/// One key for all platforms, or with `_UniquePlatform` one for each kind of phone.
struct KeyChoice {
    LocalizationKeyEnum LocalizationKey = LocalizationKeyEnum::None;
    /// The keys of the platforms are never upper-cased.
    bool ToUpper = false;
    bool UniquePlatform = false;
    LocalizationKeyEnum iOSKey = LocalizationKeyEnum::None;
    LocalizationKeyEnum AndroidKey = LocalizationKeyEnum::None;

    /// None on a platform that has no key of its own.
    std::optional<LocalizationKeyEnum> PlatformKey() const;

    void Describe(Fields& fields);
};

/// For a plain label, which keeps its font.
class LocalizationAutoTextUpdater final : public LabelUpdater {
public:
    void Describe(Fields& fields) override { Key_.Describe(fields); }

private:
    void SetText(const Ref<Label>& label) const override;

    KeyChoice Key_;
};

class LocalizationAutoUpdater final : public LabelUpdater {
public:
    void Describe(Fields& fields) override { Key_.Describe(fields("_FontKey", FontKey_)); }

private:
    void SetText(const Ref<Label>& label) const override;

    KeyChoice Key_;
    FontKeyEnum FontKey_ = FontKeyEnum::NORMAL;
};

/// Fills the places of `_Format` with the texts of several keys.
class LocalizationCompositeAutoUpdater final : public LabelUpdater {
public:
    void Describe(Fields& fields) override { fields("_KeyList", KeyList_)("_Format", Format_)("_FontKey", FontKey_); }

private:
    void SetText(const Ref<Label>& label) const override;

    std::vector<LocalizationKeyEnum> KeyList_;
    std::string Format_;
    FontKeyEnum FontKey_ = FontKeyEnum::NORMAL;
};

/// Fills the places of one key's text with authored values.
class LocalizationParamsAutoUpdater final : public LabelUpdater {
public:
    void Describe(Fields& fields) override;

private:
    void SetText(const Ref<Label>& label) const override;

    LocalizationKeyEnum LocalizationKey_ = LocalizationKeyEnum::None;
    std::vector<std::string> Params_;
    FontKeyEnum FontKey_ = FontKeyEnum::NORMAL;
};

} // namespace Quorrel::Localization

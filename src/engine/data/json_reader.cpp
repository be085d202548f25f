// A tree to records.

#include "engine/data/json.h"

#include <fmt/format.h>

#include <cmath>

inline namespace Engine {
namespace {

class JsonReader final : public Fields {
public:
    explicit JsonReader(const Json& root) : Path_{{&root}} {}

    bool IsReading() const override { return true; }

    [[noreturn]] void Fail(std::string_view problem) const override
    {
        std::string place;
        for (size_t depth = 1; depth < Path_.size(); ++depth) {
            if (Path_[depth - 1].Value->IsList())
                place += fmt::format("[{}]", Path_[depth].Index);
            else
                place += fmt::format("{}{}", place.empty() ? "" : ".", Path_[depth].Name);
        }
        throw RecordError(fmt::format("{}{}{}", place, place.empty() ? "" : ": ", problem));
    }

    void Scalar(bool& value) override { Read(value, &Json::AsBool); }
    void Scalar(int64_t& value) override { Read(value, &Json::AsInteger); }
    void Scalar(double& value) override { Read(value, &Json::AsNumber); }
    void Scalar(std::string& value) override { Read(value, &Json::AsText); }

    void Scalar(float& value) override
    {
        double wide = value;
        Scalar(wide);
        if (std::isfinite(wide) && std::isinf(static_cast<float>(wide)))
            Fail("the number is out of range");
        value = static_cast<float>(wide);
    }

    std::string ReadEncoded() override { return Cursor().Dump(); }
    bool Present(bool) override { return !Cursor().IsNull(); }

    void BeginRecord() override
    {
        if (!Cursor().IsObject() && !Cursor().IsNull())
            Fail("expected an object");
    }

    bool EnterField(std::string_view name) override
    {
        const Json& member = Cursor()[name];
        if (member.IsNull() && !Cursor().Has(name))
            return false;
        Path_.push_back({.Value = &member, .Name = name});
        return true;
    }

    void LeaveField() override { Path_.pop_back(); }
    void EndRecord() override {}

    std::vector<std::string> StoredNames() const override
    {
        std::vector<std::string> names;
        if (Cursor().IsObject()) {
            for (const auto& member : Cursor().AsObject())
                names.push_back(member.first);
        }
        return names;
    }

    size_t BeginList(size_t) override
    {
        if (!Cursor().IsList() && !Cursor().IsNull())
            Fail("expected a list");
        return Cursor().IsList() ? Cursor().AsList().size() : 0;
    }

    void EnterItem(size_t index) override { Path_.push_back({.Value = &Cursor()[index], .Index = index}); }
    void LeaveItem() override { Path_.pop_back(); }
    void EndList() override {}

    Referable* Reference(Referable* current, bool (*)(const Referable&)) override { return current; }

private:
    struct Step {
        const Json* Value = nullptr;
        std::string_view Name;
        size_t Index = 0;
    };

    const Json& Cursor() const { return *Path_.back().Value; }

    template <typename T, typename Result>
    void Read(T& value, Result (Json::*as)() const)
    {
        try {
            if (!Cursor().IsNull())
                value = (Cursor().*as)();
        } catch (const RecordError& error) {
            Fail(error.what());
        }
    }

    std::vector<Step> Path_;
};

} // namespace

void ReadJson(const Json& json, const std::function<void(Fields&)>& visit)
{
    JsonReader reader(json);
    visit(reader);
}

} // namespace Engine

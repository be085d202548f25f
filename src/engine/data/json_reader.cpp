// Text to records, with no tree in between: the tree of a long-used save file would take many times the file's memory.
//
// The text is checked once. After that a value is just a stretch of it, and an object or a list is cut into its parts
// only when the cursor comes to it.

#include "engine/data/json.h"
#include "engine/data/json_check.h"
#include "engine/data/strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

inline namespace Engine {
namespace {

/// A list's items, or an object's names and values in turn. `container` begins with valid JSON.
std::vector<std::string_view> PartsOf(std::string_view container)
{
    std::vector<std::string_view> parts;
    const char* start = container.data() + 1;
    const auto endPart = [&](const char* end) {
        if (const std::string_view part = Trim({start, end}); !part.empty())
            parts.push_back(part);
        start = end + 1;
    };

    int depth = 0;
    for (const char* at = start;; ++at) {
        switch (*at) {
        case '"':
            while (*++at != '"')
                at += *at == '\\';
            break;
        case '{':
        case '[': ++depth; break;
        case ',':
        case ':':
            if (depth == 0)
                endPart(at);
            break;
        case '}':
        case ']':
            if (depth-- == 0) {
                endPart(at);
                return parts;
            }
        }
    }
}

/// Setting the parser up costs more than reading a short value, so the commonest kinds go without it.
Json ScalarOf(std::string_view text)
{
    if (const std::optional<int64_t> number = ParseNumber<int64_t>(text))
        return *number;
    if (text.starts_with('"') && text.ends_with('"') && text.find('\\') == text.npos)
        return std::string(text.substr(1, text.size() - 2));
    return Json::Parse(text);
}

class JsonReader final : public Fields {
public:
    explicit JsonReader(std::string_view text)
    {
        constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
        CheckJson(text);
        Path_.emplace_back(Trim(text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0)));
    }

    bool IsReading() const override { return true; }

    [[noreturn]] void Fail(std::string_view problem) const override
    {
        std::string place;
        for (size_t depth = 1; depth < Path_.size(); ++depth) {
            if (Path_[depth - 1].IsList())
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

    std::string ReadEncoded() override { return std::string(Cursor().Text); }
    bool Present(bool) override { return !Cursor().IsNull(); }

    void BeginRecord() override
    {
        if (!Cursor().IsObject() && !Cursor().IsNull())
            Fail("expected an object");
    }

    bool EnterField(std::string_view name) override
    {
        // Of two members with one name, the later counts.
        const std::vector<std::string>& names = Cursor().Names;
        const auto found = std::find(names.rbegin(), names.rend(), name);
        if (found == names.rend())
            return false;
        Enter(static_cast<size_t>(names.rend() - found) - 1).Name = name;
        return true;
    }

    void LeaveField() override { Path_.pop_back(); }
    void EndRecord() override {}

    std::vector<std::string> StoredNames() const override { return Cursor().Names; }

    size_t BeginList(size_t) override
    {
        if (!Cursor().IsList() && !Cursor().IsNull())
            Fail("expected a list");
        return Cursor().Values.size();
    }

    void EnterItem(size_t index) override { Enter(index).Index = index; }
    void LeaveItem() override { Path_.pop_back(); }
    void EndList() override {}

    Referable* Reference(Referable* current, bool (*)(const Referable&)) override { return current; }

private:
    /// A value on the way from the root to the cursor.
    struct Step {
        explicit Step(std::string_view text) : Text(text)
        {
            if (IsList()) {
                Values = PartsOf(text);
            } else if (IsObject()) {
                const std::vector<std::string_view> parts = PartsOf(text);
                for (size_t part = 0; part < parts.size(); part += 2) {
                    Names.push_back(ScalarOf(parts[part]).AsText());
                    Values.push_back(parts[part + 1]);
                }
            }
        }

        bool IsObject() const { return Text.starts_with('{'); }
        bool IsList() const { return Text.starts_with('['); }
        bool IsNull() const { return Text.starts_with("null"); }

        std::string_view Text;
        std::vector<std::string> Names; ///< Of an object's `Values`.
        std::vector<std::string_view> Values;
        /// Its place in the value before it, for an error's message.
        std::string_view Name;
        size_t Index = 0;
    };

    const Step& Cursor() const { return Path_.back(); }

    Step& Enter(size_t index)
    {
        const std::string_view value = Cursor().Values.at(index);
        return Path_.emplace_back(value);
    }

    template <typename T, typename Result>
    void Read(T& value, Result (Json::*as)() const)
    {
        try {
            if (!Cursor().IsNull())
                value = (ScalarOf(Cursor().Text).*as)();
        } catch (const RecordError& error) {
            Fail(error.what());
        }
    }

    std::vector<Step> Path_;
};

} // namespace

void ReadJson(std::string_view text, const std::function<void(Fields&)>& visit)
{
    JsonReader reader(text);
    visit(reader);
}

} // namespace Engine

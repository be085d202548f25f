// Text to tree. The only file that includes the parsing library, which is slow to compile.

#include "engine/data/json.h"

#include <nlohmann/json.hpp>

inline namespace Engine {
namespace {

/// Trees are copied, compared and destroyed by recursion, so hostile input must not choose their depth.
constexpr size_t DeepestNesting = 128;

class TreeBuilder final : public nlohmann::json_sax<nlohmann::json> {
public:
    Json TakeRoot() { return std::move(Root_); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(value); }
    bool number_integer(int64_t value) override { return Add(value); }
    bool number_float(double value, const std::string&) override { return Add(value); }
    bool string(std::string& value) override { return Add(std::move(value)); }
    bool binary(binary_t&) override { return false; }

    bool number_unsigned(uint64_t value) override
    {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(std::string& name) override
    {
        Open_.back().Members.emplace_back(std::move(name), Json());
        return true;
    }

    bool start_object(size_t) override { return Open(); }
    bool end_object() override { return Add(Close().Members); }
    bool start_array(size_t) override { return Open(); }
    bool end_array() override { return Add(Close().Items); }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        // The library's own message quotes the input, which may hold a secret.
        throw RecordError("not valid JSON at byte " + std::to_string(position));
    }

private:
    /// An object has a member by the time that a value arrives, so one with no members is taken for a list.
    struct Container {
        Json::Members Members;
        Json::List Items;
    };

    bool Open()
    {
        if (Open_.size() == DeepestNesting)
            throw RecordError("the JSON is nested too deeply");
        Open_.emplace_back();
        return true;
    }

    Container Close()
    {
        Container closed = std::move(Open_.back());
        Open_.pop_back();
        return closed;
    }

    bool Add(Json value)
    {
        if (Open_.empty())
            Root_ = std::move(value);
        else if (Open_.back().Members.empty())
            Open_.back().Items.push_back(std::move(value));
        else
            Open_.back().Members.back().second = std::move(value);
        return true;
    }

    std::vector<Container> Open_;
    Json Root_;
};

} // namespace

Json Json::Parse(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

} // namespace Engine

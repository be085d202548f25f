// Text to tree. The only file that includes the parsing library, which is slow to compile.

#include "engine/data/json.h"
#include "engine/data/json_check.h"

#include <nlohmann/json.hpp>

inline namespace Engine {
namespace {

/// Trees are copied, compared and destroyed by recursion, so hostile input must not choose their depth.
constexpr size_t DeepestNesting = 128;

/// Listens to the library's parser and keeps nothing of what it hears.
class Checker {
public:
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(int64_t) { return true; }
    bool number_unsigned(uint64_t) { return true; }
    bool number_float(double, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(nlohmann::json::binary_t&) { return false; }
    bool key(std::string&) { return true; }

    bool start_object(size_t) { return Descend(); }
    bool end_object() { return Ascend(); }
    bool start_array(size_t) { return Descend(); }
    bool end_array() { return Ascend(); }

    bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&)
    {
        // The library's own message quotes the input, which may hold a secret.
        throw RecordError("not valid JSON at byte " + std::to_string(position));
    }

protected:
    bool Descend()
    {
        if (++Depth_ > DeepestNesting)
            throw RecordError("the JSON is nested too deeply");
        return true;
    }

    bool Ascend() { return Depth_-- > 0; }

private:
    size_t Depth_ = 0;
};

class TreeBuilder final : public Checker {
public:
    Json TakeRoot() { return std::move(Root_); }

    bool null() { return Add({}); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(int64_t value) { return Add(value); }
    bool number_float(double value, const std::string&) { return Add(value); }
    bool string(std::string& value) { return Add(std::move(value)); }

    bool number_unsigned(uint64_t value)
    {
        return std::in_range<int64_t>(value) ? Add(value) : Add(static_cast<double>(value));
    }

    bool key(std::string& name)
    {
        Open_.back().Members.emplace_back(std::move(name), Json());
        return true;
    }

    bool start_object(size_t) { return Open(); }
    bool end_object() { return Add(Close().Members); }
    bool start_array(size_t) { return Open(); }
    bool end_array() { return Add(Close().Items); }

private:
    /// An object has a member by the time that a value arrives, so one with no members is taken for a list.
    struct Container {
        Json::Members Members;
        Json::List Items;
    };

    bool Open()
    {
        Open_.emplace_back();
        return Descend();
    }

    Container Close()
    {
        Container closed = std::move(Open_.back());
        Open_.pop_back();
        Ascend();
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

void CheckJson(std::string_view text)
{
    Checker checker;
    nlohmann::json::sax_parse(text, &checker);
}

Json Json::Parse(std::string_view text)
{
    TreeBuilder builder;
    nlohmann::json::sax_parse(text, &builder);
    return builder.TakeRoot();
}

} // namespace Engine

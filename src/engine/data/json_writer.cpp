// Records to text, with no tree in between.

#include "engine/data/json.h"
#include "engine/data/json_text.h"

inline namespace Engine {
namespace {

// Appends each visited value to one string as the call arrives, so calls must come in the order of
// the text. No nesting is tracked: the last character written tells whether a comma is due.
class JsonWriter final : public Fields {
public:
    std::string TakeText() { return std::move(Out_); }

    bool IsReading() const override { return false; }
    [[noreturn]] void Fail(std::string_view problem) const override { throw RecordError(std::string(problem)); }

    void Scalar(bool& value) override { Out_ += value ? "true" : "false"; }
    void Scalar(int64_t& value) override { AppendJsonNumber(Out_, value); }
    void Scalar(float& value) override { AppendJsonNumber(Out_, value); }
    void Scalar(double& value) override { AppendJsonNumber(Out_, value); }
    void Scalar(std::string& value) override { AppendJsonText(Out_, value); }
    // Goes in unchanged and unchecked, so it must already be one valid JSON value.
    void WriteEncoded(std::string_view json) override { Out_ += json; }

    bool Present(bool present) override
    {
        // In a field, the name and colon are already written, so an absent value still needs
        // something after them.
        if (!present)
            Out_ += "null";
        return present;
    }

    void BeginRecord() override { Out_ += '{'; }

    bool EnterField(std::string_view name) override
    {
        AppendJsonSeparator(Out_);
        AppendJsonText(Out_, name);
        Out_ += ':';
        return true;
    }

    void LeaveField() override {}
    void EndRecord() override { Out_ += '}'; }

    size_t BeginList(size_t length) override
    {
        Out_ += '[';
        // The caller's length stands, whereas a reader answers with the stored one.
        return length;
    }

    void EnterItem(size_t) override { AppendJsonSeparator(Out_); }
    void LeaveItem() override {}
    void EndList() override { Out_ += ']'; }

    Referable* Reference(Referable* current, bool (*)(const Referable&)) override
    {
        // A reference is written as null whatever it points to, and the caller's pointer comes
        // back unchanged.
        Present(false);
        return current;
    }

private:
    std::string Out_;
};

} // namespace

std::string WriteJson(const std::function<void(Fields&)>& visit)
{
    JsonWriter writer;
    visit(writer);
    return writer.TakeText();
}

} // namespace Engine

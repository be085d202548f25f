// Reads records from the markup of a content file.

#pragma once

#include "engine/assets/markup.h"
#include "engine/data/content.h"
#include "engine/data/fields.h"

#include <functional>
#include <vector>

inline namespace Engine {

class SceneObject;

/// Whatever a record's `Describe` leaves unread is an error.
class AuthoredReader final : public Fields {
public:
    /// Answers the object at a path of names, or null. The path is a view into the markup.
    using Resolver = std::function<SceneObject*(std::string_view path)>;

    /// Without a resolver, a reference is an error.
    explicit AuthoredReader(const Markup& root, Resolver resolver = nullptr);

    /// Starts again on another element.
    void Reset(const Markup& root);

    /// The element or attribute under the cursor.
    const Markup& Place() const { return *Steps_.back().Place; }
    /// Whether the value under the cursor is a text rather than a record.
    bool IsAtText() const;
    std::string_view Text() const;

    bool IsReading() const override { return true; }
    bool IsAuthored() const override { return true; }
    [[noreturn]] void Fail(std::string_view problem) const override;

    void Scalar(bool& value) override;
    void Scalar(int64_t& value) override { ReadNumber(value); }
    void Scalar(float& value) override { ReadNumber(value); }
    void Scalar(double& value) override { ReadNumber(value); }
    void Scalar(std::string& value) override { value = Text(); }
    bool Present(bool present) override;

    void BeginRecord() override;
    bool EnterField(std::string_view name) override;
    void LeaveField() override { Leave(); }
    void EndRecord() override;
    std::vector<std::string> StoredNames() const override;

    size_t BeginList(size_t length) override;
    void EnterItem(size_t index) override;
    void LeaveItem() override { Leave(); }
    void EndList() override {}

    Referable* Reference(Referable* current, bool (*fits)(const Referable&)) override;

private:
    struct Step {
        const Markup* Place = nullptr;
        /// Where the marks of its parts start in `Read_`.
        size_t FirstMark = 0;
        /// For an item of a list of words, that word.
        std::string_view Word;
        /// For a list of words, all of them.
        std::vector<std::string_view> Words;
    };

    void Enter(const Markup& place, std::string_view word = {});
    void Leave();

    template <typename T>
    void ReadNumber(T& value) const;

    Resolver Resolver_;
    std::vector<Step> Steps_;
    std::vector<char> Read_;
};

/// Runs `read`. An error that knows no line, such as that of a missing picture, is given the reader's place.
template <typename Read>
void ReadPlaced(AuthoredReader& reader, Read read)
{
    try {
        read();
    } catch (const ContentError& error) {
        if (error.Line() > 0)
            throw;
        reader.Fail(error.what());
    }
}

} // namespace Engine

/*
 * Copies a component's fields by having both components describe themselves to one Snapshot: the
 * first visit writes the values into a tree of Stored, the second finds them there by name and
 * reads them out. Path_ follows each visit down the tree, and its last entry is the place in hand.
 * References to something that was copied along are turned to its twin during the reading; others
 * keep their target.
 */
#include "engine/assets/snapshot.h"

#include "engine/scene/component.h"

#include <algorithm>
#include <variant>

inline namespace Engine {
namespace {

struct Stored {
    std::string Name;
    bool Present = true;
    // Empty for a record or a list, whose content is in Parts.
    std::variant<std::monostate, bool, int64_t, float, double, std::string, Referable*, std::shared_ptr<void>> Value;
    /// A record's fields or a list's items.
    std::vector<Stored> Parts;
};

/// Writes a record into memory and then, once turned round, reads it out again.
class Snapshot final : public Fields {
public:
    explicit Snapshot(const Twins& twins) : Twins_(twins) {}

    void BeginReading() { Reading_ = true; }

    template <typename T>
    void Carry(T& value)
    {
        if (!Reading_)
            Cursor().Value = value;
        else if (const T* stored = std::get_if<T>(&Cursor().Value))
            value = *stored;
    }

    bool IsReading() const override { return Reading_; }

    [[noreturn]] void Fail(std::string_view problem) const override
    {
        throw RecordError(Cursor().Name + ": " + std::string(problem));
    }

    void Scalar(bool& value) override { Carry(value); }
    void Scalar(int64_t& value) override { Carry(value); }
    void Scalar(float& value) override { Carry(value); }
    void Scalar(double& value) override { Carry(value); }
    void Scalar(std::string& value) override { Carry(value); }

    // When writing, notes what the source says; when reading, ignores the argument and answers
    // what was noted.
    bool Present(bool present) override { return Reading_ ? Cursor().Present : (Cursor().Present = present); }

    void BeginRecord() override {}
    void LeaveField() override { Path_.pop_back(); }
    void EndRecord() override {}

    bool EnterField(std::string_view name) override
    {
        std::vector<Stored>& parts = Cursor().Parts;
        if (!Reading_) {
            // Adding a part may move its siblings, but Path_ holds only the parts above and the
            // one just entered, so its pointers stay good.
            Path_.push_back(&parts.emplace_back());
            Cursor().Name = name;
            return true;
        }
        const auto found = std::ranges::find(parts, name, &Stored::Name);
        if (found != parts.end())
            Path_.push_back(&*found);
        // On false nothing was entered, so the caller must not call LeaveField.
        return found != parts.end();
    }

    std::vector<std::string> StoredNames() const override
    {
        std::vector<std::string> names;
        for (const Stored& part : Cursor().Parts)
            names.push_back(part.Name);
        return names;
    }

    size_t BeginList(size_t length) override
    {
        // Sized once, before the first item is entered, so that pointers to items hold. When
        // reading, the given length is ignored and the stored one answered.
        if (!Reading_)
            Cursor().Parts.resize(length);
        return Cursor().Parts.size();
    }

    void EnterItem(size_t index) override { Path_.push_back(&Cursor().Parts[index]); }
    void LeaveItem() override { Path_.pop_back(); }
    void EndList() override {}

    Referable* Reference(Referable* current, bool (*)(const Referable&)) override
    {
        Carry(current);
        // When reading, `current` is by now the source's target, which is the key that Twins_ goes
        // by. Null and objects outside the copied tree have no twin and are answered unchanged.
        const auto twin = Twins_.find(current);
        return Reading_ && twin != Twins_.end() ? twin->second : current;
    }

private:
    Stored& Cursor() const { return *Path_.back(); }

    const Twins& Twins_;
    Stored Root_;
    std::vector<Stored*> Path_{&Root_};
    bool Reading_ = false;
};

} // namespace

void CopyFields(Component& from, Component& to, const Twins& twins)
{
    Snapshot snapshot(twins);
    Visit(snapshot, from);
    // Each field that was entered has been left again, so the path is back at the root for the
    // second visit.
    snapshot.BeginReading();
    Visit(snapshot, to);
}

bool ShareWithCopy(Fields& fields, std::shared_ptr<void>& value)
{
    // Any other kind of Fields gets false, which tells the caller that the value was not handled
    // here.
    auto* snapshot = dynamic_cast<Snapshot*>(&fields);
    if (snapshot)
        snapshot->Carry(value);
    return snapshot != nullptr;
}

} // namespace Engine

// Weak references: how everything but the scene holds on to what the scene owns.

#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

inline namespace Engine {

/// Something that a `Ref` can point at and that can own listeners. A copy is a new identity.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) {}
    Referable& operator=(const Referable&) { return *this; }
    virtual ~Referable() { Expire(); }

    /// The cell that every `Ref` to this object shares; it holds null once the object has expired.
    const std::shared_ptr<Referable*>& Anchor() const { return Anchor_; }

protected:
    /// Empties every `Ref` ahead of the destructor.
    void Expire() { *Anchor_ = nullptr; }

private:
    std::shared_ptr<Referable*> Anchor_ = std::make_shared<Referable*>(this);
};

[[noreturn]] void ThrowEmptyRef();

/// Reads as empty once its object is destroyed. Following an empty one throws, which the frame loop reports and
/// survives. `T` may be incomplete wherever the reference is only held or copied.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Anchor_(object ? object->Anchor() : nullptr) {}
    Ref(T& object) : Anchor_(object.Anchor()) {}

    template <typename Derived>
    Ref(const Ref<Derived>& other) requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
        : Ref(other.Get())
    {
    }

    T* Get() const { return Anchor_ ? static_cast<T*>(*Anchor_) : nullptr; }
    explicit operator bool() const { return Anchor_ && *Anchor_; }
    T* operator->() const { return &**this; }

    T& operator*() const
    {
        if (!*this)
            ThrowEmptyRef();
        return *Get();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<Referable*> Anchor_;
};

} // namespace Engine

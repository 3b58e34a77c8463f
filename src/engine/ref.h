// Shared ownership for things that live on the main thread. The count is inside the object, so a plain pointer (also
// `this`, also inside a constructor) can always be turned into a strong or a weak reference.
#pragma once

#include <concepts>
#include <memory>
#include <utility>

namespace engine {

class RefCounted {
public:
    RefCounted() = default;
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;
    virtual ~RefCounted() = default;

private:
    template <class T>
    friend class Ref;
    template <class T>
    friend class Weak;

    void acquire();
    void release();
    const std::shared_ptr<bool>& lifeSign();

    int owners_ = 1;  // The first owner is `make`, so the object survives whatever its constructor does.
    std::shared_ptr<bool> alive_;
};

/// Keeps its object alive. May be declared, copied and destroyed where `T` is only forward-declared.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : Ref(object, object) {}
    Ref(const Ref& other) : Ref(other.object_, other.counted_) {}
    Ref(Ref&& other) noexcept { swap(other); }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}
    ~Ref() {
        if (counted_) counted_->release();
    }

    Ref& operator=(Ref other) noexcept {
        swap(other);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }
    operator T*() const& { return object_; }
    operator T*() const&& = delete;  // The pointer would outlive its only owner.

    template <class... Args>
    static Ref create(Args&&... args) {
        Ref created;
        created.counted_ = created.object_ = new T(std::forward<Args>(args)...);
        return created;
    }

private:
    Ref(T* object, RefCounted* counted) : object_(object), counted_(counted) {
        if (counted_) counted_->acquire();
    }
    void swap(Ref& other) noexcept {
        std::swap(object_, other.object_);
        std::swap(counted_, other.counted_);
    }

    T* object_ = nullptr;
    RefCounted* counted_ = nullptr;
};

/// The one way to make a counted object: `make<Sprite>("gem.png")`.
template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>::create(std::forward<Args>(args)...);
}

/// Points at an object without keeping it alive, and reads as null once the object is gone.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* object) : object_(object) {
        if (object) alive_ = static_cast<RefCounted*>(object)->lifeSign();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Weak(const Ref<U>& object) : Weak(object.get()) {}

    T* get() const { return alive_ && *alive_ ? object_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    operator T*() const { return get(); }

private:
    T* object_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine

/*
 * Pairs a raw pointer with the object's shared life block, so liveness is read from the block and
 * never from the object, which may be gone.
 */
#pragma once
#include "engine/scene/Object.h"
#include <cassert>
#include <memory>

namespace engine {

// A weak handle to a scene object or component: tests false once it is destroyed.
template <typename T> class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) { }
    Ref(T* obj) : ptr_(obj)
    {
        if (obj) life_ = static_cast<const Object*>(obj)->lifeBlock();
    }
    // Converting goes through get(), so a Ref whose object is destroyed converts to an empty one.
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get())
    { }

    explicit operator bool() const { return life_ && life_->alive; }
    T* get() const { return *this ? ptr_ : nullptr; }
    T* operator->() const
    {
        // The assert vanishes under NDEBUG, so test the Ref before dereferencing.
        assert(*this && "use of a destroyed object");
        return ptr_;
    }
    T& operator*() const { return *operator->(); }

    // Refs to different destroyed objects compare equal, since both give null.
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { life_.reset(), ptr_ = nullptr; }

private:
    std::shared_ptr<LifeBlock> life_;
    T* ptr_ = nullptr;
};

} // namespace engine

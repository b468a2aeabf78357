#pragma once
#include "engine/scene/Object.h"
#include <cassert>
#include <memory>

namespace engine {

// A weak handle to a scene object or component: tests false once it is destroyed.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* obj) : m_ptr(obj)
    {
        if (obj) m_life = static_cast<const Object*>(obj)->lifeBlock();
    }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    explicit operator bool() const { return m_life && m_life->alive; }
    T* get() const { return *this ? m_ptr : nullptr; }
    T* operator->() const
    {
        assert(*this && "use of a destroyed object");
        return m_ptr;
    }
    T& operator*() const { return *operator->(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }
    void Reset() { m_life.reset(), m_ptr = nullptr; }

private:
    std::shared_ptr<LifeBlock> m_life;
    T* m_ptr = nullptr;
};

} // namespace engine

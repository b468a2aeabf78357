#pragma once
#include <memory>
#include <string>

namespace engine {

class Object;

// Shared between an object and every Ref to it; tells whether it still exists.
struct LifeBlock {
    Object* object = nullptr;
    bool alive = true;
};

// Base of scene objects and components: a name, an id and a life block.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return m_name; }
    virtual void SetName(std::string name) { m_name = std::move(name); }
    int GetInstanceID() const { return m_id; }
    const std::shared_ptr<LifeBlock>& lifeBlock() const { return m_life; }

    // Takes effect at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.f);
    static void DestroyImmediate(Object* obj);

protected:
    friend class Engine;
    virtual void DestroyNow() = 0;
    bool m_destroyQueued = false;

private:
    std::string m_name;
    int m_id;
    std::shared_ptr<LifeBlock> m_life;
};

} // namespace engine

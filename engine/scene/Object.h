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

    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    int GetInstanceID() const { return id_; }
    const std::shared_ptr<LifeBlock>& lifeBlock() const { return life_; }

    // Takes effect at the end of the frame (or after `delay` seconds of game time).
    static void Destroy(Object* obj, float delay = 0.f);
    static void DestroyImmediate(Object* obj);

protected:
    friend class Engine;
    virtual void DestroyNow() = 0;
    bool destroyQueued_ = false;

private:
    std::string name_;
    int id_;
    std::shared_ptr<LifeBlock> life_;
};

} // namespace engine

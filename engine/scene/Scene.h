/*
 * Keeps a scene's name and its root objects; readers get raw pointers, while roots() hands out the
 * owning list itself, so changing that list transfers or ends ownership of the objects.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its root objects.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) { }
    ~Scene();
    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return roots_.size(); }

    // Engine side.
    std::vector<std::unique_ptr<GameObject>>& roots() { return roots_; }
    void DestroyAllRoots();

private:
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine

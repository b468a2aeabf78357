#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its root objects.
class Scene {
public:
    explicit Scene(std::string name) : m_name(std::move(name)) {}
    ~Scene();
    const std::string& name() const { return m_name; }
    std::vector<GameObject*> GetRootGameObjects() const;
    size_t rootCount() const { return m_roots.size(); }

    // Engine side.
    std::vector<std::unique_ptr<GameObject>>& roots() { return m_roots; }
    void DestroyAllRoots();

private:
    std::string m_name;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace engine

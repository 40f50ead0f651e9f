#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine
{

class GameObject;

// A set of root objects loaded together; unloading the scene destroys them.
class Scene
{
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    std::vector<GameObject*> GetRootGameObjects() const;
    std::size_t rootCount() const { return roots_.size(); }
    // A root by its place, for a look through them without making a list.
    GameObject* rootAt(std::size_t index) const { return roots_[index].get(); }

    // Destroys every object of the scene at once (hooks included).
    void DestroyAll();

private:
    friend class GameObject;
    friend class Transform;
    friend class Engine;

    std::unique_ptr<GameObject> Detach(GameObject& root);
    void Attach(std::unique_ptr<GameObject> root, std::size_t index);

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

} // namespace engine

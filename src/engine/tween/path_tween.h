// A tween that carries a scene object along a path from where it stands, optionally turning it to face the way.
#pragma once

#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/path.h"
#include "engine/tween/tween_state.h"

#include <vector>

namespace plumerin {

enum class Space { Local, World };

enum class PathOrientation {
    None,
    LookAlong,  // the object's forward (+Z) follows the path, its up kept towards PathOptions::Up
    InPlane,    // turns about Z so that its right (+X) follows the path, for flat scenes
};

struct PathOptions {
    PathType Type = PathType::CatmullRom;
    PathOrientation Orientation = PathOrientation::None;
    Space Frame = Space::Local;
    glm::vec3 Up{0.0f, 1.0f, 0.0f};
};

namespace detail {

class PathTween : public TweenState {
public:
    PathTween(Handle<SceneObject> object, std::vector<glm::vec3> points, PathOptions options)
        : _object(std::move(object)), _points(std::move(points)), _options(options) {}

protected:
    void Prepare() override;
    double Distance() const override { return _path.Length(); }
    void Apply(float eased, int loop) override;

private:
    glm::vec3 CurrentPosition(const SceneObject& object) const;
    void Face(SceneObject& object, const glm::vec3& direction) const;

    Handle<SceneObject> _object;
    std::vector<glm::vec3> _points;
    PathOptions _options;
    Path _path;
};

}  // namespace detail
}  // namespace plumerin

// Meshes by name, each composed of primitives merged into one mesh, built once and shared by every renderer.
#pragma once

#include "engine/render/mesh.h"
#include "engine/render/mesh_builder.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plumerin {

using MeshShape =
    std::variant<BoxShape, CylinderShape, ConeShape, SphereShape, LatheShape, ExtrusionShape, HexSlabShape>;

struct MeshPart {
    MeshShape Shape;
    glm::mat4 Transform{1.0f};
    glm::vec4 Color{1.0f};
};

struct MeshRecipe {
    std::vector<MeshPart> Parts;

    MeshData Build() const;
};

class TemplateAttributes;

// orientation="flat|pointy", flat when absent.
HexOrientation LoadHexOrientation(const TemplateAttributes& attributes);

// Reads <mesh> with one element a part: box, cylinder, cone, sphere, lathe, extrusion or hexslab, each with its
// shape's numbers and position, rotation (degrees), scale and color. Throws TemplateError naming file and line.
MeshRecipe ParseMeshRecipe(std::string_view xml, std::string_view file);

class MeshLibrary {
public:
    // The recipe text for a name, or nothing when there is none.
    using Source = std::function<std::optional<std::string>(std::string_view name)>;

    explicit MeshLibrary(Source source = {}) : _source(std::move(source)) {}

    // A recipe given in code; it takes the place of one the source would give.
    void Define(std::string name, MeshRecipe recipe);
    bool Has(std::string_view name) const;
    // Built at the first request and cached; throws TemplateError for an unknown name or a bad recipe.
    std::shared_ptr<const MeshData> Data(std::string_view name);
    // The GPU copy, made at the first request; needs a current GL context.
    std::shared_ptr<const Mesh> Gpu(std::string_view name);

private:
    Source _source;
    std::map<std::string, MeshRecipe, std::less<>> _recipes;
    std::map<std::string, std::shared_ptr<const MeshData>, std::less<>> _data;
    std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> _meshes;
};

}  // namespace plumerin

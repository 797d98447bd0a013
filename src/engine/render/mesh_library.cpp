/*
 * Turns XML recipes into meshes and caches them by name. A request goes from the finished mesh to
 * the recipe and, failing that, to the source's text, which is parsed, stored as a recipe and
 * built. The GPU copy is made from that same CPU data, so both caches hang on one recipe and have
 * to be dropped together when it is replaced. Errors in a recipe surface as TemplateError on the
 * first request for the mesh, not when its name is looked up.
 */
#include "engine/render/mesh_library.h"

#include "engine/scene/template.h"
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <pugixml.hpp>

#include <algorithm>

namespace plumerin {
namespace {

// Merges several lambdas into one callable whose overloads std::visit picks by the held type. A
// new alternative in MeshShape without a matching lambda fails to compile instead of being missed
// at run time.
template <class... Visit>
struct Overloaded : Visit... {
    using Visit::operator()...;
};

MeshData BuildShape(const MeshShape& shape) {
    return std::visit(Overloaded{[](const BoxShape& s) { return MeshBuilder::Box(s); },
                                 [](const CylinderShape& s) { return MeshBuilder::Cylinder(s); },
                                 [](const ConeShape& s) { return MeshBuilder::Cone(s); },
                                 [](const SphereShape& s) { return MeshBuilder::Sphere(s); },
                                 [](const LatheShape& s) { return MeshBuilder::Lathe(s); },
                                 [](const ExtrusionShape& s) { return MeshBuilder::Extrusion(s); },
                                 [](const HexSlabShape& s) { return MeshBuilder::HexSlab(s); }},
                      shape);
}

std::vector<glm::vec2> Points(const TemplateAttributes& attributes, std::string_view name) {
    const auto numbers = attributes.Floats(name);
    // Four numbers are the least that make two points. An odd count would leave an x without its y
    // and let the loop below read past the end.
    if (numbers.size() < 4 || numbers.size() % 2 != 0) attributes.Fail(name, "needs two or more x y pairs");
    std::vector<glm::vec2> points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.push_back({numbers[i], numbers[i + 1]});
    return points;
}

// The element name picks the shape, and each absent attribute falls back to the value given here.
// The braces fill the shape structs by position, so their field order must match the order of
// these arguments.
MeshShape ParseShape(std::string_view type, const TemplateAttributes& a) {
    if (type == "box") return BoxShape{a.Vec3("size", glm::vec3(1.0f)), a.Float("bevel", 0.0f), a.Int("segments", 2)};
    if (type == "cylinder") {
        return CylinderShape{a.Float("radius", 0.5f), a.Float("height", 1.0f), a.Int("sides", 20),
                             a.Float("bevel", 0.0f), a.Int("segments", 2)};
    }
    if (type == "cone") return ConeShape{a.Float("radius", 0.5f), a.Float("height", 1.0f), a.Int("sides", 20)};
    if (type == "sphere") return SphereShape{a.Float("radius", 0.5f), a.Int("sides", 16), a.Int("rings", 8)};
    if (type == "lathe") return LatheShape{Points(a, "profile"), a.Int("sides", 20), a.Float("crease", 40.0f)};
    if (type == "extrusion") {
        return ExtrusionShape{Points(a, "outline"), a.Float("depth", 1.0f), a.Float("bevel", 0.0f),
                              a.Int("segments", 2)};
    }
    if (type == "hexslab") {
        return HexSlabShape{a.Float("radius", 0.5f), a.Float("height", 0.15f), a.Float("bevel", 0.04f),
                            a.Int("segments", 3), LoadHexOrientation(a)};
    }
    throw TemplateError(a.Where() + ": unknown mesh part '" + std::string(type) + "'");
}

int LineAt(std::string_view text, std::ptrdiff_t offset) {
    const auto end = text.begin() + std::clamp<std::ptrdiff_t>(offset, 0, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

}  // namespace

HexOrientation LoadHexOrientation(const TemplateAttributes& attributes) {
    const auto text = attributes.String("orientation", "flat");
    if (text == "flat") return HexOrientation::FlatTop;
    if (text == "pointy") return HexOrientation::PointyTop;
    attributes.Fail("orientation", "'" + text + "' is neither flat nor pointy");
}

MeshData MeshRecipe::Build() const {
    MeshBuilder builder;
    // Each part is built in its own space first; its transform and colour apply only as it is
    // merged.
    for (const auto& part : Parts) builder.Append(BuildShape(part.Shape), part.Transform, part.Color);
    return std::move(builder).Build();
}

MeshRecipe ParseMeshRecipe(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    // load_buffer parses a private copy, so the caller's text stays as it was and can still be
    // searched for line numbers afterwards.
    const auto result = document.load_buffer(xml.data(), xml.size());
    const std::string name(file);
    if (!result)
        throw TemplateError(name + ":" + std::to_string(LineAt(xml, result.offset)) + ": " + result.description());
    const auto root = document.document_element();
    if (std::string_view(root.name()) != "mesh")
        throw TemplateError(name + ":1: the root element must be <mesh>, not <" + root.name() + ">");
    MeshRecipe recipe;
    for (const auto& element : root.children()) {
        // Comments and stray text between the elements are nodes too, but not parts.
        if (element.type() != pugi::node_element) continue;
        std::vector<TemplateAttribute> list;
        for (const auto& attribute : element.attributes()) list.push_back({attribute.name(), attribute.value()});
        // The file, line and element name go along with the attributes, so that errors found while
        // reading a value can say where it stands.
        const TemplateAttributes attributes(
            std::move(list), name + ":" + std::to_string(LineAt(xml, element.offset_debug())) + ": " + element.name());
        // Read from right to left: scale, then rotate, then move. The position is therefore
        // neither scaled nor turned, and the scale acts along the part's own axes.
        const glm::mat4 place = glm::translate(glm::mat4(1.0f), attributes.Vec3("position", glm::vec3(0.0f))) *
                                glm::mat4_cast(EulerDegrees(attributes.Vec3("rotation", glm::vec3(0.0f)))) *
                                glm::scale(glm::mat4(1.0f), attributes.Vec3("scale", glm::vec3(1.0f)));
        recipe.Parts.push_back(
            {ParseShape(element.name(), attributes), place, attributes.Color("color", glm::vec4(1.0f))});
    }
    if (recipe.Parts.empty()) throw TemplateError(name + ": a mesh needs at least one part");
    return recipe;
}

void MeshLibrary::Define(std::string name, MeshRecipe recipe) {
    // Both caches go first, or later requests would still return the mesh of the old recipe.
    // Pointers already handed out keep the old mesh alive for their holders.
    _data.erase(name);
    _meshes.erase(name);
    // The name is moved from here, so the erasures above have to come before this.
    _recipes[std::move(name)] = std::move(recipe);
}

// May run the source, but neither parses nor keeps the text, so a name that is found can still
// fail in Data.
bool MeshLibrary::Has(std::string_view name) const {
    return _recipes.contains(name) || _data.contains(name) || (_source && _source(name).has_value());
}

std::shared_ptr<const MeshData> MeshLibrary::Data(std::string_view name) {
    if (const auto cached = _data.find(name); cached != _data.end()) return cached->second;
    auto recipe = _recipes.find(name);
    if (recipe == _recipes.end()) {
        const auto text = _source ? _source(name) : std::nullopt;
        if (!text) throw TemplateError("no mesh named '" + std::string(name) + "'");
        // Parsing finishes before anything is stored. A bad recipe throws and leaves no entry, and
        // the next request asks the source again.
        recipe = _recipes.emplace(std::string(name), ParseMeshRecipe(*text, name)).first;
    }
    auto data = std::make_shared<const MeshData>(recipe->second.Build());
    _data.emplace(std::string(name), data);
    return data;
}

std::shared_ptr<const Mesh> MeshLibrary::Gpu(std::string_view name) {
    if (const auto cached = _meshes.find(name); cached != _meshes.end()) return cached->second;
    auto mesh = std::make_shared<const Mesh>(*Data(name));
    _meshes.emplace(std::string(name), mesh);
    return mesh;
}

}  // namespace plumerin

// Low-poly, smooth-edged primitives and the merging of parts into one mesh per object.
#pragma once

#include "engine/render/hex.h"
#include "engine/render/mesh_data.h"

#include <glm/vec2.hpp>

#include <vector>

namespace plumerin {

// Every primitive is white, centred on the origin with y up; Append tints and places it.
struct BoxShape {
    glm::vec3 Size{1.0f};
    // Radius of the rounded edges and corners; 0 gives a sharp box.
    float Bevel = 0.0f;
    int BevelSegments = 2;
};

struct CylinderShape {
    float Radius = 0.5f;
    float Height = 1.0f;
    // Few sides give a faceted prism; many read as round and get smooth normals.
    int Sides = 20;
    float Bevel = 0.0f;
    int BevelSegments = 2;
};

struct ConeShape {
    float Radius = 0.5f;
    float Height = 1.0f;
    int Sides = 20;
};

struct SphereShape {
    float Radius = 0.5f;
    int Sides = 16;
    int Rings = 8;
};

// Revolves a profile of (radius, height) points, bottom to top, around the y axis. Ends off the axis are capped.
struct LatheShape {
    std::vector<glm::vec2> Profile;
    int Sides = 20;
    float CreaseDegrees = 40.0f;
};

// A polygon in (x, z), either winding, raised along y with rounded bevels on both faces.
struct ExtrusionShape {
    std::vector<glm::vec2> Outline;
    float Depth = 1.0f;
    float Bevel = 0.0f;
    int BevelSegments = 2;
};

// The tile: a hexagonal slab with a rounded bevel on the top edges and a small one below, so piles read as
// countable slabs. Radius is centre to corner.
struct HexSlabShape {
    float Radius = 0.5f;
    float Height = 0.15f;
    float Bevel = 0.04f;
    int BevelSegments = 3;
    HexOrientation Orientation = HexOrientation::FlatTop;
};

class MeshBuilder {
public:
    static MeshData Box(const BoxShape& shape);
    static MeshData Cylinder(const CylinderShape& shape);
    static MeshData Cone(const ConeShape& shape);
    static MeshData Sphere(const SphereShape& shape);
    static MeshData Lathe(const LatheShape& shape);
    static MeshData Extrusion(const ExtrusionShape& shape);
    static MeshData HexSlab(const HexSlabShape& shape);

    MeshBuilder& Append(const MeshData& part, const glm::mat4& transform = glm::mat4(1.0f),
                        const glm::vec4& color = glm::vec4(1.0f));
    const MeshData& Data() const { return _data; }
    MeshData Build() && { return std::move(_data); }

private:
    MeshData _data;
};

}  // namespace plumerin

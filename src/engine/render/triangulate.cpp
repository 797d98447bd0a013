/*
 * Fills a polygon by cutting off ears: corners whose triangle contains no other remaining vertex.
 * Each cut emits one triangle and removes one index, so n points give n - 2 triangles, and fewer
 * than three give none. The tests assume counter-clockwise input.
 */
#include "engine/render/triangulate.h"

namespace plumerin {
namespace {

// Positive when c lies to the left of the line from a to b: (0,0), (1,0), (0,1) gives 1.
float Cross(glm::vec2 a, glm::vec2 b, glm::vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

bool Inside(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    return Cross(a, b, p) >= 0.0f && Cross(b, c, p) >= 0.0f && Cross(c, a, p) >= 0.0f;
}

bool IsEar(std::span<const glm::vec2> polygon, const std::vector<std::uint32_t>& left, std::size_t at) {
    const std::size_t n = left.size();
    const glm::vec2 a = polygon[left[(at + n - 1) % n]];
    const glm::vec2 b = polygon[left[at]];
    const glm::vec2 c = polygon[left[(at + 1) % n]];
    // A reflex or straight corner cannot be an ear.
    if (Cross(a, b, c) <= 0.0f) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (i == at || i == (at + 1) % n || i == (at + n - 1) % n) continue;
        const glm::vec2 p = polygon[left[i]];
        // Points are compared by position, so a repeated vertex lying on a corner does not block
        // the ear.
        if (p != a && p != b && p != c && Inside(p, a, b, c)) return false;
    }
    return true;
}

}  // namespace

// Shoelace sum: a counter-clockwise unit square gives 2, an empty polygon 0.
float SignedArea2(std::span<const glm::vec2> polygon) {
    float area = 0.0f;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const glm::vec2 a = polygon[i];
        const glm::vec2 b = polygon[(i + 1) % polygon.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area;
}

std::vector<std::uint32_t> TriangulatePolygon(std::span<const glm::vec2> polygon) {
    std::vector<std::uint32_t> left(polygon.size());
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = static_cast<std::uint32_t>(i);
    std::vector<std::uint32_t> triangles;
    while (left.size() > 3) {
        std::size_t ear = 0;
        while (ear < left.size() && !IsEar(polygon, left, ear)) ++ear;
        // A polygon with no ear left is not simple; fanning the rest keeps the mesh whole rather than empty.
        if (ear == left.size()) ear = 1;
        const std::size_t n = left.size();
        // For a square, ear 0 emits (3, 0, 1) and leaves 1, 2, 3 as the last triangle.
        triangles.insert(triangles.end(), {left[(ear + n - 1) % n], left[ear], left[(ear + 1) % n]});
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    if (left.size() == 3) triangles.insert(triangles.end(), left.begin(), left.end());
    return triangles;
}

}  // namespace plumerin

/*
 * Builds a solid mesh by carrying a profile around a closed outline. The outline becomes columns
 * and the profile rows; each column and row pair gives one wall vertex, neighbouring pairs give
 * quads, and flat caps close both ends. Where either path turns sharply, SplitAtCreases doubles
 * the column or row so that each side keeps its own normal. Sweep expects the outline
 * counter-clockwise in (x, z) and the profile running from bottom to top, since normals and
 * winding both follow from that. The outline and profile helpers at the end produce input in this
 * order.
 */
#include "engine/render/sweep.h"

#include "engine/render/triangulate.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <optional>

namespace plumerin {
namespace {

// A line of wall vertices running up the mesh. Its place in (x, z) is Base plus Miter times a
// row's Offset, so the profile moves it in or out along Miter; Normal is horizontal, in (x, z).
struct Column {
    glm::vec2 Base{0.0f};
    glm::vec2 Miter{0.0f};
    glm::vec2 Normal{0.0f};
    float U = 0.0f;
};

// A ring of wall vertices at one profile point. Normal.x points outwards along the column's normal
// and Normal.y points up.
struct Row {
    float Offset = 0.0f;
    float Height = 0.0f;
    glm::vec2 Normal{0.0f};
    float V = 0.0f;
};

// Where a point's vertices sit: the segment leaving it uses Start, the one arriving uses End (equal when smooth).
struct Split {
    std::size_t Start = 0;
    std::size_t End = 0;
};

// Keeps one vertex line where the turn is gentle and two at a crease, each with the normal of its own side.
template <class Point, class MakePoint>
std::vector<Split> SplitAtCreases(std::size_t count, float cosCrease, const std::vector<std::optional<glm::vec2>>& in,
                                  const std::vector<std::optional<glm::vec2>>& out, std::vector<Point>& points,
                                  MakePoint make) {
    std::vector<Split> splits(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto& arriving = in[i];
        const auto& leaving = out[i];
        // The dot of two unit normals is the cosine of the turn, so a smaller value means a
        // sharper one. With a crease of 30 degrees the limit is about 0.866: a square's corner has
        // dot 0 and splits, while a circle of 24 sides turns 15 degrees, dot 0.966, and stays
        // smooth.
        if (arriving && leaving && glm::dot(*arriving, *leaving) < cosCrease) {
            splits[i].End = points.size();
            points.push_back(make(i, *arriving));
            splits[i].Start = points.size();
            points.push_back(make(i, *leaving));
            continue;
        }
        // The ends of an open path have a normal on one side only and take that one.
        const glm::vec2 normal = arriving && leaving ? glm::normalize(*arriving + *leaving)
                                                     : arriving.value_or(leaving.value_or(glm::vec2(0.0f)));
        splits[i].Start = splits[i].End = points.size();
        points.push_back(make(i, normal));
    }
    return splits;
}

glm::vec2 RightNormal(glm::vec2 from, glm::vec2 to) {
    // The points must differ, as a step of zero length has no direction to normalise. Going
    // straight up, (0, 1), gives (1, 0), which is outwards for a profile.
    const glm::vec2 d = glm::normalize(to - from);
    return {d.y, -d.x};
}

std::vector<Split> MakeColumns(const SweepShape& shape, float cosCrease, std::vector<Column>& columns) {
    const auto& outline = shape.Outline;
    const std::size_t n = outline.size();
    float reference = 0.0f;
    // Edge directions and lengths are measured on the ring at the largest offset. Bases alone
    // won't do: CircleOutline puts them all at the origin, and only the miter spreads the points
    // apart.
    for (const auto& point : shape.Profile) reference = std::max(reference, point.x);
    std::vector<glm::vec2> at(n);
    for (std::size_t i = 0; i < n; ++i) at[i] = outline[i].Base + outline[i].Miter * reference;
    std::vector<std::optional<glm::vec2>> in(n), out(n);
    std::vector<float> u(n, 0.0f);
    float perimeter = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t next = (i + 1) % n;
        // Counter-clockwise in (x, z) puts the outside on the right of each edge.
        out[i] = RightNormal(at[i], at[next]);
        in[next] = out[i];
        u[i] = perimeter;
        perimeter += glm::length(at[next] - at[i]);
    }
    return SplitAtCreases(n, cosCrease, in, out, columns, [&](std::size_t i, glm::vec2 normal) {
        return Column{outline[i].Base, outline[i].Miter, normal, perimeter > 0.0f ? u[i] / perimeter : 0.0f};
    });
}

std::vector<Split> MakeRows(const SweepShape& shape, float cosCrease, std::vector<Row>& rows) {
    const auto& profile = shape.Profile;
    const std::size_t m = profile.size();
    std::vector<std::optional<glm::vec2>> in(m), out(m);
    std::vector<float> v(m, 0.0f);
    float length = 0.0f;
    // Unlike the outline, the profile is open: its first point has nothing arriving and its last
    // nothing leaving, so neither can split.
    for (std::size_t j = 0; j + 1 < m; ++j) {
        out[j] = RightNormal(profile[j], profile[j + 1]);
        in[j + 1] = out[j];
        v[j] = length;
        length += glm::length(profile[j + 1] - profile[j]);
    }
    // The loop stops one short, so the last point gets the full length here and its V becomes 1.
    if (m > 0) v[m - 1] = length;
    return SplitAtCreases(m, cosCrease, in, out, rows, [&](std::size_t j, glm::vec2 normal) {
        return Row{profile[j].x, profile[j].y, normal, length > 0.0f ? v[j] / length : 0.0f};
    });
}

bool Degenerate(const MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = mesh.Vertices[a].Position;
    const glm::vec3 cross = glm::cross(mesh.Vertices[b].Position - pa, mesh.Vertices[c].Position - pa);
    // The cross product is twice the triangle's area, so this drops areas below about 5e-8. Where
    // the profile narrows to a point, one triangle of each quad collapses like this and the other
    // stays.
    return glm::dot(cross, cross) < 1e-14f;
}

void AddTriangle(MeshData& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (!Degenerate(mesh, a, b, c)) mesh.Indices.insert(mesh.Indices.end(), {a, b, c});
}

void AddCap(MeshData& mesh, const SweepShape& shape, glm::vec2 profilePoint, bool top) {
    std::vector<glm::vec2> ring;
    ring.reserve(shape.Outline.size());
    for (const auto& point : shape.Outline) ring.push_back(point.Base + point.Miter * profilePoint.x);
    // A ring that has shrunk to a point or a line leaves nothing to close.
    if (std::abs(SignedArea2(ring)) < 1e-8f) return;
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const auto& p : ring) {
        // Caps need vertices of their own, because the wall's share the position but not the
        // vertical normal. Their texture coordinates are the plain x and z position, not a 0 to 1
        // fraction as on the walls.
        mesh.Vertices.push_back(
            {{p.x, profilePoint.y, p.y}, {0.0f, top ? 1.0f : -1.0f, 0.0f}, glm::u8vec4(255), {p.x, p.y}});
    }
    const auto triangles = TriangulatePolygon(ring);
    // Counter-clockwise in (x, z) faces down, so the top cap takes each triangle the other way round.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::uint32_t a = first + triangles[i];
        const std::uint32_t b = first + triangles[i + 1];
        const std::uint32_t c = first + triangles[i + 2];
        if (top) {
            AddTriangle(mesh, a, c, b);
        } else {
            AddTriangle(mesh, a, b, c);
        }
    }
}

}  // namespace

MeshData Sweep(const SweepShape& shape) {
    MeshData mesh;
    // An outline needs three points to enclose anything and a profile two to have height; with
    // fewer, the mesh comes back empty.
    if (shape.Outline.size() < 3 || shape.Profile.size() < 2) return mesh;
    const float cosCrease = std::cos(glm::radians(shape.CreaseDegrees));
    std::vector<Column> columns;
    std::vector<Row> rows;
    const auto columnSplits = MakeColumns(shape, cosCrease, columns);
    const auto rowSplits = MakeRows(shape, cosCrease, rows);
    // Columns on the outside and rows on the inside is the order that index below relies on. A box
    // with four outline points, a straight two-point profile and a 30 degree crease has 8 columns
    // and 2 rows, so 16 wall vertices, and its caps add 4 each.
    for (const auto& column : columns) {
        for (const auto& row : rows) {
            const glm::vec2 p = column.Base + column.Miter * row.Offset;
            // Tilts the column's normal by the row's: a row normal of (1, 0) leaves it horizontal
            // and (0, 1) turns it straight up.
            const glm::vec3 normal{column.Normal.x * row.Normal.x, row.Normal.y, column.Normal.y * row.Normal.x};
            mesh.Vertices.push_back(
                {{p.x, row.Height, p.y}, glm::normalize(normal), glm::u8vec4(255), {column.U, row.V}});
        }
    }
    const auto index = [&](std::size_t column, std::size_t row) {
        return static_cast<std::uint32_t>(column * rows.size() + row);
    };
    const std::size_t n = shape.Outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        // A face takes the leaving side of its first point and the arriving side of its next, so
        // both ends carry this face's normal at a crease. The same holds for low and high below.
        const std::size_t left = columnSplits[i].Start;
        const std::size_t right = columnSplits[(i + 1) % n].End;
        for (std::size_t j = 0; j + 1 < shape.Profile.size(); ++j) {
            const std::size_t low = rowSplits[j].Start;
            const std::size_t high = rowSplits[j + 1].End;
            // Both triangles run counter-clockwise seen from outside.
            AddTriangle(mesh, index(left, low), index(left, high), index(right, high));
            AddTriangle(mesh, index(left, low), index(right, high), index(right, low));
        }
    }
    AddCap(mesh, shape, shape.Profile.front(), false);
    AddCap(mesh, shape, shape.Profile.back(), true);
    return mesh;
}

std::vector<OutlinePoint> CircleOutline(int sides) {
    std::vector<OutlinePoint> outline;
    for (int i = 0; i < sides; ++i) {
        const float angle = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(sides);
        // With every base at the centre and a miter of length 1, the profile's offset is simply
        // the radius.
        outline.push_back({glm::vec2(0.0f), {std::cos(angle), std::sin(angle)}});
    }
    return outline;
}

std::vector<OutlinePoint> PolygonOutline(const std::vector<glm::vec2>& polygon) {
    std::vector<glm::vec2> points = polygon;
    // A clockwise polygon would turn the normals inwards, so it is reversed first.
    if (SignedArea2(points) < 0.0f) std::reverse(points.begin(), points.end());
    const std::size_t n = points.size();
    std::vector<OutlinePoint> outline;
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 before = RightNormal(points[(i + n - 1) % n], points[i]);
        const glm::vec2 after = RightNormal(points[i], points[(i + 1) % n]);
        // The miter moves both neighbouring edges by the same distance: its dot with either normal is 1.
        const float denominator = std::max(1.0f + glm::dot(before, after), 0.05f);
        outline.push_back({points[i], (before + after) / denominator});
    }
    return outline;
}

std::vector<glm::vec2> BevelledWallProfile(float bottom, float top, float bottomBevel, float topBevel, int segments) {
    std::vector<glm::vec2> profile;
    const auto arc = [&](glm::vec2 centre, float radius, float fromDegrees, float toDegrees) {
        // Without a bevel the arc is a single point, the wall's own corner.
        if (radius <= 0.0f) {
            profile.push_back(centre);
            return;
        }
        // Both ends are included, so an arc has segments + 1 points; segments must be at least 1
        // for the division.
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / static_cast<float>(segments);
            const float angle = glm::radians(fromDegrees + (toDegrees - fromDegrees) * t);
            profile.push_back(centre + radius * glm::vec2(std::cos(angle), std::sin(angle)));
        }
    };
    // Offset 0 is the wall itself and the bevels curve inwards to negative offsets. From 0 to 1
    // with bevels of 0.2, the path starts at (-0.2, 0), reaches the wall at (0, 0.2), leaves it at
    // (0, 0.8) and ends at (-0.2, 1).
    arc({-bottomBevel, bottom + bottomBevel}, bottomBevel, -90.0f, 0.0f);
    arc({-topBevel, top - topBevel}, topBevel, 0.0f, 90.0f);
    return profile;
}

}  // namespace plumerin

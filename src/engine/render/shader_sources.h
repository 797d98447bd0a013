// The renderer's few shaders. Lighting is worked out per vertex, so the fragment stages stay trivial: on
// software GL the cost is in filling pixels.
#pragma once

#include <string_view>

namespace plumerin::shaders {

// Vertex attribute locations match Mesh: 0 position, 1 normal, 2 colour, 3 uv, 4-7 model, 8 tint, 9 fill.
inline constexpr std::string_view LitVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
layout(location = 9) in float aFill;

uniform mat4 uViewProjection;
uniform vec3 uTowardsLight;
uniform vec3 uLightColor;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uInk;
uniform float uShadeDepth;
uniform float uHighlight;

out vec4 vColor;
#ifdef FILL
uniform vec3 uClay;
// The mesh's lowest and highest y in x and y: a vec4, since the renderer sets it as one.
uniform vec4 uBoundsY;
out vec3 vClay;
out float vAboveFill;
#endif

// Shadows lean towards ink and full light gives the colour itself, so tile colours stay apart when lit.
vec3 Shade(vec3 base, vec3 normal) {
    float diffuse = max(dot(normal, uTowardsLight), 0.0);
    vec3 light = mix(uGroundAmbient, uSkyAmbient, normal.y * 0.5 + 0.5) + uLightColor * diffuse;
    vec3 lit = mix(mix(base, uInk, uShadeDepth), base, clamp(light, 0.0, 1.0));
    float over = max(max(light.r, max(light.g, light.b)) - 1.0, 0.0);
    return mix(lit, vec3(1.0), uHighlight * over);
}

void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    // Dividing by the squared column lengths undoes a per-axis scale, as the inverse transpose would.
    mat3 linear = mat3(aModel);
    vec3 scale2 = vec3(dot(linear[0], linear[0]), dot(linear[1], linear[1]), dot(linear[2], linear[2]));
    vec3 normal = normalize(linear * (aNormal / scale2));
    vec4 base = aColor * aTint;
    vColor = vec4(Shade(base.rgb, normal) * base.a, base.a);
#ifdef FILL
    vClay = Shade(uClay, normal) * base.a;
    float fillHeight = (aModel * vec4(0.0, mix(uBoundsY.x, uBoundsY.y, aFill), 0.0, 1.0)).y;
    vAboveFill = aFill >= 1.0 ? -1e6 : (aFill <= 0.0 ? 1e6 : world.y - fillHeight);
#endif
    gl_Position = uViewProjection * world;
}
)";

// FILL has to be defined for LitVertex as well, since that is where vClay and vAboveFill are
// written. The distance is in world units of height: positive shows clay, the rest shows the fill
// colour. The line is strongest at the surface, half blended at half of uFillLineWidth and gone at
// the full width, which must be above 0 for smoothstep to be defined. vColor and vClay arrive
// already multiplied by alpha, so uFillLine is multiplied here to match.
inline constexpr std::string_view LitFragment = R"(
precision mediump float;
in vec4 vColor;
#ifdef FILL
in vec3 vClay;
in float vAboveFill;
uniform vec3 uFillLine;
uniform float uFillLineWidth;
#endif
out vec4 oColor;

void main() {
#ifdef FILL
    vec3 color = vAboveFill > 0.0 ? vClay : vColor.rgb;
    float line = 1.0 - smoothstep(0.0, uFillLineWidth, abs(vAboveFill));
    oColor = vec4(mix(color, uFillLine * vColor.a, line), vColor.a);
#else
    oColor = vColor;
#endif
}
)";

// Contact shadows: the mesh's vertex alpha shapes the blob, the tint is its premultiplied colour.
inline constexpr std::string_view BlobVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec4 aColor;
layout(location = 4) in mat4 aModel;
layout(location = 8) in vec4 aTint;
uniform mat4 uViewProjection;
out vec4 vColor;

void main() {
    vColor = aTint * aColor.a;
    gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

// Links with any vertex stage that writes a vec4 vColor, as BlobVertex and SkyVertex do. The value
// goes out untouched, so whether it is premultiplied is settled in the vertex stage: BlobVertex
// scales all four channels of its tint together, which keeps a premultiplied tint premultiplied.
inline constexpr std::string_view ColorFragment = R"(
precision mediump float;
in vec4 vColor;
out vec4 oColor;

void main() { oColor = vColor; }
)";

// One triangle over the whole screen at the far plane, so the depth test leaves covered pixels alone.
inline constexpr std::string_view SkyVertex = R"(
uniform vec4 uTop;
uniform vec4 uBottom;
out vec4 vColor;

void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vColor = mix(uBottom, uTop, p.y * 0.5 + 0.5);
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The three locations are those SpriteRenderer sets up for SpriteVertex, not the Mesh layout:
// location 1 holds texture coordinates here, not a normal. There is no model matrix because the
// batch stores final corners; uTransform only takes design pixels or world units to clip space.
inline constexpr std::string_view SpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uTransform * vec4(aPosition, 1.0);
}
)";

// Multiplies all four channels, so the result is premultiplied when texel and vertex colour both
// are, as the renderer's blend function expects. A half-opaque white texel (0.5, 0.5, 0.5, 0.5)
// times half-opaque red (0.5, 0, 0, 0.5) gives (0.25, 0, 0, 0.25), red at a quarter opacity.
inline constexpr std::string_view SpriteFragment = R"(
precision mediump float;
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
out vec4 oColor;

void main() { oColor = texture(uTexture, vUv) * vColor; }
)";

}  // namespace plumerin::shaders

/*
 * Holds the sources of two pairs of shaders, one for lit and fogged meshes and one for plain
 * triangles. SKINNED, TEXTURED and BLENDED choose the variant, and each must be defined as 0 or 1
 * where a source tests it, since GLSL ES rejects an undefined name in #if.
 */
#pragma once

/// A software renderer pays for every fragment, so all that can be is worked out for each vertex.
/// Positions are relative to the eye, and colours leave multiplied by alpha.
namespace Platform::Gl {

// The light is added up in linear space and encoded as sRGB before `tint` applies. Fog is a line
// in clip-space w: with `fogLine` (0.01, -0.5) it is 0 at 50 and 1 at 150, and the fragment shader
// clamps what lies beyond.
inline constexpr const char* MeshVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 normal;
layout(location = 4) in vec4 jointIndices;
layout(location = 5) in vec4 weights;

uniform mat4 toClip, toEye;
uniform vec3 sunDirection, sunColor, skyFill, groundFill;
uniform vec4 tint;
uniform vec2 fogLine;
#if SKINNED
uniform mat4 joints[MAX_JOINTS];
#endif

out vec4 shade;
out vec2 texel;
out float fog;

void main() {
    mat4 matrix = toEye;
#if SKINNED
    ivec4 j = ivec4(jointIndices);
    matrix *= joints[j.x] * weights.x + joints[j.y] * weights.y + joints[j.z] * weights.z +
              joints[j.w] * weights.w;
#endif
    gl_Position = toClip * (matrix * vec4(position, 1));

    vec3 facing = normalize(mat3(matrix) * normal);
    vec3 light = mix(groundFill, skyFill, facing.y * 0.5 + 0.5) +
                 sunColor * max(dot(facing, sunDirection), 0.0);
    vec3 linear = min(color.rgb * light, 1.0);
    vec3 shown = max(1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, 0.0);
    shade = vec4(shown, 1) * tint;
#if BLENDED
    shade *= color.a;
#endif
    texel = uv;
    // Unclamped it is linear in space, so it interpolates exactly across the largest polygon.
    fog = gl_Position.w * fogLine.x + fogLine.y;
}
)";

// The fog colour is multiplied by alpha too, so a half-transparent fragment takes only half of it.
inline constexpr const char* MeshFragmentShader = R"(
uniform sampler2D picture;
uniform vec3 fogColor;
in vec4 shade;
in vec2 texel;
in float fog;
out vec4 result;

void main() {
    vec4 color = shade;
#if TEXTURED
    color *= texture(picture, texel);
#endif
#if !BLENDED
    color.a = 1.0;
#endif
    result = vec4(mix(color.rgb, fogColor * color.a, clamp(fog, 0.0, 1.0)), color.a);
}
)";

inline constexpr const char* FlatVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec4 shade;
out vec2 texel;

void main() {
    gl_Position = toClip * vec4(position, 1);
    shade = color;
    texel = uv;
}
)";

// At half size the mipmap level would be 1; the bias makes it 0.3, and the nearest level to that
// is 0.
inline constexpr const char* FlatFragmentShader = R"(
uniform sampler2D picture;
in vec4 shade;
in vec2 texel;
out vec4 result;

void main() {
    result = shade;
#if TEXTURED
    // The bias keeps a picture at half its size on its sharpest mipmap.
    result *= texture(picture, texel, -0.7);
#endif
}
)";

} // namespace Platform::Gl

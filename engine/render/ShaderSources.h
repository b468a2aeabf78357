#pragma once

namespace engine::shader_sources {

// Lit surfaces coloured per vertex (each model part has its colour) and tinted by the renderer: a sun from the upper left in front plus sky and ground light.
// The light is worked out at the corners and blended across each triangle: at phone size it looks the same
// as lighting every pixel, and a software rasteriser draws it at a fraction of the cost. The colour is
// blended across the screen without the perspective correction nobody could see on a light gradient.
inline constexpr const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
uniform mat4 uModel;
uniform mat3 uNormalMat;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uEye;
noperspective out vec4 vColor;
void main() {
    vec4 world = uModel * vec4(aPos, 1.0);
    vec3 n = normalize(uNormalMat * aNormal);
    float diffuse = max(dot(n, uLightDir), 0.0);
    vec3 toEye = normalize(uEye - world.xyz);
    float shine = pow(max(dot(n, normalize(uLightDir + toEye)), 0.0), 32.0) * 0.18;
    vec3 ambient = uAmbient * mix(0.65, 1.0, n.y * 0.5 + 0.5);
    vec4 base = aColor * uColor;
    vColor = vec4(base.rgb * (ambient + uLightColor * diffuse) + uLightColor * shine, base.a);
    gl_Position = uViewProj * world;
}
)";

inline constexpr const char* kLitFragment = R"(#version 330 core
noperspective in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Flat pictures (sprites, interface, text): texture times colour; plain colour has a program of
// its own, so a picture's pixels are not each asked which of the two they are.
inline constexpr const char* kFlatVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aUv;
uniform mat4 uMVP;
out vec2 vUv;
void main() {
    vUv = aUv;
    gl_Position = uMVP * vec4(aPos, 1.0);
}
)";

inline constexpr const char* kFlatFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTex, vUv) * uColor;
}
)";

inline constexpr const char* kSolidFragment = R"(#version 330 core
in vec2 vUv;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = uColor;
}
)";

} // namespace engine::shader_sources

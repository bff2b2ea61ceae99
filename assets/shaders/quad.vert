#version 300 es
// Serves every fragment shader.

uniform mat3 _ToClip;

layout(location = 0) in vec2 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexTint;
layout(location = 3) in vec2 vertexLocal;

// The tint comes first, so that it is packed whole: the software driver's fast way of painting mixes up a tint that
// is split across two slots.
out vec4 tint;
out vec2 uv;
out vec2 local;
out vec2 world;

void main() {
    uv = vertexUv;
    tint = vertexTint;
    local = vertexLocal;
    world = vertexPosition;
    gl_Position = vec4((_ToClip * vec3(vertexPosition, 1)).xy, 0, 1);
}

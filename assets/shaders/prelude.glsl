#version 300 es
// Stands before every fragment shader. Colours are multiplied by their alpha, in textures and in `result` alike.
precision highp float;
// At the usual low precision a texture read is converted on its way, and the software driver then loses its fast way
// of painting plain sprites.
precision highp sampler2D;

uniform sampler2D _MainTex;
// Seconds: scaled, and real.
uniform float _Time;
uniform float _RealTime;
// Pixels of the image being drawn.
uniform vec2 _ScreenSize;

// In the order that quad.vert writes them.
in vec4 tint;
in vec2 uv;
// From (0, 0) at the shape's lower left to (1, 1).
in vec2 local;
in vec2 world;

out vec4 result;

float hash(vec2 point) {
    vec3 mixed = fract(point.xyx * vec3(0.137, 0.171, 0.113));
    mixed += dot(mixed, mixed.yzx + 27.7);
    return fract((mixed.x + mixed.y) * mixed.z);
}

// Smooth hills and dales between 0 and 1, about one unit across.
float noise(vec2 point) {
    vec2 cell = floor(point);
    vec2 blend = smoothstep(0.0, 1.0, point - cell);
    return mix(mix(hash(cell), hash(cell + vec2(1, 0)), blend.x),
               mix(hash(cell + vec2(0, 1)), hash(cell + vec2(1, 1)), blend.x), blend.y);
}

// For the colours that a material gives, whose alpha is straight.
vec4 premultiplied(vec4 color) {
    return vec4(color.rgb * color.a, color.a);
}

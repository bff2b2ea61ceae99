// A sprite that crumbles into light: whole at 0, gone at 1.

uniform float _DissolveAmount;
// Crumbs across the sprite, each way.
uniform vec2 _Grain;
uniform vec4 _Edge;

const float kEdgeWidth = 0.12;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    vec2 point = local * _Grain - vec2(0, _RealTime * 0.6);
    float strength = 0.7 * noise(point) + 0.3 * noise(point * 2.7);
    float left = (strength - mix(-kEdgeWidth, 1.0, _DissolveAmount)) / kEdgeWidth;
    color.rgb = mix(_Edge.rgb * color.a, color.rgb, smoothstep(0.4, 1.0, left));
    result = color * smoothstep(0.0, 0.25, left);
}

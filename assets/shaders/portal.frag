// A way to somewhere else: the sky behind it, wound into a whirl.

uniform sampler2D _GrabBlurTexture;
// Whole at 0; from the rim inwards, gone at 1.
uniform float _DissolveAmount;
// How far out it is open: 1 is the circle within its shape, and 1.6 clears the corners.
uniform float _Reach;
// The share of the screen by which the sky is dragged round.
uniform float _Drag;
uniform vec4 _Depths;
uniform vec4 _Arms;
uniform vec4 _Rim;

const float kRimWidth = 0.05;

void main() {
    vec2 point = local * 2.0 - 1.0;
    float radius = length(point);
    vec2 heading = point / max(radius, 0.001);

    // Cubing the heading as a complex number triples its angle, which gives three arms without an arc tangent.
    vec2 triple = heading * (4.0 * heading * heading - 3.0) * vec2(1, -1);
    float twist = radius * 9.0 + _Time * 1.8;
    float whirl = dot(triple, vec2(cos(twist), sin(twist)));

    vec2 drag = vec2(-heading.y, heading.x) * whirl * radius * _Drag;
    vec3 color = texture(_GrabBlurTexture, gl_FragCoord.xy / _ScreenSize + drag).rgb;
    color = mix(color, _Depths.rgb, _Depths.a);
    color = mix(color, _Arms.rgb, _Arms.a * smoothstep(0.0, 1.0, whirl) * min(radius * 1.5, 1.0));
    float heart = max(1.0 - radius * 2.2, 0.0);
    color += _Rim.rgb * _Rim.a * heart * heart * heart;

    float left = (mix(_Reach + 0.06 * whirl * _DissolveAmount, -0.1, _DissolveAmount) - radius) / kRimWidth;
    color = mix(_Rim.rgb, color, clamp(left - 0.5, 0.0, 1.0));
    result = vec4(color, 1) * tint * clamp(left * 4.0, 0.0, 1.0);
}

// A pool, filled to a share of its height: graded, crossed by slow light, under a bright line that waves.

uniform float _FillUvHeight;
uniform vec4 _Shallow;
uniform vec4 _Deep;
uniform vec4 _Line;

const float kWaveHeight = 0.028;
const float kLineWidth = 0.035;
const float kGradeDepth = 2.2;

// From -1 to 1 and back, once in each unit: near enough to a sine, and much cheaper without a graphics card.
float swell(float phase) {
    float ramp = abs(fract(phase) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
    float pixel = length(vec2(dFdx(world.y), dFdy(world.y)));
    float height = pixel / length(vec2(dFdx(local.y), dFdy(local.y)));
    float level = _FillUvHeight * height;
    float stillDepth = level - local.y * height;

    // The waves stay below the fill, so a full pool doesn't cut their crests off.
    float wave = 0.65 * swell(world.x * 0.62 + _Time * 0.33) + 0.35 * swell(world.x * 1.13 - _Time * 0.47);
    float depth = stillDepth - (1.0 + wave) * kWaveHeight - pixel;

    float deepness = min(stillDepth / kGradeDepth, 1.0);
    vec4 water = premultiplied(mix(_Shallow, _Deep, deepness));

    float slant = world.x + stillDepth * 0.35;
    float shaft = swell(slant * 0.43 + _Time * 0.05) * swell(slant * 0.71 - _Time * 0.08);
    float glow = max(1.0 - depth * 4.0, 0.0);
    float ripple = swell(world.x * 0.5 + _Time * 0.12 + floor(depth * 4.0) * 0.37);
    float streak = clamp((0.012 - abs(fract(depth * 4.0) - 0.8) / 4.0) / pixel, 0.0, 1.0) * max(ripple - 0.6, 0.0);
    water.rgb += _Line.rgb * (0.06 * max(shaft, 0.0) * (1.0 - deepness) + 0.13 * glow * glow + 0.5 * streak * max(1.0 - depth, 0.0));

    water = mix(premultiplied(_Line), water, clamp((depth - kLineWidth) / pixel + 0.5, 0.0, 1.0));
    result = water * tint * clamp(depth / pixel + 0.5, 0.0, 1.0);
}

// The picture, lit by what is bright in its blurred copy.

uniform sampler2D blurTex;
uniform float intensity;

void main() {
    vec3 color = texture(_MainTex, uv).rgb;
    vec3 blurred = texture(blurTex, uv).rgb;
    // A curve, since a threshold would cut off the faint rim that is the glow itself.
    float brightness = max(blurred.r, max(blurred.g, blurred.b));
    result = vec4(color + blurred * brightness * brightness * intensity * (1.0 - color), 1);
}

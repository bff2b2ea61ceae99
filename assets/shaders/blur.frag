// Eight samples on two rings. The intensities are how far they reach, in pixels of the image being drawn.

uniform float intensityX;
uniform float intensityY;

vec4 cross4(vec2 arm, vec2 reach) {
    vec2 other = vec2(-arm.y, arm.x);
    return texture(_MainTex, uv + arm * reach) + texture(_MainTex, uv - arm * reach) +
           texture(_MainTex, uv + other * reach) + texture(_MainTex, uv - other * reach);
}

void main() {
    vec2 reach = vec2(intensityX, intensityY) / _ScreenSize;
    result = 0.15 * cross4(vec2(0.3, 0.3), reach) + 0.1 * cross4(vec2(1, 0), reach);
}

// The cheapest blur: each of two samples falls between four texels.

void main() {
    vec2 halfTexel = 0.5 / _ScreenSize;
    result = 0.5 * (texture(_MainTex, uv - halfTexel) + texture(_MainTex, uv + halfTexel));
}

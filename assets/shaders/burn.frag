// A block that has just traded places: it knits itself together out of embers, and then cools.

uniform float _Burn_Value_1;
uniform float _Brightness_Fade_1;
uniform float _Add_Fade_1;
uniform vec4 _Ember;
uniform vec4 _Afterglow;

const float kEmberWidth = 0.2;

void main() {
    vec4 color = texture(_MainTex, uv) * tint;
    // It never burns away altogether: the player must see where it went.
    float left = (noise(local * 5.0) - mix(-kEmberWidth, 0.45, _Burn_Value_1)) / kEmberWidth;
    color.rgb = mix(_Ember.rgb * color.a, color.rgb, smoothstep(0.3, 1.0, left));
    color.rgb += (_Afterglow.rgb * _Add_Fade_1 + 0.6 * _Brightness_Fade_1) * color.a;
    result = min(color, color.a) * smoothstep(0.0, 0.3, left);
}

uniform float _Emission;
uniform vec4 _Tint; // mid grey changes nothing

vec4 shade()
{
#ifdef HAS_TEXTURE
    vec3 picture = mainTexture(uv).rgb;
#else
    vec3 picture = mix(vec3(0.055, 0.067, 0.086), vec3(0.16, 0.19, 0.24), uv.y);
#endif
    return vec4(picture * (_Tint.rgb * 2.0 * _Emission), 1.0);
}

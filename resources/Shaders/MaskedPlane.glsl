uniform float _Emission;
uniform float _UseMask; // the share of the way from an edge to the middle over which the picture fades in
uniform vec4 _Placeholder;

vec4 shade()
{
#ifdef HAS_TEXTURE
    vec4 picture = mainTexture(uv);
#else
    vec4 picture = _Placeholder;
#endif
    vec2 fromEdge = 1.0 - abs(uv * 2.0 - 1.0);
    // With no mask, the fade is just wide enough to smooth the edge.
    vec2 mask = smoothstep(vec2(0.0), max(vec2(_UseMask), 3.0 * fwidth(uv)), fromEdge);
    return vec4(picture.rgb * _Emission, picture.a * mask.x * mask.y) * tint;
}

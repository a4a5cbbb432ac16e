// A sphere of radius 1 that holds the main texture's 360-degree picture, as a crystal ball would, seen along z.
uniform float _Alpha;
uniform vec4 _Placeholder;

vec4 shade()
{
    float facing = dot(normalize(worldNormal), normalize(eyePosition - worldPosition));
#ifdef HAS_TEXTURE
    vec3 surface = normalize(localPosition);
    vec3 picture = mainTexture(panoramaUv(normalize(vec3(surface.xy, 0.55 - 0.6 * surface.z)))).rgb;
#else
    vec3 picture = _Placeholder.rgb;
#endif
    // It ends beneath the glass's rim.
    float radius = sqrt(max(1.0 - facing * facing, 0.0)) * length(localPosition);
    float inside = step(radius + fwidth(radius), 0.975);
    return vec4(picture * mix(0.6, 1.0, smoothstep(0.1, 0.7, facing)), _Alpha * inside) * tint;
}

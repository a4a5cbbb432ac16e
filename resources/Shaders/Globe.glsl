// A sphere that holds the 360-degree picture of the main texture, as a crystal ball would. The viewer looks along z.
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
    // The glass's rim lies over the edge, and hides the mesh's corners.
    return vec4(picture * mix(0.6, 1.0, smoothstep(0.1, 0.7, facing)), _Alpha * step(0.2, facing)) * tint;
}

// The skin of a glass sphere of radius 1: it mirrors the 360-degree picture around it, most of all towards its edge.
uniform sampler2D _PanoTexture;

vec4 shade()
{
    const float outline = 0.975; // within the mesh's own, so that it can be smoothed
    vec3 normal = normalize(worldNormal);
    vec3 toEye = normalize(eyePosition - worldPosition);
    float facing = clamp(dot(normal, toEye), 0.0, 1.0);
    // 0 at the middle of the disc that the viewer sees, and 1 at its edge, wherever the mesh's flat facets lie.
    float radius = sqrt(1.0 - facing * facing) * length(localPosition);
    float pixel = length(vec2(dFdx(radius), dFdy(radius)));

    vec2 mirrored = panoramaUv(reflect(-toEye, normal));
    // At a fixed level, since the jump at the picture's seam would choose the smallest.
    vec3 surroundings = textureLod(_PanoTexture, vec2(mirrored.x, 1.0 - mirrored.y), 2.0).rgb;
    float reflectance = 0.04 + 0.8 * pow(1.0 - facing, 3.0);

    vec3 surface = normalize(localPosition);
    float highlight = 0.55 * pow(max(dot(surface, normalize(vec3(-0.45, 0.68, -0.58))), 0.0), 45.0);
    float rim = 0.95 * smoothstep(-0.7 * pixel, 0.7 * pixel, radius + 2.6 * pixel - outline);
    float light = max(highlight, rim);

    float alpha = mix(reflectance, 1.0, light);
    float edge = 1.0 - smoothstep(-0.7 * pixel, 0.7 * pixel, radius - outline);
    return vec4(mix(surroundings, vec3(1.0), light / alpha), alpha * edge) * tint;
}

// A flat window into the 360-degree picture of the main texture. Angles are degrees.
uniform float _Alpha;
uniform float _FOV; // from side to side
uniform float _Pitch;
uniform float _Yaw;
uniform float _Aspect; // the window's width over its height

vec2 turned(vec2 point, float degrees)
{
    float angle = radians(degrees);
    return vec2(point.x * cos(angle) + point.y * sin(angle), point.y * cos(angle) - point.x * sin(angle));
}

vec4 shade()
{
    vec3 ray = vec3((uv * 2.0 - 1.0) * vec2(1.0, 1.0 / _Aspect) * tan(radians(_FOV) / 2.0), 1.0);
    ray.yz = turned(ray.yz, -_Pitch);
    ray.xz = turned(ray.xz, _Yaw);

    // The picture is much finer than the window and has no mipmaps: one sample would shimmer as it turns.
    vec3 across = dFdx(ray) / 8.0;
    vec3 up = dFdy(ray) / 8.0;
    vec3 sum = mainTexture(panoramaUv(normalize(ray + across + 3.0 * up))).rgb
        + mainTexture(panoramaUv(normalize(ray - across - 3.0 * up))).rgb
        + mainTexture(panoramaUv(normalize(ray + 3.0 * across - up))).rgb
        + mainTexture(panoramaUv(normalize(ray - 3.0 * across + up))).rgb;
    return vec4(sum / 4.0, _Alpha) * tint;
}

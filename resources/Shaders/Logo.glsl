// Kesto's mark: a K in the ring of the horizon, whose arms are the edges of a field of view.

uniform vec4 _Near;
uniform vec4 _Far;

float distanceToLine(vec2 point, vec2 from, vec2 to)
{
    vec2 way = to - from;
    return length(point - from - way * clamp(dot(point - from, way) / dot(way, way), 0.0, 1.0));
}

vec4 over(vec4 below, vec3 color, float alpha)
{
    return mix(below, vec4(color, 1.0), alpha);
}

vec4 shade()
{
    const float ringRadius = 0.92;
    const float stroke = 0.055;
    const vec2 eye = vec2(-0.1, 0.0);
    const vec2 armEnd = vec2(0.34, 0.44);

    vec2 point = uv * 2.0 - 1.0;
    vec2 folded = vec2(point.x, abs(point.y));
    float pixel = length(vec2(dFdx(point.x), dFdy(point.x)));
    vec3 light = mix(_Near.rgb, _Far.rgb, smoothstep(-0.9, 0.9, dot(point, vec2(0.7))));

    float inView = min((folded.x - eye.x - folded.y) * sqrt(0.5), ringRadius - length(point));
    float ring = abs(length(point) - ringRadius);
    float letter = min(distanceToLine(folded, vec2(-0.34, 0.0), vec2(-0.34, armEnd.y)), distanceToLine(folded, eye, armEnd));

    vec4 color = over(vec4(0.0), light, clamp(0.5 + inView / pixel, 0.0, 1.0) * 0.7 * smoothstep(1.15, 0.0, distance(point, eye)));
    color = over(color, light, clamp(0.5 + (0.7 * stroke - ring) / pixel, 0.0, 1.0));
    color = over(color, vec3(1.0), clamp(0.5 + (1.2 * stroke - letter) / pixel, 0.0, 1.0));
    return vec4(color.rgb / max(color.a, 0.001), color.a) * tint;
}

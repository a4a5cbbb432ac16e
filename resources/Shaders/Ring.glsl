uniform float _Size; // the ring's diameter, as a share of the quad's
uniform float _Alpha;

vec4 shade()
{
    const float halfWidth = 0.018;
    float radius = length(uv * 2.0 - 1.0);
    float pixel = fwidth(radius);
    float outside = radius - (_Size - 2.0 * halfWidth);
    float line = 1.0 - smoothstep(-pixel, pixel, abs(outside) - halfWidth);
    // The wake lets a white ring be seen against a pale sky.
    float wake = 0.55 * smoothstep(-0.25, 0.0, outside) * step(outside, 0.0);
    return vec4(mix(tint.rgb, vec3(1.0), line), max(line, wake) * _Alpha * tint.a);
}

in vec2 uv;
uniform sampler2D mainPlane;
uniform vec2 texelStep;
out vec4 fragmentColor;

vec3 pair(float texels)
{
    return texture(mainPlane, uv - texelStep * texels).rgb + texture(mainPlane, uv + texelStep * texels).rgb;
}

// One direction of a Gaussian with a deviation of 2.2 texels; each tap between two texels stands for both.
void main()
{
    vec3 sum = texture(mainPlane, uv).rgb * 0.1819 + pair(1.423) * 0.2844 + pair(3.327) * 0.1066 + pair(5.243) * 0.0181;
    fragmentColor = vec4(sum, 1.0);
}

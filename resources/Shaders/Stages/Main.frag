// Follows the shader's own file, and cuts its colour to the quad's shape.

out vec4 fragmentColor;

#ifndef MESH
in vec2 shapeOffset; // from the centre
in vec2 clipOffset;
flat in vec4 shape; // half the size less the radius; the radius; one over the edge's width
flat in vec4 clipShape;
flat in vec2 band; // the outline's width; the radial fill's amount, negative for counterclockwise

float depthInside(vec2 offset, vec4 box)
{
    vec2 beyond = abs(offset) - box.xy;
    return box.z - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
}

float edge(float depth, vec4 box)
{
    return smoothstep(-0.5, 0.5, depth * box.w);
}
#endif

void main()
{
    fragmentColor = shade();
#ifdef SHAPED
    float depth = depthInside(shapeOffset, shape);
    fragmentColor.a *= edge(depth, shape) - edge(depth - band.x, shape);
#endif
#ifdef RADIAL_FILL
    float turn = atan(-shapeOffset.x * sign(band.y), -shapeOffset.y) / (2.0 * pi) + 0.5;
    float pastStart = turn > 0.5 + 0.5 * abs(band.y) ? turn - 1.0 : turn;
    fragmentColor.a *= edge(min(pastStart, abs(band.y) - pastStart) * 2.0 * pi * length(shapeOffset), shape);
#endif
#ifdef ROUNDED_CLIP
    fragmentColor.a *= edge(depthInside(clipOffset, clipShape), clipShape);
#endif
}

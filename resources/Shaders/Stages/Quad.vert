layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexOffsets;
layout(location = 4) in vec4 vertexShape;
layout(location = 5) in vec4 vertexClipShape;
layout(location = 6) in vec2 vertexBand;

uniform mat4 projection;

out vec2 uv;
out vec4 tint;
out vec3 worldPosition;
out vec2 shapeOffset;
out vec2 clipOffset;
flat out vec4 shape;
flat out vec4 clipShape;
flat out vec2 band;

void main()
{
    uv = vertexUv;
    tint = vertexColor;
    worldPosition = vertexPosition;
    shapeOffset = vertexOffsets.xy;
    clipOffset = vertexOffsets.zw;
    shape = vertexShape;
    clipShape = vertexClipShape;
    band = vertexBand;
    gl_Position = projection * vec4(vertexPosition, 1.0);
}

layout(location = 0) in vec3 vertexPosition;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec3 vertexNormal;
layout(location = 3) in vec4 vertexColor;

uniform mat4 localToWorld;
uniform mat4 projection; // from the mesh's own space
uniform vec4 _Color;

out vec2 uv;
out vec4 tint;
out vec3 worldPosition;
out vec3 worldNormal;
out vec3 localPosition;

void main()
{
    uv = vertexUv;
    tint = vertexColor * _Color;
    worldPosition = (localToWorld * vec4(vertexPosition, 1.0)).xyz;
    worldNormal = mat3(localToWorld) * vertexNormal;
    localPosition = vertexPosition;
    gl_Position = projection * vec4(vertexPosition, 1.0);
}

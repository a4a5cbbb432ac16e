// What every shader in the folder above can use. Such a file declares its properties as uniforms (float, vec4 for a
// colour, sampler2D) and defines `vec4 shade()`, which returns a colour with straight alpha. A software rasteriser runs
// both sides of a branch, so what differs between draws is chosen by the preprocessor.

const float pi = 3.14159265;

in vec2 uv; // (0, 0) is the bottom left
in vec4 tint; // the quad's or the vertex's colour, times "_Color"
in vec3 worldPosition;
#ifdef MESH
in vec3 worldNormal; // not of unit length
in vec3 localPosition;
#endif
uniform vec3 eyePosition;

// Samples a texture property. Textures are stored top row first.
vec4 pictureAt(sampler2D picture, vec2 at)
{
    return texture(picture, vec2(at.x, 1.0 - at.y), -0.5);
}

// Where a direction of unit length lies in a 360-degree picture.
vec2 panoramaUv(vec3 direction)
{
    return vec2(atan(direction.x, direction.z) / (2.0 * pi), asin(clamp(direction.y, -1.0, 1.0)) / pi) + 0.5;
}

uniform sampler2D mainPlane;
#ifdef YUV
uniform sampler2D blueChromaPlane;
uniform sampler2D redChromaPlane;
uniform mat4 yuvToRgb;
#endif

// White where there is no texture; HAS_TEXTURE tells.
vec4 mainTexture(vec2 at)
{
#if !defined(HAS_TEXTURE)
    return vec4(1.0);
#elif defined(COVERAGE)
    return vec4(1.0, 1.0, 1.0, pictureAt(mainPlane, at).r);
#elif defined(PREMULTIPLIED_BGRA)
    vec4 texel = pictureAt(mainPlane, at);
    return vec4(texel.bgr / max(texel.a, 0.001), texel.a);
#elif defined(YUV)
    vec3 yuv = vec3(pictureAt(mainPlane, at).r, pictureAt(blueChromaPlane, at).r, pictureAt(redChromaPlane, at).r);
    return vec4(clamp((yuvToRgb * vec4(yuv, 1.0)).rgb, 0.0, 1.0), 1.0);
#else
    return pictureAt(mainPlane, at);
#endif
}

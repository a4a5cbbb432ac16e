vec4 shade()
{
    return mainTexture(uv) * tint;
}

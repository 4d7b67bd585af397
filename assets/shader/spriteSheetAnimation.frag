// Shows one frame of a horizontal strip of equally wide frames. The sprite's
// texture coordinates span the whole strip; frame frameId (counted from 0) of
// numberFrames is cut out of it. With one frame the texture is drawn unchanged.
uniform sampler2D texture;
uniform float frameId;
uniform float numberFrames;

void main()
{
    float frames = max(numberFrames, 1.0);
    vec2 coordinates = gl_TexCoord[0].xy;
    coordinates.x = (coordinates.x + frameId) / frames;
    gl_FragColor = gl_Color * texture2D(texture, coordinates);
}

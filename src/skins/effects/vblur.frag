#version 440
// A vertical box blur of a given height, in texture coordinates.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    float spread;
};
layout(binding = 1) uniform sampler2D source;

const int taps = 17;

void main()
{
    vec4 sum = vec4(0.0);
    for (int i = 0; i < taps; ++i) {
        float at = (float(i) / float(taps - 1) - 0.5) * spread;
        sum += texture(source, qt_TexCoord0 + vec2(0.0, at));
    }
    fragColor = sum / float(taps) * qt_Opacity;
}

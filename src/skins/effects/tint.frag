#version 440
// A control's colours pulled toward a tint by an amount, then scaled by a gain.
layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;
layout(std140, binding = 0) uniform buf {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 tintColour;
    float amount;
    float gain;
};
layout(binding = 1) uniform sampler2D source;

void main()
{
    vec4 p = texture(source, qt_TexCoord0);
    // The texture is premultiplied: work on the straight colour.
    vec3 rgb = p.a > 0.0 ? p.rgb / p.a : vec3(0.0);
    rgb = min(mix(rgb, tintColour.rgb, amount) * gain, vec3(1.0));
    fragColor = vec4(rgb * p.a, p.a) * qt_Opacity;
}

#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color0;
    vec4 color1;
    vec4 color2;
    vec4 color3;
    vec4 color4;
    vec4 starts;
    vec4 ends;
    vec2 direction;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec4 t = clamp((dot(qt_TexCoord0, direction) - starts) / max(ends - starts, 0.0001), 0.0, 1.0);
    vec4 color = mix(mix(mix(mix(color0, color1, t.x), color2, t.y), color3, t.z), color4, t.w);
    fragColor = color * texture(source, qt_TexCoord0).a * qt_Opacity;
}

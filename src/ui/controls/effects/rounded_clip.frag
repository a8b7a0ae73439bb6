#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 box;
    float radius;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 beyond = (abs(qt_TexCoord0 - 0.5) - 0.5) * box + radius;
    float inside = clamp(radius + 0.5 - length(max(beyond, 0.0)), 0.0, 1.0);
    fragColor = texture(source, qt_TexCoord0) * inside * qt_Opacity;
}

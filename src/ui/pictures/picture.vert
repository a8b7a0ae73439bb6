#version 440

layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texel;
layout(location = 0) out vec2 point;
layout(location = 1) out vec2 coordinate;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    vec4 shape;
    float qt_Opacity;
};

void main() {
    point = position.xy;
    coordinate = texel;
    gl_Position = qt_Matrix * position;
}

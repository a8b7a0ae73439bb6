#version 440

layout(location = 0) in vec2 point;
layout(location = 1) in vec2 coordinate;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    vec4 shape; // width, height, top radius, bottom radius
    float qt_Opacity;
};
layout(binding = 1) uniform sampler2D source;

void main() {
    vec2 centre = shape.xy * 0.5;
    float radius = point.y < centre.y ? shape.z : shape.w;
    vec2 beyond = abs(point - centre) - centre + radius;
    float inside = min(beyond.x, beyond.y) > 0.0 ? clamp(radius + 0.5 - length(beyond), 0.0, 1.0) : 1.0;
    fragColor = texture(source, coordinate) * inside * qt_Opacity;
}

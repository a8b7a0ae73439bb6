#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 area;
    vec2 box;
    vec2 offset;
    vec4 color;
    float radius;
    float sigma;
    float spread;
    float hollow;
};

float outside(vec2 p) {
    vec2 q = abs(p) - box * 0.5 + radius;
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
}

void main() {
    vec2 p = (qt_TexCoord0 - 0.5) * area;
    // A logistic curve of a cubic is within a thousandth of a blurred edge.
    float x = clamp((outside(p - offset) - spread) / sigma, -5.0, 5.0);
    float alpha = 1.0 / (1.0 + exp(x * (1.5976 + 0.0706 * x * x)));
    alpha *= mix(1.0, clamp(outside(p) + 1.0, 0.0, 1.0), hollow);
    fragColor = color * alpha * qt_Opacity;
}

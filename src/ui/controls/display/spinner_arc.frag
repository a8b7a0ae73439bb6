#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    vec2 area;
    float diameter;
    float strokeWidth;
    float start; // In turns, clockwise from the top.
    float sweep;
};

const float turn = 6.2831853;

void main() {
    vec2 p = (qt_TexCoord0 - 0.5) * area;
    float ring = (diameter - strokeWidth) * 0.5 - 0.5;
    float fromMiddle = abs(fract(atan(p.x, -p.y) / turn - start - sweep * 0.5 + 0.5) - 0.5);
    float beyondEnd = max(fromMiddle - sweep * 0.5, 0.0) * turn * ring;
    float across = abs(length(p) - ring);
    float edge = strokeWidth * 0.5 + 0.5;
    float arc = clamp(edge - length(vec2(across, beyondEnd)), 0.0, 1.0);
    fragColor = color * max(arc, 0.14 * clamp(edge - across, 0.0, 1.0)) * qt_Opacity;
}

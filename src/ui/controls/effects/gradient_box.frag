#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 box;
    vec2 from;
    vec2 to;
    float reach;
    float corner;
    float inset;
    vec4 color0;
    vec4 color1;
    vec4 color2;
    vec4 color3;
    vec4 color4;
    vec4 color5;
    vec4 firstStops;
    vec2 lastStops;
};

void main() {
    vec2 p = (qt_TexCoord0 - 0.5) * box;
    vec2 offset = p - from * box * 0.5;
    vec2 line = (to - from) * box * 0.5;
    float at = reach > 0.0 ? length(offset) / (reach * min(box.x, box.y)) : dot(offset, line) / dot(line, line);

    vec4 t = clamp((at - firstStops) / max(vec4(firstStops.yzw, lastStops.x) - firstStops, 0.0001), 0.0, 1.0);
    vec4 color = mix(mix(mix(mix(color0, color1, t.x), color2, t.y), color3, t.z), color4, t.w);
    color = mix(color, color5, clamp((at - lastStops.x) / max(lastStops.y - lastStops.x, 0.0001), 0.0, 1.0));

    vec2 q = abs(p) - box * 0.5 + corner + inset;
    float inside = corner > 0.0 ? clamp(corner + 0.5 - length(max(q, 0.0)), 0.0, 1.0) : 1.0;
    fragColor = color * inside * qt_Opacity;
}

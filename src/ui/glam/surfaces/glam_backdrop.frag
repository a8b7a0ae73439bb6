#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 extent; // The item's size in units of its shorter side.
};

float fade(vec2 centre, float reach) {
    return max(1.0 - length((qt_TexCoord0 - centre) * extent) / reach, 0.0);
}

void main() {
    vec3 color = vec3(0.0745, 0.0275, 0.1216);
    color = mix(color, vec3(1.0, 0.310, 0.722), 0.2 * fade(vec2(0.0, 0.4), 1.2));
    color = mix(color, vec3(0.588, 0.353, 1.0), 0.3 * fade(vec2(1.0, 0.9), 1.0));
    // Half a step of noise hides the rings that so faint a glow would show.
    float noise = fract(52.9829 * fract(dot(gl_FragCoord.xy, vec2(0.06711, 0.00584)))) - 0.5;
    fragColor = vec4(color + noise / 255.0, 1.0) * qt_Opacity;
}

#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec4 color;
    float pixelsPerUnit; // Pixels in one unit of the 24 × 24 grid.
};

// Distance to an ellipse around the origin, close to exact near its outline, which is all that a stroke needs.
float ellipse(vec2 p, vec2 radii) {
    float k0 = length(p / radii);
    float k1 = length(p / (radii * radii));
    return abs(k0 * (k0 - 1.0) / max(k1, 1e-4));
}

void main() {
    vec2 p = qt_TexCoord0 * 24.0 - 12.0;
    float d = abs(length(p) - 10.0);
    d = min(d, length(vec2(max(abs(p.x) - 10.0, 0.0), p.y)));
    d = min(d, ellipse(p, vec2(4.0, 10.0)));
    d = min(d, ellipse(p, vec2(9.0, 6.0)));
    // A stroke two units wide, its edge smoothed over one pixel.
    float alpha = clamp((1.0 - d) * pixelsPerUnit + 0.5, 0.0, 1.0);
    fragColor = color * (alpha * qt_Opacity);
}

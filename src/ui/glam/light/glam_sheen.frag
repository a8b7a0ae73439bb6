#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 box;
    float radius;
    float sweep;
    float glow;
    float twinkle;
};

const float turn = 6.2831853;
const vec3 cream = vec3(1.0, 0.965, 0.784);
const vec3 gold = vec3(0.949, 0.761, 0.353);

vec4 paint(vec4 below, vec3 color, float alpha) {
    return mix(below, vec4(color, 1.0), alpha);
}

// Light gold, pink, violet, gold and light gold again, each a tent a quarter of the circle wide.
vec3 rimColor(float along) {
    vec4 weight = max(1.0 - abs(mod(along * 4.0 - vec4(0.0, 1.0, 2.0, 3.0) + 2.0, 4.0) - 2.0), 0.0);
    return weight.x * vec3(1.0, 0.878, 0.541) + weight.y * vec3(1.0, 0.310, 0.722) +
           weight.z * vec3(0.784, 0.420, 1.0) + weight.w * gold;
}

vec4 glint(vec4 below, vec2 p, float largest, float strength) {
    float size = largest * (0.7 + 0.3 * strength);
    float opacity = glow * (0.4 + 0.6 * strength);
    float along = max(abs(p.x), abs(p.y));
    float beyond = (along - size) * 0.260 + min(abs(p.x), abs(p.y)) * 0.966;
    float core = clamp(0.5 - beyond, 0.0, 1.0) * clamp(size + 0.5 - along, 0.0, 1.0);
    float halo = size * size * 0.014 * exp(-dot(p, p) / 22.0);
    return paint(paint(below, gold, 0.6 * opacity * halo), cream, opacity * core);
}

void main() {
    vec2 at = qt_TexCoord0 * box;
    vec2 p = at - box * 0.5;
    vec2 q = abs(p) - box * 0.5 + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;

    vec4 color = vec4(0.0);
    if (sweep >= 0.0) {
        vec2 fromBand = vec2(at.x - box.x * (2.0 * sweep - 0.375), p.y);
        float across = dot(fromBand, vec2(cos(0.35), sin(0.35))) / (0.225 * box.x);
        color = paint(color, cream, 0.5 * max(1.0 - abs(across), 0.0) * clamp(0.5 - outside, 0.0, 1.0));
    }
    if (outside > -26.0) {
        float rim = clamp(1.6 - abs(outside + 1.0), 0.0, 1.0);
        color = paint(color, rimColor(atan(p.y, p.x) / turn - twinkle), glow * rim);
        float strength = 0.5 + 0.5 * sin(twinkle * turn);
        color = glint(color, at - vec2(box.x - 10.0, 10.0), 6.0, strength);
        color = glint(color, at - vec2(12.0, box.y - 12.0), 4.5, 1.0 - strength);
    }
    fragColor = color * qt_Opacity;
}

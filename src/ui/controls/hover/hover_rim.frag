#version 440

layout(location = 0) in vec2 qt_TexCoord0;
layout(location = 0) out vec4 fragColor;

layout(std140, binding = 0) uniform Uniforms {
    mat4 qt_Matrix;
    float qt_Opacity;
    vec2 area;  // This item, which leaves room for the glow around the frame.
    vec2 frame;
    float radius;
    float lift;
    float glow;
    float phase;
    float zoom; // Lengths are divided by it to stay constant on screen.
};

const float turn = 6.2831853;
const vec3 lightGold = vec3(1.0, 0.878, 0.541);
const vec3 pink = vec3(1.0, 0.310, 0.722);
const vec3 violet = vec3(0.784, 0.420, 1.0);
const vec3 gold = vec3(0.949, 0.761, 0.353);
const vec3 starCore = vec3(1.0, 0.965, 0.784);

vec4 over(vec4 below, vec3 color, float alpha) {
    return vec4(color, 1.0) * alpha + below * (1.0 - alpha);
}

vec3 sweep(float along) {
    vec3 color = mix(lightGold, pink, clamp(along * 4.0, 0.0, 1.0));
    color = mix(color, violet, clamp(along * 4.0 - 1.0, 0.0, 1.0));
    color = mix(color, gold, clamp(along * 4.0 - 2.0, 0.0, 1.0));
    return mix(color, lightGold, clamp(along * 4.0 - 3.0, 0.0, 1.0));
}

// A four-pointed star, folded into the wedge between one point and the notch beside it.
vec4 star(vec4 below, vec2 p, float size, float alpha) {
    vec2 q = vec2(max(abs(p.x), abs(p.y)), min(abs(p.x), abs(p.y)));
    float edge = dot(q - vec2(size, 0.0), vec2(0.260, 0.966));
    float core = clamp(0.5 - edge * zoom, 0.0, 1.0) * clamp(size + 0.5 - q.x, 0.0, 1.0);
    float halo = size * size * 0.022 * exp(-dot(p, p) / 22.0);
    return over(over(below, gold, 0.6 * alpha * halo), starCore, alpha * core);
}

void main() {
    vec2 p = (qt_TexCoord0 - 0.5) * area;
    vec2 corner = frame * 0.5;
    vec2 q = abs(p) - corner + radius;
    float outside = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    if (outside < -24.0) {
        fragColor = vec4(0.0);
        return;
    }

    vec3 rim = sweep(fract(atan(p.y, p.x) / turn - phase));
    // A stroke 5 wide under a blur of sigma 4 is close to this bell.
    float blurred = 0.47 / zoom * exp(-(outside + 1.5) * (outside + 1.5) / 36.0);
    vec4 color = over(vec4(0.0), rim, blurred * glow * 0.55);
    color = over(color, rim, lift * clamp(1.5 - abs(outside + 1.0) * zoom, 0.0, 1.0));

    float twinkle = sin(phase * turn) * 0.45 + 0.55;
    // The stars sit on the rim where it turns the top right and the bottom left corner, a pixel outside it, so
    // that they never cover a label however close it comes to the corner.
    vec2 onRim = corner - radius * 0.2929 + 1.0;
    color = star(color, p - vec2(onRim.x, -onRim.y), 5.5 / zoom * (0.7 + 0.3 * twinkle), lift * twinkle);
    color = star(color, p - vec2(-onRim.x, onRim.y), 4.0 / zoom * (1.0 - 0.3 * twinkle),
                 lift * (1.0 - 0.6 * twinkle));
    fragColor = color * qt_Opacity;
}

/*
 * Picks a figure's pose by name and adjusts it to the entry. A table combines limb positions into
 * named stances; poseOf copies one, then adds side, head angles and wind. The changes for men come
 * last, as they overwrite legs and sway from the table.
 */
#include "figure/pose.h"

namespace sv::artwork {
namespace {

// The hand's angle roughly continues the forearm: raised has its wrist 205 above the eyes and its
// hand at 200, a little past straight up.
const Arm hanging{{140, 422}, {186, 628}, -14, Gesture::relaxed};
const Arm onHip{{248, 378}, {128, 478}, 52, Gesture::relaxed};
const Arm peace{{198, 385}, {146, 168}, 176, Gesture::peace};
const Arm holding{{168, 415}, {104, 215}, 160, Gesture::grip};
const Arm waving{{222, 395}, {268, 188}, 192, Gesture::open};
const Arm raised{{232, -5}, {318, -205}, 200, Gesture::open};
const Arm flung{{288, 352}, {478, 430}, -78, Gesture::open};
const Arm onHeart{{172, 420}, {66, 322}, 138, Gesture::relaxed};
const Arm atCheek{{158, 410}, {92, 186}, 176, Gesture::relaxed};
const Arm inLap{{152, 420}, {92, 540}, 52, Gesture::relaxed};

// Standing ankles at y 1325 leave 95 units to standingSole, and seated ones at 1025 leave the same
// to seatedSole; the shoe fills that gap.
const Leg bearing{{50, 962}, {22, 1325}};
const Leg easy{{58, 962}, {128, 1322}};
const Leg crossing{{26, 966}, {-34, 1325}};
const Leg planted{{118, 955}, {176, 1322}};
const Leg kicked{{62, 950}, {250, 1170}};
const Leg sitting{{96, 648}, {10, 1025}};
const Leg sittingAside{{-6, 654}, {72, 1025}};

Pose stance(const Arm& lead, const Arm& other, const Leg& leadLeg, const Leg& otherLeg, double sway) {
    return {.leadArm = lead, .otherArm = other, .leadLeg = leadLeg, .otherLeg = otherLeg, .sway = sway};
}

} // namespace

Pose poseOf(const Entry& entry) {
    static const QMap<QString, Pose> poses = {
        {"stand", stance(hanging, hanging, bearing, easy, 16)},
        {"hip", stance(onHip, hanging, bearing, easy, 26)},
        {"power", stance(onHip, onHip, planted, planted, 12)},
        {"walk", stance(hanging, onHip, bearing, crossing, 22)},
        {"peace", stance(peace, onHip, bearing, easy, 22)},
        {"wave", stance(waving, hanging, bearing, easy, 18)},
        {"heart", stance(onHeart, hanging, bearing, crossing, 16)},
        {"muse", stance(atCheek, onHip, bearing, crossing, 20)},
        {"hold", stance(holding, hanging, bearing, easy, 18)},
        {"sing", stance(holding, flung, bearing, easy, 22)},
        {"dance", stance(raised, onHip, planted, planted, 34)},
        {"spin", stance(raised, flung, bearing, easy, 30)},
        {"jump", stance(peace, raised, bearing, kicked, 24)},
        {"sit", stance(inLap, inLap, sitting, sittingAside, 4)},
        {"talk", stance(onHeart, inLap, sitting, sittingAside, 4)},
    };
    const bool man = entry.number("man", 0) > 0;
    QString name = man ? entry.choice("pose", {"stand", "heart", "heart", "hip", "muse"})
                       : entry.choice("pose", {"hip", "hip", "walk", "peace", "heart", "muse", "stand"});
    const bool seated = name == "sit" || name == "talk";
    // The name sing may stay with a prop because its lead arm is already holding.
    if (entry.text("prop", "none") != "none" && name != "sing")
        name = "hold";

    Pose pose = named(poses, name, "pose");
    Random random = entry.random("stance");
    pose.seated = seated;
    // The default is drawn before number is called, so an entry that sets the side does not shift
    // the draws that follow.
    pose.side = entry.number("side", random.pick({-1, 1}));
    pose.headTurn = entry.number("turn", random.around(0.75));
    pose.headTilt = entry.number("tilt", random.pick({-1, 1}) * random.between(3, man ? 6 : 11));
    // A dancer with a prop is called hold by now, so its wind is 55 and not 100.
    const bool moving = name == "dance" || name == "spin" || name == "jump";
    pose.wind = random.pick({-1, 1}) * (seated ? 10 : moving ? 100 : 55);
    if (man && seated) {
        pose.leadLeg = pose.otherLeg = {{132, 655}, {96, 1025}};
    } else if (man) {
        // The sway of hip, for instance, drops from 26 to 9.1. Both legs are replaced whatever the
        // stance, so jump keeps its arms but not its kick.
        pose.sway *= 0.35;
        pose.leadLeg = {{78, 962}, {92, 1325}};
        pose.otherLeg = {{84, 962}, {122, 1325}};
    }
    return pose;
}

} // namespace sv::artwork

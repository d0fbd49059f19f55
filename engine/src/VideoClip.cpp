/*
 * Tells what a clip shows at a given time, as a picture from its frame list and as shapes blended
 * between keys, and how long it lasts. check() passes each authoring mistake it finds to a
 * callback and carries on.
 */
#include "engine/VideoClip.h"

#include <algorithm>
#include <cmath>

namespace eng {

float VideoClip::duration() const {
    // The lower bound keeps a frame rate of 0 from dividing by zero.
    const float oneFrame = 1 / std::max(frameRate, 1e-3f);
    if (length > 0) return length;
    float last = 0;
    for (const ClipShape& s : shapes)
        if (!s.keys.empty()) last = std::max(last, s.keys.back().time);
    // 30 frames at 10 a second with a last key at 4 s give 4 s. One frame is the minimum, so the
    // result stays above zero.
    return std::max({static_cast<float>(frames.size()) * oneFrame, last, oneFrame});
}

const std::string* VideoClip::frameAt(float time) const {
    if (frames.empty()) return nullptr;
    // At 10 frames a second, 0.25 s picks frame 2. Negative times are raised to 0 before the
    // conversion to unsigned, and times past the end hold the last frame.
    const auto i = static_cast<std::size_t>(std::max(0.0f, std::floor(time * frameRate)));
    return &frames[std::min(i, frames.size() - 1)];
}

std::vector<ClipShapeAt> VideoClip::shapesAt(float time) const {
    std::vector<ClipShapeAt> out;
    for (const ClipShape& s : shapes) {
        if (s.keys.empty()) continue;
        // The key pair around the time; before the first and after the last it holds.
        std::size_t next = 0;
        while (next < s.keys.size() && s.keys[next].time <= time) ++next;
        // With keys at 0, 1 and 3 s, time 2 blends the second and third by 0.5. Outside the keys
        // both ends are the same key, the span is 0 and e stays 0.
        const ClipKey& a = s.keys[next == 0 ? 0 : next - 1];
        const ClipKey& b = s.keys[std::min(next, s.keys.size() - 1)];
        const float span = b.time - a.time;
        const float e = span > 0 ? std::clamp((time - a.time) / span, 0.0f, 1.0f) : 0;
        // A key without exactly two corners falls back to the box from (0, 0) to (1, 1).
        auto corner = [](const ClipKey& k, std::size_t i) { return k.box.size() == 2 ? k.box[i] : Vec2{static_cast<float>(i), static_cast<float>(i)}; };
        // The words are passed as a pointer into this clip, so the result must not outlive it or a
        // change to its shapes.
        out.push_back({s.kind, lerp(corner(a, 0), corner(b, 0), e), lerp(corner(a, 1), corner(b, 1), e),
                       lerp(a.color, b.color, e), &s.words});
    }
    return out;
}

void VideoClip::check(const std::function<void(const std::string&)>& fault) const {
    if (frames.empty() && shapes.empty()) fault("frames: a clip needs frames or shapes");
    if (frameRate <= 0) fault("frameRate: must be above 0");
    if (length < 0) fault("length: must not be negative");
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (frames[i].empty()) fault("frames[" + std::to_string(i) + "]: a frame names no picture");
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const std::string at = "shapes[" + std::to_string(i) + "]";
        const ClipShape& s = shapes[i];
        if (s.keys.empty()) fault(at + ".keys: a shape needs at least one key");
        if (s.kind == ClipShapeKind::Words && s.words.empty()) fault(at + ".words: a Words shape needs its words");
        for (std::size_t k = 0; k < s.keys.size(); ++k) {
            const std::string key = at + ".keys[" + std::to_string(k) + "]";
            if (s.keys[k].box.size() != 2) fault(key + ".box: expected [[left, bottom], [right, top]]");
            // Equal times are accepted and make the shape jump, since shapesAt() then starts from
            // the later key.
            if (k > 0 && s.keys[k].time < s.keys[k - 1].time) fault(key + ".time: keys must be in time order");
        }
    }
}

}  // namespace eng

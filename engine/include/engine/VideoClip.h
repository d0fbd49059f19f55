#pragma once
// A clip: our own animated picture, a record of records/videos.json (or of a
// scene), played by a VideoPlayer. Either a run of pictures of pictures.json
// shown one after another at frameRate, or shapes whose box and colour move
// between keyframes (both may be given: the shapes are drawn over the frame).
//
//     { "class": "VideoClip", "records": {
//         "Splash": { "frameRate": 2, "frames": ["Logo", "Logo Dim"], "loop": false },
//         "Pulse":  { "length": 2, "background": "#101018",
//                     "shapes": [ { "kind": "Ellipse", "keys": [
//                         { "time": 0, "box": [[0.4, 0.4], [0.6, 0.6]], "color": "#ff0000" },
//                         { "time": 1, "box": [[0.1, 0.1], [0.9, 0.9]], "color": "#ffff00" } ] } ] } } }
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Fields.h"
#include "engine/Math.h"

namespace eng {

enum class ClipShapeKind { Rect, Ellipse, Words };

template <>
struct EnumNames<ClipShapeKind> {
    static constexpr std::array<const char*, 3> names{"Rect", "Ellipse", "Words"};
};

struct ClipKey {
    float time = 0;                                   // seconds from the clip's start; default 0
    std::vector<Vec2> box{{0, 0}, {1, 1}};            // [bottom-left, top-right] in fractions of the picture; default all of it
    Color color;                                      // default white
    EQ_FIELDS(ClipKey, time, box, color)
};

struct ClipShape {
    ClipShapeKind kind = ClipShapeKind::Rect;  // default Rect
    std::string words;                         // Words: the text; default none
    std::vector<ClipKey> keys;                 // in time order; before the first and after the last key it holds still
    EQ_FIELDS(ClipShape, kind, words, keys)
};

// A shape of a clip at one moment.
struct ClipShapeAt {
    ClipShapeKind kind;
    Vec2 min, max;
    Color color;
    const std::string* words;
};

struct VideoClip {
    float frameRate = 12;             // frames a second; default 12
    float length = 0;                 // seconds; default 0: as long as its frames (frames / frameRate), else its last key
    std::vector<std::string> frames;  // pictures of pictures.json, in order; default none
    std::vector<ClipShape> shapes;    // keyframed shapes; default none
    Color background{0, 0, 0, 1};     // behind the shapes of a shapes-only clip; default black
    EQ_RECORD(VideoClip, frameRate, length, frames, shapes, background)

    // How long one play lasts; at least one frame.
    float duration() const;
    // The picture of the frame showing at that time of a play; null for a
    // clip without frames.
    const std::string* frameAt(float time) const;
    std::vector<ClipShapeAt> shapesAt(float time) const;
    // Each fault, as "field: what is wrong"; the record store reports them
    // when it reads the clip, naming the file and the clip.
    void check(const std::function<void(const std::string&)>& fault) const;
};

}  // namespace eng

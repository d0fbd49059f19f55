#include "engine/render/PictureBook.h"

#include "engine/Fields.h"

namespace eng::render {
namespace {

// Pictures refer to nothing in a scene.
struct NoReferences : FieldContext {
    void referObject(std::string, std::string, std::function<bool(SceneObject*)>) override {}
    void* findRecord(std::type_index, std::string_view) override { return nullptr; }
};

// Returns an empty string on success and the complaint otherwise, as readShape() does. The output
// stays untouched on an error.
std::string readBox(const nlohmann::json& j, Rect& out) {
    float v[4];
    if (std::string err = detail::readFloats(j, v, 4, "[left, bottom, right, top]"); !err.empty()) return err;
    // Equal edges pass, so a box may have no width or height.
    if (v[2] < v[0] || v[3] < v[1]) return "a box's right and top must not be below its left and bottom";
    out = {{v[0], v[1]}, {v[2], v[3]}};
    return {};
}

// The first key found in the order rect, ellipse, triangle, words decides the kind, and any later
// one is ignored. The colour is read before that because it applies to all four.
std::string readShape(const nlohmann::json& j, PictureShape& s) {
    if (!j.is_object()) return "expected a shape object";
    NoReferences none;
    if (j.contains("color"))
        if (std::string err = FieldValue<Color>::read(j["color"], s.color, none); !err.empty()) return "color: " + err;
    if (j.contains("rect")) {
        s.kind = PictureShape::Kind::Rect;
        return readBox(j["rect"], s.box);
    }
    if (j.contains("ellipse")) {
        s.kind = PictureShape::Kind::Ellipse;
        return readBox(j["ellipse"], s.box);
    }
    if (j.contains("triangle")) {
        s.kind = PictureShape::Kind::Triangle;
        const auto& t = j["triangle"];
        if (!t.is_array() || t.size() != 3) return "triangle: expected three points [[x, y], [x, y], [x, y]]";
        for (std::size_t i = 0; i < 3; ++i)
            if (std::string err = FieldValue<Vec2>::read(t[i], s.points[i], none); !err.empty())
                return "triangle: " + err;
        return {};
    }
    if (j.contains("words")) {
        s.kind = PictureShape::Kind::Words;
        if (!j["words"].is_string()) return "words: expected a string";
        s.words = j["words"].get<std::string>();
        // Box, size and align are optional for words; whatever is left out keeps the value a new
        // PictureShape starts with.
        if (j.contains("box"))
            if (std::string err = readBox(j["box"], s.box); !err.empty()) return "box: " + err;
        if (j.contains("size")) {
            if (std::string err = FieldValue<float>::read(j["size"], s.size, none); !err.empty()) return "size: " + err;
            if (s.size <= 0) return "size: must be above 0";
        }
        if (j.contains("align"))
            if (std::string err = FieldValue<Vec2>::read(j["align"], s.align, none); !err.empty())
                return "align: " + err;
        return {};
    }
    return "a shape is one of rect, ellipse, triangle or words";
}

// Lets callers pass over an absent file silently, so a project without dialogue or characters gets
// no report.
bool exists(const ContentFolder& content, const char* file) {
    const auto path = content.file(file);
    return path && std::filesystem::exists(*path);
}

}  // namespace

void PictureBook::load(const ContentFolder& content, const ContentReport& report) {
    // Clearing first makes a reload drop pictures whose source has gone. It also invalidates
    // pointers handed out by find().
    pictures_.clear();
    readDescribed(content, report);
    // Speech pictures and portraits from the story's records, unless described above.
    auto fromRecords = [&](const char* file, const char* text, Picture (*make)(std::string_view, std::string)) {
        if (!exists(content, file)) return;
        auto json = content.readJson(file, report);
        if (!json || !json->is_object() || !(*json)["records"].is_object()) return;
        for (const auto& [id, record] : (*json)["records"].items()) {
            if (!record.is_object() || !record["picture"].is_string()) continue;
            const std::string picture = record["picture"].get<std::string>();
            // The first source to claim a name keeps it. If a dialogue record and a character
            // record both ask for the same picture, the speech bubble stays, because dialogue is
            // read first; a described picture beats both.
            if (picture.empty() || pictures_.count(picture)) continue;
            // A line without words draws nothing; the scene check names it where a scene shows it.
            if (!record.contains(text)) continue;
            if (!record[text].is_string()) {
                report(content.display(file) + ": record \"" + id + "\": " + text + ": expected a string");
                continue;
            }
            pictures_[picture] = make(picture, record[text].get<std::string>());
        }
    };
    fromRecords(kDialogueFile, "words", &PictureBook::speech);
    fromRecords(kCharacterFile, "name", &PictureBook::portrait);
}

// An entry is tried as speech, then prop, then shapes. One that is rejected outright adds no
// picture, so its name stays free for the story's records.
void PictureBook::readDescribed(const ContentFolder& content, const ContentReport& report) {
    if (!exists(content, kFile)) return;
    const std::string where = content.display(kFile);
    auto json = content.readJson(kFile, report);
    if (!json) return;
    if (!json->is_object() || !(*json)["pictures"].is_object()) {
        report(where + ": expected { \"pictures\": { name: picture, ... } }");
        return;
    }
    for (const auto& [name, entry] : (*json)["pictures"].items()) {
        const std::string here = where + ": picture \"" + name + "\": ";
        if (entry.is_object() && entry.contains("speech")) {
            if (!entry["speech"].is_string()) report(here + "speech: expected the words as a string");
            else pictures_[name] = speech(name, entry["speech"].get<std::string>());
            continue;
        }
        // A prop picture has no shapes and carries the template name instead. "props/items/Hammer"
        // is accepted only if prefabs/props/items/Hammer.json exists.
        if (entry.is_object() && entry.contains("prop")) {
            if (!entry["prop"].is_string() || entry["prop"].get<std::string>().empty())
                report(here + "prop: expected the name of a template, as \"props/items/Hammer\"");
            else if (!exists(content, ("prefabs/" + entry["prop"].get<std::string>() + ".json").c_str()))
                report(here + "prop: no template prefabs/" + entry["prop"].get<std::string>() + ".json");
            else
                pictures_[name] = Picture{name, {}, entry["prop"].get<std::string>()};
            continue;
        }
        if (!entry.is_object() || !entry.contains("shapes") || !entry["shapes"].is_array()) {
            report(here + "expected { \"shapes\": [ ... ] }, { \"speech\": \"words\" } or { \"prop\": \"template\" }");
            continue;
        }
        Picture picture{name, {}, {}};
        std::size_t index = 0;
        // A bad shape is left out while the others stay. The index counts bad ones too, so it
        // matches the position in the file: with the second of three faulty, "shape 1" is reported
        // and two are kept.
        for (const auto& shape : entry["shapes"]) {
            PictureShape s;
            if (std::string err = readShape(shape, s); !err.empty())
                report(here + "shape " + std::to_string(index) + ": " + err);
            else
                picture.shapes.push_back(std::move(s));
            ++index;
        }
        pictures_[name] = std::move(picture);
    }
}

// Null means there is no such picture. The pointer leads into pictures_, so it must not be kept
// across a load().
const Picture* PictureBook::find(std::string_view name) const {
    auto it = pictures_.find(name);
    return it == pictures_.end() ? nullptr : &it->second;
}

Picture PictureBook::placeholder(std::string_view name) {
    using K = PictureShape::Kind;
    Picture p{std::string(name), {}, {}};
    // Built-in pictures use coordinates from 0 to 1 with y upwards, and list their shapes back to
    // front. The dark square leaves a magenta border of 0.05 all round.
    p.shapes.push_back({K::Rect, {{0, 0}, {1, 1}}, {}, {1, 0, 1, 1}, {}, 0, {}});
    p.shapes.push_back({K::Rect, {{0.05f, 0.05f}, {0.95f, 0.95f}}, {}, {0.25f, 0.25f, 0.25f, 1}, {}, 0, {}});
    p.shapes.push_back({K::Words, {{0.1f, 0.1f}, {0.9f, 0.9f}}, {}, {1, 1, 1, 1}, std::string(name), 0.3f, {0.5f, 0.5f}});
    return p;
}

Picture PictureBook::speech(std::string_view name, std::string words) {
    using K = PictureShape::Kind;
    const Color ink{0.1f, 0.08f, 0.06f, 1}, paper{1, 0.98f, 0.92f, 1};
    Picture p{std::string(name), {}, {}};
    // A dark rim, the paper inside it, and a tail pointing down-left to the speaker.
    p.shapes.push_back({K::Triangle, {}, {{0.12f, 0.3f}, {0.3f, 0.3f}, {0.04f, 0.0f}}, ink, {}, 0, {}});
    p.shapes.push_back({K::Rect, {{0.0f, 0.2f}, {1.0f, 1.0f}}, {}, ink, {}, 0, {}});
    // Must follow the dark rectangle: it covers the rim from 0.2 to 0.23 and meets the paper's
    // lower edge at 0.23, which makes bubble and tail one open area.
    p.shapes.push_back({K::Triangle, {}, {{0.14f, 0.23f}, {0.27f, 0.23f}, {0.07f, 0.04f}}, paper, {}, 0, {}});
    p.shapes.push_back({K::Rect, {{0.02f, 0.23f}, {0.98f, 0.97f}}, {}, paper, {}, 0, {}});
    p.shapes.push_back({K::Words, {{0.04f, 0.25f}, {0.96f, 0.95f}}, {}, ink, std::move(words), 0.3f, {0.5f, 0.5f}});
    return p;
}

Picture PictureBook::portrait(std::string_view name, std::string character) {
    using K = PictureShape::Kind;
    const Color backdrop{0.85f, 0.8f, 0.7f, 1}, figure{0.25f, 0.22f, 0.2f, 1}, plate{0.1f, 0.08f, 0.06f, 0.85f};
    Picture p{std::string(name), {}, {}};
    // Head and shoulders in silhouette, with the character's name on a plate.
    p.shapes.push_back({K::Rect, {{0, 0}, {1, 1}}, {}, backdrop, {}, 0, {}});
    p.shapes.push_back({K::Ellipse, {{0.15f, 0.0f}, {0.85f, 0.5f}}, {}, figure, {}, 0, {}});
    // The head starts at 0.38 and the shoulders end at 0.5, so the two ellipses overlap into one
    // figure.
    p.shapes.push_back({K::Ellipse, {{0.32f, 0.38f}, {0.68f, 0.82f}}, {}, figure, {}, 0, {}});
    // Comes after the figure, so the slightly transparent plate lies over the shoulders, and
    // before the name, which has to stay readable on it.
    p.shapes.push_back({K::Rect, {{0, 0}, {1, 0.2f}}, {}, plate, {}, 0, {}});
    p.shapes.push_back({K::Words, {{0.04f, 0.02f}, {0.96f, 0.18f}}, {}, {1, 1, 1, 1}, std::move(character), 0.14f, {0.5f, 0.5f}});
    return p;
}

}  // namespace eng::render

/*
 * Loads named data records from JSON on first request and keeps them by id. A lookup that misses
 * reads the one file its id points to and then looks again, while scenes hand in records of their
 * own directly. Both ways create a whole batch of records first and read the fields afterwards.
 * Reading a field can come back into the lookup for another record, so one file may pull in others
 * recursively. Faults go to the report callback, and loading goes on with what is left.
 */
#include "engine/RecordStore.h"

#include <vector>

#include "engine/ClassRegistry.h"

namespace eng {
namespace {

// Records are read outside any scene: they may name other records, never objects.
class RecordContext : public FieldContext {
public:
    RecordContext(RecordStore& store, const ContentReport& report, std::string where)
        : store_(store), report_(report), where_(std::move(where)) {}
    void referObject(std::string, std::string, std::function<bool(SceneObject*)>) override {
        report_(where_ + ": a record cannot refer to scene objects");
    }
    // This call closes the recursion: the store may load a further file while a field of the
    // current one is still being read.
    void* findRecord(std::type_index type, std::string_view id) override { return store_.find(type, id); }

private:
    RecordStore& store_;
    const ContentReport& report_;
    std::string where_;
};

}  // namespace

RecordStore::RecordStore(ContentFolder content, ContentReport report)
    : content_(std::move(content)), report_(std::move(report)) {}

// The last slash splits the id: "weapons/swords/long" is record "long" in
// records/weapons/swords.json. An id without a slash, or whose only slash comes first, names no
// file. A record of another type also gives null, so the caller can cast the result to the type it
// asked for.
void* RecordStore::find(std::type_index type, std::string_view id) {
    auto it = records_.find(id);
    if (it == records_.end()) {
        const std::size_t slash = id.rfind('/');
        if (slash == std::string_view::npos || slash == 0) return nullptr;
        readFile(std::string(id.substr(0, slash)));
        it = records_.find(id);
        if (it == records_.end()) return nullptr;
    }
    return it->second.type == type ? it->second.record.get() : nullptr;
}

// The first record under an id stays. Null for a duplicate tells the caller to skip its fields,
// which would otherwise overwrite the record already there.
void* RecordStore::create(const std::string& id, const ClassInfo& info, const std::string& file) {
    if (auto it = records_.find(id); it != records_.end()) {
        report_(file + ": record \"" + id + "\" is already written in " + it->second.file);
        return nullptr;
    }
    std::shared_ptr<void> record = info.createRecord();
    // Taken before the move below; the map entry then owns the object, whose address does not
    // change as more records are added.
    void* raw = record.get();
    records_.emplace(id, Entry{info.type, std::move(record), file});
    return raw;
}

void RecordStore::readFields(const std::string& file, const Pending& p) {
    for (const auto& [key, value] : p.fields->items()) {
        if (key == "class") continue;
        const std::string where = file + ": " + p.name + ": " + p.info->name + "." + key;
        const FieldInfo* field = p.info->field(key);
        if (!field) {
            report_(where + ": unknown field");
            continue;
        }
        RecordContext ctx(*this, report_, where);
        if (std::string err = field->read(p.record, value, ctx); !err.empty()) report_(where + ": " + err);
    }
    // Runs once this record's own fields are read. Records it names may still be unfilled, such as
    // those later in the same batch.
    if (p.info->checkRecord)
        p.info->checkRecord(p.record, [&](const std::string& fault) { report_(file + ": " + p.name + ": " + p.info->name + "." + fault); });
}

// The path enters readFiles_ before parsing. Files that name each other's records therefore do not
// load in a circle, and a broken file is reported once.
void RecordStore::readFile(const std::string& stem) {
    const std::string relative = "records/" + stem + ".json";
    const auto path = content_.file(relative);
    // An id whose file does not exist is simply not there; the field asking says so.
    if (!path || !std::filesystem::is_regular_file(*path) || !readFiles_.insert(relative).second) return;
    const std::string file = content_.display(relative);
    auto json = content_.readJson(relative, report_);
    if (!json) return;
    // The object test must come first, since indexing any other JSON kind by key throws. A missing
    // key yields null, which fails the kind test after it.
    if (!json->is_object() || !(*json)["class"].is_string() || !(*json)["records"].is_object()) {
        report_(file + ": expected { \"class\": \"<record class>\", \"records\": { ... } }");
        return;
    }
    const std::string className = (*json)["class"].get<std::string>();
    const ClassInfo* info = ClassRegistry::instance().find(className);
    if (!info || !info->isRecord()) {
        report_(file + ": unknown record class \"" + className + "\"");
        return;
    }
    // Every record exists before any field is read, so records of one file may
    // name each other in any order.
    std::vector<Pending> pending;
    for (const auto& [name, fields] : (*json)["records"].items()) {
        if (!fields.is_object()) {
            report_(file + ": " + name + ": expected an object of field values, found " + detail::jsonKind(fields));
            continue;
        }
        if (void* r = create(stem + "/" + name, *info, file)) pending.push_back({r, info, name, &fields});
    }
    for (const Pending& p : pending) readFields(file, p);
}

// Shares readFiles_ with readFile, so handing in the same scene again adds nothing. Here each
// record names its own class, and record "key" of scene "intro" gets the id "intro/key".
void RecordStore::addSceneRecords(const std::string& scene, const std::string& relative, const FieldJson& records) {
    if (!readFiles_.insert(relative).second) return;
    const std::string file = content_.display(relative);
    if (!records.is_object()) {
        report_(file + ": records: expected an object of named records, found " + detail::jsonKind(records));
        return;
    }
    std::vector<Pending> pending;
    for (const auto& [name, fields] : records.items()) {
        const FieldJson* cls = fields.is_object() && fields.contains("class") ? &fields["class"] : nullptr;
        if (!cls || !cls->is_string()) {
            report_(file + ": records: " + name + ": expected { \"class\": \"<record class>\", ... }");
            continue;
        }
        const ClassInfo* info = ClassRegistry::instance().find(cls->get<std::string>());
        if (!info || !info->isRecord()) {
            report_(file + ": records: " + name + ": unknown record class \"" + cls->get<std::string>() + "\"");
            continue;
        }
        if (void* r = create(scene + "/" + name, *info, file))
            pending.push_back({r, info, "records: " + name, &fields});
    }
    for (const Pending& p : pending) readFields(file, p);
}

}  // namespace eng

#pragma once
// Shared records (item records, camera poses, picture sets) by id.
//
// A record file, records/<stem>.json, holds named records of one class:
//
//     { "class": "Item",
//       "records": { "Key": { "name": "Key", "solName": "Drawer" } } }
//
// and its records are "<stem>/<name>" ("items/Key"); a stem may name a subfolder
// ("house/items/Key"). A scene file may hold records too (see SceneFile.h).
// Each file is read once, the first time one of its ids is asked for, and its
// records live as long as the store, so behaviours may keep plain pointers.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/ContentFolder.h"
#include "engine/Fields.h"

namespace eng {

struct ClassInfo;

class RecordStore {
public:
    RecordStore(ContentFolder content, ContentReport report);

    // The record with that id and class, reading its file if need be; null when
    // there is none.
    void* find(std::type_index type, std::string_view id);
    template <typename R>
    R* find(std::string_view id) {
        return static_cast<R*>(find(typeid(R), id));
    }

    // Reads records/<stem>.json unless it was read before.
    void readFile(const std::string& stem);
    // The records a scene file holds, { "Name": { "class": "Item", ... } }, as
    // "<scene>/<name>"; read once per scene file.
    void addSceneRecords(const std::string& scene, const std::string& file, const FieldJson& records);

    std::size_t size() const { return records_.size(); }
    const ContentFolder& content() const { return content_; }

private:
    struct Entry {
        std::type_index type;
        std::shared_ptr<void> record;
        std::string file;  // where it was written, for messages
    };
    struct Pending {
        void* record;
        const ClassInfo* info;
        std::string name;
        const FieldJson* fields;
    };
    void* create(const std::string& id, const ClassInfo& info, const std::string& file);
    void readFields(const std::string& file, const Pending& p);

    ContentFolder content_;
    ContentReport report_;
    std::map<std::string, Entry, std::less<>> records_;
    std::set<std::string, std::less<>> readFiles_;
};

}  // namespace eng

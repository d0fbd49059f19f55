// eq_validate [content-folder]: checks every record file, template and scene of
// the game's content without playing it. Prints each problem and exits 1 when
// there is any; otherwise prints a one-line summary and exits 0.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/RecordStore.h"
#include "engine/SceneFile.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/render/PictureBook.h"
#include "game/GameClasses.h"
#include "game/audio/ClipLibrary.h"
#include "game/audio/SoundCatalogueCheck.h"
#include "game/hints/ClueBook.h"

namespace fs = std::filesystem;

namespace {

// The JSON files under one subfolder, as paths relative to the content folder.
std::vector<std::string> jsonFiles(const fs::path& root, const std::string& folder) {
    std::vector<std::string> out;
    if (!fs::is_directory(root / folder)) return out;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json")
            out.push_back(entry.path().lexically_relative(root).generic_string());
    std::sort(out.begin(), out.end());
    return out;
}

std::string count(std::size_t n, const char* what) { return std::to_string(n) + " " + what + (n == 1 ? "" : "s"); }

// Every object of a scene by name and by path, as clue books name them.
void collectNames(const eng::SceneObject& o, std::set<std::string>& out) {
    out.insert(o.name());
    out.insert(o.path());
    for (const eng::SceneObject* child : o.children()) collectNames(*child, out);
}

std::string withoutFolderAndExtension(const std::string& relative, const std::string& folder) {
    return relative.substr(folder.size() + 1, relative.size() - folder.size() - 1 - 5);
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path root = argc > 1 ? argv[1] : "content";
    if (argc > 2 || !fs::is_directory(root)) {
        std::fprintf(stderr, "usage: eq_validate [content-folder]   (no folder %s)\n", root.string().c_str());
        return 1;
    }

    // The engine's classes are registered from the start; the game's join them.
    game::registerGameClasses(eng::ClassRegistry::instance());

    std::vector<std::string> messages;
    const eng::ContentReport report = [&messages](const std::string& m) { messages.push_back(m); };
    // Anything the engine itself logs as an error while building counts too.
    eng::log::setSink([&messages](const eng::LogLine& line) {
        if (line.level == eng::LogLevel::Error) messages.push_back(line.text);
    });

    eng::World world;
    const eng::ContentFolder content(root);
    eng::RecordStore records(content, report);

    const std::vector<std::string> recordFiles = jsonFiles(root, "records");
    for (const std::string& file : recordFiles) records.readFile(withoutFolderAndExtension(file, "records"));

    // Every clip is made, as at start-up, so a broken recipe shows here.
    game::ClipLibrary(content).loadInto(world.audio(), report);
    game::SoundCatalogueCheck sounds;
    std::map<std::string, std::set<std::string>> sceneNames;  // by the clue book's id each scene would have
    auto inspector = [&](const std::string& file) {
        return [&sounds, &content, &sceneNames, file](const std::vector<eng::SceneObject*>& roots) {
            sounds.collect(content.display(file), roots);
            std::set<std::string>& names = sceneNames[game::ClueBook::idFor(fs::path(file).stem().string())];
            for (const eng::SceneObject* root : roots) collectNames(*root, names);
        };
    };
    // The pictures the interface draws, and the story's speech pictures and portraits.
    eng::render::PictureBook pictures;
    pictures.load(content, report);

    const std::vector<std::string> prefabs = jsonFiles(root, "prefabs");
    for (const std::string& file : prefabs)
        eng::SceneFile::checkPrefab(world, records, withoutFolderAndExtension(file, "prefabs"), report, inspector(file));

    // Every scene under scenes/, and any the build list names elsewhere.
    const std::vector<std::string> buildList = eng::SceneManager::readBuildList(content, report);
    std::vector<std::string> scenes = jsonFiles(root, "scenes");
    for (const std::string& file : buildList)
        if (!file.empty() && fs::is_regular_file(root / file) &&
            std::find(scenes.begin(), scenes.end(), file) == scenes.end())
            scenes.push_back(file);
    for (const std::string& file : scenes) eng::SceneFile::checkScene(world, records, file, report, inspector(file));
    // A chapter's clue book names objects of its own scene, and pictures of the book.
    for (const std::string& file : recordFiles) {
        if (!file.starts_with("records/clues/")) continue;
        const std::string id = withoutFolderAndExtension(file, "records") + "/book";
        const std::string where = content.display(file) + ": ";
        const game::ClueBook* book = records.find<game::ClueBook>(id);
        auto scene = sceneNames.find(id);
        if (!book) messages.push_back(where + "holds no ClueBook record \"book\"");
        else if (scene == sceneNames.end()) messages.push_back(where + "no scene of the content has this clue book's name");
        else {
            auto exists = [&](const std::string& name) { return scene->second.contains(name); };
            for (const std::string& problem : book->problems(exists)) messages.push_back(where + problem);
            for (const game::Clue& clue : book->clues)
                if (!clue.picture.empty() && !pictures.find(clue.picture))
                    messages.push_back(where + "clue \"" + clue.object + "\": no picture \"" + clue.picture + "\" in pictures.json");
        }
    }
    const bool wholeGame = std::filesystem::exists(root / game::ClipLibrary::kRecipes);
    for (const std::string& m : sounds.problems(world.audio(), wholeGame)) messages.push_back(m);

    for (const std::string& m : messages) std::printf("%s\n", m.c_str());
    if (!messages.empty()) {
        std::printf("%s in %s\n", count(messages.size(), "problem").c_str(), root.string().c_str());
        return 1;
    }
    std::printf("%s: %s (%zu in the build list), %s, %s in %s, %s, %s: no problems\n", root.string().c_str(),
                count(scenes.size(), "scene").c_str(), buildList.size(), count(prefabs.size(), "prefab").c_str(),
                count(records.size(), "record").c_str(), count(recordFiles.size(), "file").c_str(),
                count(world.audio().clips().size(), "clip").c_str(), count(pictures.pictures().size(), "picture").c_str());
    return 0;
}

/*
 * Moves integers between named class-wide values and a script-data record, using the rows of
 * memberTable whose chapterName matches this scene's. Saving captures the values into
 * setScriptData and hands that to SerializationManager; loading reads a record into getScriptData
 * and applies it from there. The values cross as text, so they are parsed on capture and printed
 * on apply. A load can come from a puzzle's start or from LateStart, and loadedThisVisit_ makes a
 * puzzle's request do nothing once either has run.
 */
#include "game/save/ScriptDataToSave.h"

#include <charconv>
#include <optional>
#include <variant>

#include "engine/ClassValues.h"
#include "engine/Log.h"
#include "game/save/RecordSchema.h"
#include "game/save/SerializationManager.h"

namespace game {

namespace {

void reportUnbound(std::string_view classValue, std::string_view consequence) {
    eng::log::warning("ScriptDataToSave: " + std::string(classValue) +
                      " is not a registered integer class-wide value; " + std::string(consequence));
}

// The whole text must be one 32-bit integer: "12" gives 12, while "", "12a", "+5" and "3000000000"
// give nothing.
std::optional<std::int32_t> readInteger(std::string_view classValue) {
    const auto text = eng::ClassValues::instance().read(classValue);
    if (!text) return std::nullopt;
    std::int32_t value = 0;
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
    return value;
}

// Finds the name used in warnings by comparing member pointers with the schema's table.
std::string memberName(std::int32_t ScriptData::*member) {
    for (const auto& m : schema::kScriptDataMembers)
        if (m.field == member) return std::string(m.name);
    return "member";
}

}  // namespace

eng::Routine ScriptDataToSave::LateStart() {
    // The load after this wait does not look at loadedThisVisit_, so a record a puzzle has already
    // loaded is read and applied again.
    co_await eng::Wait(0.3f);
    OnLoad();
}

void ScriptDataToSave::OnSave() {
    // The old file is not deleted first: Save replaces it only once the new
    // record is whole, so a save that fails keeps the last progress.
    GetValues(chapterName);
    SerializationManager::Save(fileScriptName, setScriptData);
}

void ScriptDataToSave::loadAtPuzzleStart() {
    ScriptDataToSave* saver = scriptDataToSaveInstance.get();
    if (saver && !saver->loadedThisVisit_) saver->OnLoad();
}

void ScriptDataToSave::OnLoad() {
    // Set before the file is looked for, so a missing, unreadable or wrong-kind record also counts
    // and later puzzle starts do not try again.
    loadedThisVisit_ = true;
    const auto path = SerializationManager::savePath(fileScriptName);
    auto record = SerializationManager::Load(path);  // nothing, and no message, when there is no file
    if (!record) return;
    auto* data = std::get_if<ScriptData>(&*record);
    if (!data) {
        eng::log::warning(path.string() + " holds a scene-object record, not a script-data record; nothing is applied");
        return;
    }
    getScriptData = *data;
    SetValues(chapterName);
}

void ScriptDataToSave::GetValues(std::string_view group) { captureValues(memberTable, group, setScriptData); }

void ScriptDataToSave::SetValues(std::string_view group) { applyValues(memberTable, group, getScriptData); }

void ScriptDataToSave::captureValues(std::span<const ScriptValueBinding> rows, std::string_view group,
                                     ScriptData& record) {
    for (const ScriptValueBinding& row : rows) {
        if (row.chapterName != group) continue;
        if (auto value = readInteger(row.classValue))
            record.*row.member = *value;
        else
            reportUnbound(row.classValue, "it is not saved");
    }
}

void ScriptDataToSave::applyValues(std::span<const ScriptValueBinding> rows, std::string_view group,
                                   const ScriptData& record) {
    for (const ScriptValueBinding& row : rows) {
        if (row.chapterName != group) continue;
        std::int32_t value = record.*row.member;
        // Capping comes before the range check, so a capped value passes it. For chapterOpen, 1 to
        // 6 and capped, a saved 9 becomes 6, while 0 is still refused; bookdone is not capped, so
        // a 9 there is skipped.
        if (row.capped && value > row.highest) {
            eng::log::warning("ScriptDataToSave: the saved " + memberName(row.member) + " " + std::to_string(value) +
                              " is above " + std::to_string(row.highest) + "; it is taken as " +
                              std::to_string(row.highest));
            value = row.highest;
        }
        if (value < row.lowest || value > row.highest) {
            eng::log::warning("ScriptDataToSave: the saved " + memberName(row.member) + " " + std::to_string(value) +
                              " is outside " + std::to_string(row.lowest) + ".." + std::to_string(row.highest) +
                              "; " + std::string(row.classValue) + " keeps its value");
            continue;
        }
        if (!eng::ClassValues::instance().write(row.classValue, std::to_string(value)))
            reportUnbound(row.classValue, "its saved value is not applied");
    }
}

}  // namespace game

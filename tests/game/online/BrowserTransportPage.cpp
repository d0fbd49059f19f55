// The cloud database client on the browser's own transport, in a page of the
// browser test tests/apps/web/transport.test.mjs: the page asks through the
// functions below, and the answers and log lines come back to it as texts.
#include <emscripten.h>

#include <memory>
#include <string>

#include "engine/Log.h"
#include "game/online/HttpCloudDatabase.h"

EM_JS(void, eq_page_answer, (const char* text), { Module.eqAnswers.push(UTF8ToString(text)); });
EM_JS(void, eq_page_log, (const char* level, const char* text),
      { Module.eqLog.push(UTF8ToString(level) + ": " + UTF8ToString(text)); });
EM_JS(void, eq_page_ready, (), { Module.eqReady = true; });

namespace {

using game::online::CloudDatabase;
using game::online::HttpCloudDatabase;

std::unique_ptr<HttpCloudDatabase> database;

void open() { database = std::make_unique<HttpCloudDatabase>(game::online::makePlatformHttpTransport()); }

}  // namespace

// What a read found: "record JSON", "no record" or "failed".
extern "C" EMSCRIPTEN_KEEPALIVE void eq_page_read(const char* address, const char* path) {
    database->readOnce(address, path, [](std::optional<CloudDatabase::Snapshot> found) {
        const std::string text = !found ? "failed" : found->exists ? "record " + found->json : "no record";
        eq_page_answer(text.c_str());
    });
}

extern "C" EMSCRIPTEN_KEEPALIVE void eq_page_write(const char* address, const char* path, const char* json) {
    database->setRawJsonValue(address, path, json);
}

// A new client in place of the old one, which abandons what it had under way.
extern "C" EMSCRIPTEN_KEEPALIVE void eq_page_reopen() { open(); }

int main() {
    eng::log::setSink(
        [](const eng::LogLine& line) { eq_page_log(eng::log::levelName(line.level), line.text.c_str()); });
    open();
    eq_page_ready();
    return 0;
}

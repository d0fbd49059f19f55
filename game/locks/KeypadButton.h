#pragma once
// What the keys of the five keypad members share. Every digit key and the back
// key of a keypad carry the member's button behaviour; the tap handler steps the
// member's counter first and then calls Clicked or Back, which fill or erase the
// display position the counter names and the class-wide typed value behind it.
//
// A member (Self) provides:
//   static int& counter();                    its counter in PlayerController
//   static std::array<Typed*, N> typed();     its typed values, position 1 first
//   std::array<eng::Ref<eng::Renderer>*, N> positions();   Pos1 .. PosN
// and may hide cleared(position), what erasing a position leaves there.
#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace game {

// The keyboards type text; a position nothing was typed into holds no text at
// all, so it never equals an expected letter. The number locks type ints.
template <typename Value>
using TypedValue = std::conditional_t<std::is_same_v<Value, std::string>, std::optional<std::string>, Value>;

template <typename Self, typename Value, int N>
class KeypadButton : public eng::Behaviour {
public:
    using Typed = TypedValue<Value>;

    eng::Material numberMaterial;  // how a display position shows this key's value
    eng::Material Empty;           // how an empty display position looks
    Value buttonValue{};           // what this key types
    EQ_FIELDS(KeypadButton, numberMaterial, Empty, buttonValue)

    virtual void Clicked() {
        playSound("Digital Button");
        const int c = Self::counter();
        if (c < 1 || c > N) return;  // N + 1: the display is full
        *Self::typed()[c - 1] = buttonValue;
        show(c, numberMaterial, text(buttonValue));
    }

    virtual void Back() {
        playSound("Digital Button");
        const int c = Self::counter();
        if (c < 0 || c > N - 1) return;  // -1: nothing was typed
        *Self::typed()[c] = Self::cleared(c + 1);
        show(c + 1, Empty, "");
    }

    static Typed cleared(int /*position*/) { return Typed{}; }

private:
    static std::string text(const std::string& v) { return v; }
    static std::string text(int v) { return std::to_string(v); }

    // The material carries the colour; the label carries the digit or letter.
    void show(int position, const eng::Material& look, std::string label) {
        eng::Renderer* display = static_cast<Self*>(this)->positions()[position - 1]->get();
        if (!display) {
            eng::log::error(std::string(Self::kClassName) + " on '" + object().path() + "' has no Pos" +
                            std::to_string(position) + "; the display does not change");
            return;
        }
        if (display->materials.empty()) display->materials.push_back(look);
        else display->materials[0] = look;
        display->label = std::move(label);
    }
};

}  // namespace game

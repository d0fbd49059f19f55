#pragma once
// The operations a behaviour offers to interface widgets (a button's or
// slider's binding in a scene file), declared once beside the class:
//
//     void SetMusicVolume(float volume);   // a slider's new value
//     void GetMusicVolume();
//     EQ_OPERATIONS(VolumeSlider, SetMusicVolume, GetMusicVolume)
//
// An operation takes nothing, or the slider's value (0 from a button). The
// scene check refuses a binding to a name no behaviour on its target declares.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Fields.h"

namespace eng {

class Behaviour;

class OperationTable {
public:
    struct Entry {
        std::string name;
        std::function<void(Behaviour&, float)> run;
    };
    explicit OperationTable(std::vector<Entry> entries) : entries_(std::move(entries)) {}

    const Entry* find(std::string_view name) const {
        for (const Entry& e : entries_)
            if (e.name == name) return &e;
        return nullptr;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries_) out.push_back(e.name);
        return out;
    }

    template <typename T>
    static Entry entry(const char* name, void (T::*op)()) {
        return {name, [op](Behaviour& b, float) { (static_cast<T&>(b).*op)(); }};
    }
    template <typename T>
    static Entry entry(const char* name, void (T::*op)(float)) {
        return {name, [op](Behaviour& b, float value) { (static_cast<T&>(b).*op)(value); }};
    }

private:
    std::vector<Entry> entries_;
};

}  // namespace eng

#define EQ_OPERATION_ENTRY_(op) ::eng::OperationTable::entry<Self_>(#op, &Self_::op),
#define EQ_OPERATIONS(Class, ...)                                                        \
    static const ::eng::OperationTable& operationTable() {                               \
        using Self_ = Class;                                                             \
        static const ::eng::OperationTable table({EQ_FOR_EACH_(EQ_OPERATION_ENTRY_, __VA_ARGS__)}); \
        return table;                                                                    \
    }                                                                                    \
    const ::eng::OperationTable* operations() const override { return &operationTable(); }

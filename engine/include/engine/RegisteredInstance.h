#pragma once
// The one instance of a behaviour class that others reach without a scene
// reference:
//
//     class Inventory : public eng::Behaviour {
//     public:
//         static inline eng::RegisteredInstance<Inventory> instance{
//             "Inventory", "More than one instance of Inventory found!"};
//         void setUp() override { instance.claim(*this); }
//     };
//
// - claim() at set-up: when the reference still names a live object, the
//   newcomer logs the class's warning (none when it is empty) and stays
//   unregistered (and alive);
//   otherwise the newcomer becomes the instance. takeOver() instead replaces
//   the instance silently, for classes whose latest instance wins.
// - An instance that has been destroyed (its scene unloaded) reads as empty, so
//   the first instance in the next scene registers itself.
// - Callers go through get(); when no instance exists it logs one error naming
//   the class (again only after an instance has come and gone) and returns null,
//   so the caller skips the call instead of crashing. find() returns null
//   without a word, for callers in whose scenes the class is rightly absent.
#include <string>

#include "engine/Log.h"
#include "engine/Ref.h"

namespace eng {

template <typename T>
class RegisteredInstance {
public:
    RegisteredInstance(const char* className, const char* duplicateWarning)
        : className_(className), duplicateWarning_(duplicateWarning) {}

    bool claim(T& candidate) {
        if (T* current = ref_.get(); current && current != &candidate) {
            if (*duplicateWarning_) log::warning(duplicateWarning_);
            return false;
        }
        ref_ = Ref<T>(&candidate);
        reportedMissing_ = false;
        return true;
    }
    // For classes whose latest instance wins: registers the candidate over a
    // live one, without a warning.
    void takeOver(T& candidate) {
        ref_ = Ref<T>(&candidate);
        reportedMissing_ = false;
    }

    T* get() {
        T* current = ref_.get();
        if (!current && !reportedMissing_) {
            log::error(std::string("No ") + className_ + " instance in this scene; the call is skipped");
            reportedMissing_ = true;
        }
        return current;
    }
    // Whether an instance is registered, without reporting its absence.
    bool exists() const { return static_cast<bool>(ref_); }
    T* find() const { return ref_.get(); }

private:
    const char* className_;
    const char* duplicateWarning_;
    Ref<T> ref_;
    bool reportedMissing_ = false;
};

}  // namespace eng

#pragma once
// Buttons that load a chapter scene at once, without the curtain (for testing rooms).
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class LoadChapter : public eng::Behaviour {
public:
    EQ_FIELDS(LoadChapter)

    void LoadHouse() { load("House"); }
    void LoadLab() { load("Lab"); }
    void LoadSchool() { load("School"); }
    void LoadOffice() { load("Office"); }
    void LoadWarehouse() { load("Warehouse"); }
    void LoadHospital() { load("Hospital"); }
    EQ_OPERATIONS(LoadChapter, LoadHouse, LoadLab, LoadSchool, LoadOffice, LoadWarehouse, LoadHospital)

private:
    void load(const char* scene);
};

}  // namespace game

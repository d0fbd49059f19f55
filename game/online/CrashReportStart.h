#pragma once
// Checks the cloud platform's dependencies each time its scene starts and,
// when they are all there, starts the cloud app and with it crash reporting.
#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

class CrashReportStart : public eng::Behaviour {
public:
    EQ_FIELDS(CrashReportStart)

    void start() override;
};

}  // namespace game

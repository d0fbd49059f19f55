#pragma once
// The achievement of each chapter, unlocked when the chapter ends. The six
// identifiers are configuration: these defaults, or the scene's values.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"

namespace game {

class Achievments : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<Achievments> achievmentsInstance{
        "Achievments", "More than one instance of achievmentsInstance found!"};
    static constexpr std::array<std::string_view, 6> kChapterNames{"House", "Lab", "School",
                                                                   "Office", "Warehouse", "Hospital"};
    using Identifiers = std::array<std::string, kChapterNames.size()>;  // in chapter order

    // The identifiers of the instance that registered last in this run.
    // Chapters end in scenes that hold no Achievments; their ends unlock these,
    // so the menu scene's values hold there too.
    static inline std::optional<Identifiers> registeredIdentifiers;

    std::string House = "EQACH0000000000001";
    std::string Lab = "EQACH0000000000002";
    std::string School = "EQACH0000000000003";
    std::string Office = "EQACH0000000000004";
    std::string Warehouse = "EQACH0000000000005";
    std::string Hospital = "EQACH0000000000006";
    EQ_FIELDS(Achievments, House, Lab, School, Office, Warehouse, Hospital)

    void setUp() override {
        if (achievmentsInstance.claim(*this)) registeredIdentifiers = identifiers();
    }

    // Unlocks the achievement of the chapter named `Complete`; any other text
    // is passed on as the identifier itself.
    void Unlock(std::string_view Complete);
    // The identifier of a chapter name; any other text unchanged.
    std::string identifierFor(std::string_view name) const;
    Identifiers identifiers() const { return {House, Lab, School, Office, Warehouse, Hospital}; }
    void setIdentifiers(const Identifiers& ids);
};

}  // namespace game

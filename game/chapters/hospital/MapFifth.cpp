/*
 * Supplies the ordered steps of the fifth piece's map visit.
 */
#include "game/chapters/hospital/MapFifth.h"

namespace game {

std::span<const MapPart::Step> MapFifth::steps() const {
    using Do = Step::Do;
    // Static because the returned span points into the table; a plain local array would be gone
    // after the return.
    static constexpr Step kSteps[] = {
        {Do::Wait, 1},       {Do::CloseCurtain}, {Do::Wait, 4},  {Do::ToMap},     {Do::OpenCurtain},
        {Do::Wait, 4},       {Do::Wait, 2},      {Do::CloseCurtain}, {Do::Wait, 4}, {Do::FromMap},
        {Do::OpenCurtain},   {Do::Wait, 3},      {Do::InputOn},  {Do::SlideIn},   {Do::Wait, 1},
        {Do::Dialogue, 0, 33, 2},                {Do::PutAway},
    };
    return kSteps;
}

}  // namespace game

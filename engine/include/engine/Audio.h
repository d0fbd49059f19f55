#pragma once
// Audio sources routed to mixer groups; headless runs record what plays.
// (First cut. To be completed.)
namespace eng {

class Audio {
public:
};

}  // namespace eng

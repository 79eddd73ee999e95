#pragma once

namespace tmb {

// The puzzle the session shows at start-up, as puzzle text with an empty moves section.
extern const char* const kSamplePuzzle;

}  // namespace tmb

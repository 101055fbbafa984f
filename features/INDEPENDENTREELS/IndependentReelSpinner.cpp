// The independent spinner, for the stages whose math flags hold "Independent".
#include "common/Library/IndependentSpinner.h"

namespace rw {
namespace {

const Module module{"IndependentReelSpinner", MakeIndependentSpinner};

}  // namespace
}  // namespace rw

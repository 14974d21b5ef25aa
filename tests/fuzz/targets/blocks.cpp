// The input as a compressed block, and as what goes into one.
#include "foundation/compression/block_codec.h"
#include "fuzz/fuzz_target.h"

namespace rivelane {
namespace {

std::string Packed(std::string_view text) { return std::string(AsText(PackBlock(AsBytes(text)))); }

void Run(std::string_view input) {
  Accepts([&] { UnpackBlock(AsBytes(input)); });
  Ensure(AsText(UnpackBlock(PackBlock(AsBytes(input)))) == input, "it unpacks as it was packed");
}

}  // namespace

FuzzTarget BlocksTarget() {
  const std::string calls = "check, raise, call; check, raise, fold; check, check, check; ";
  return {{Packed("stored"), Packed(calls), Packed(calls + std::string(600, '-') + calls + calls)},
          Run};
}

}  // namespace rivelane

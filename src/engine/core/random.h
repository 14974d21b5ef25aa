// The engine's shared random generator: for looks and variety, never for secrets. Main thread only.
#pragma once

namespace rivelane {

class Random {
 public:
  // From `from` up or down to `to`, which is left out unless the two are equal.
  static int Range(int from, int to);
};

}  // namespace rivelane

// The application's own activity on the simulated phone, and the objects that it hands out.
#pragma once

namespace rivelane {

// Neither has any state: they answer from the settings, and are reached only by name.
struct SimulatedPlayer {};
struct SimulatedActivity {};

// Outside the registry, so that neither scripts nor templates can name these classes.
void DescribeSimulatedActivity();

}  // namespace rivelane

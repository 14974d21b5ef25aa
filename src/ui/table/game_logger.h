// The table's logger, which logs nothing.
#pragma once

namespace rivelane {

class GameLogger {};

}  // namespace rivelane

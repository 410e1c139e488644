#pragma once
// The data check of the park, task and vault tables and the launcher's park data, run once they have
// loaded: one error line per problem, naming the table, row and column (or the launcher's field).

namespace Tidewell {

class GameLaunch;

// The number of problems found; a null launcher skips the launcher's fields.
int CheckParkData(const GameLaunch* launch);

}  // namespace Tidewell

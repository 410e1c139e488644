#pragma once
// The data check of the skin table, run once it has loaded: a row of every grade a box can draw, at
// least one Common hat, and each row's Index inside its slot's run of nine (hats 1-9, clothes 10-18,
// shoes 19-27), which the attendant's look selects its models by. One error line per problem.

namespace Tidewell {

// The number of problems found.
int CheckSkinData();

}  // namespace Tidewell

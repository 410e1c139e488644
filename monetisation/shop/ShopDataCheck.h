#pragma once
// The data check of the shop table, run once it has loaded: every row can be granted (known cost and
// reward kinds, a box offer's three whole numbers, a boost's length), and the rows the game names exist
// (item 1, which park 1 gives a free use, and items 4 to 8 of the live shop). One error line per problem.

// The number of problems found.
int CheckShopData();

#pragma once
// Rounding to the nearest value with ties going to the even neighbour (2.5 -> 2, 3.5 -> 4,
// -2.5 -> -2), the rule the calculators use wherever they round a result.

namespace common {

double roundHalfEven(double x);

// Rounds x to `decimals` places (0 to 22): x is scaled by 10^decimals, rounded with ties
// to even and scaled back, so a value whose scaled double is an exact tie goes to even
// (0.125 -> 0.12) while one that is only close to a tie goes to its nearer side.
double roundHalfEven(double x, int decimals);

}  // namespace common

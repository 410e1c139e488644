#pragma once
// Money as the park's screens show it: the short-number form with the data manager's show-decimal
// setting.

#include <string>

namespace Tidewell {

std::string MoneyText(double num);

}  // namespace Tidewell

#pragma once
// What a scripted run recorded: when each park was entered, and samples over game time of the coins,
// the income per second (the park's own figure and what it really earned) and the visitors served. It
// writes the samples as CSV and, where gnuplot is installed, draws coins and income into a PNG.

#include <filesystem>
#include <string>
#include <vector>

namespace playtest {

struct PlaySample {
  double time = 0;
  int park = 0;
  double coins = 0;
  double incomePerSec = 0;
  double earnedPerSec = 0;
  double diamonds = 0;
  long long served = 0;
};

struct ParkEntry {
  int park = 0;
  double time = 0;
};

class PlayHistory {
 public:
  void Add(const PlaySample& sample) { samples_.push_back(sample); }
  void Entered(int park, double time) { entries_.push_back({park, time}); }

  const std::vector<PlaySample>& samples() const { return samples_; }
  const std::vector<ParkEntry>& entries() const { return entries_; }
  // Game seconds at which the park was entered; negative when it was not.
  double EnteredAt(int park) const;

  // One line per park: when it was entered, how long it was played, the coins and income it reached and
  // the visitors it served.
  std::string Report() const;
  bool WriteCsv(const std::filesystem::path& file) const;
  // Coins and income over game time into `image`; false when gnuplot is missing or fails.
  bool Plot(const std::filesystem::path& csv, const std::filesystem::path& image) const;

 private:
  std::vector<PlaySample> samples_;
  std::vector<ParkEntry> entries_;
};

}  // namespace playtest

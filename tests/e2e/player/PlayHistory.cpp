/*
 * Turns the recorded park entries and samples into a text report, a CSV file and a gnuplot
 * picture. Report ties samples to an entry by park number, while Plot reads the columns by
 * position from a CSV that WriteCsv must have written first.
 */
#include "e2e/player/PlayHistory.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

namespace playtest {

double PlayHistory::EnteredAt(int park) const {
  for (const ParkEntry& entry : entries_) {
    if (entry.park == park) return entry.time;
  }
  return -1;
}

std::string PlayHistory::Report() const {
  std::string text;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    const ParkEntry& entry = entries_[i];
    // A park ends where the next entry begins, and the last one at the final sample. With entries
    // at 0 and 5400 s and a last sample at 7200 s, the parks were played for 1.5 h and 0.5 h.
    const double end = i + 1 < entries_.size() ? entries_[i + 1].time : (samples_.empty() ? entry.time : samples_.back().time);
    double coins = 0;
    double income = 0;
    // Here -1 means no sample of this park yet. The count is last minus first, so samples from 40
    // to 100 report 60 visitors.
    long long servedFrom = -1;
    long long servedTo = 0;
    for (const PlaySample& s : samples_) {
      if (s.park != entry.park) continue;
      coins = std::max(coins, s.coins);
      income = std::max(income, s.incomePerSec);
      if (servedFrom < 0) servedFrom = s.served;
      servedTo = s.served;
    }
    text += fmt::format("park {}: entered at {:.2f} h, played {:.2f} h, coins up to {:.3g}, income up to {:.3g}/s, {} visitors served\n",
                        entry.park, entry.time / 3600, (end - entry.time) / 3600, coins, income,
                        servedFrom < 0 ? 0 : servedTo - servedFrom);
  }
  return text;
}

bool PlayHistory::WriteCsv(const std::filesystem::path& file) const {
  std::ofstream out(file);
  if (!out) return false;
  out << "game_hours,park,coins,income_per_sec,earned_per_sec,diamonds,visitors_served\n";
  for (const PlaySample& s : samples_) {
    out << fmt::format("{:.4f},{},{:.6g},{:.6g},{:.6g},{:.0f},{}\n", s.time / 3600, s.park, s.coins, s.incomePerSec,
                       s.earnedPerSec, s.diamonds, s.served);
  }
  return static_cast<bool>(out);
}

bool PlayHistory::Plot(const std::filesystem::path& csv, const std::filesystem::path& image) const {
  if (std::system("command -v gnuplot >/dev/null 2>&1") != 0) return false;
  const std::filesystem::path script = image.parent_path() / (image.stem().string() + ".gnuplot");
  {
    // The block closes the stream, so the whole script is on disk before gnuplot reads it.
    std::ofstream out(script);
    // A log scale cannot show zero or less; 1/0 makes gnuplot treat such a point as undefined.
    out << "set terminal pngcairo size 1200,700 noenhanced\n"
        << "set output '" << image.string() << "'\n"
        << "set datafile separator ','\n"
        << "set key top left autotitle columnhead\n"
        << "set logscale y\n"
        << "set xlabel 'game hours'\n"
        << "set ylabel 'coins, coins per second'\n"
        << "set grid\n"
        << "plot '" << csv.string() << "' using 1:($3>0?$3:1/0) with lines title 'coins', "
        << "'' using 1:($4>0?$4:1/0) with lines title 'income per second', "
        << "'' using 1:($5>0?$5:1/0) with lines title 'earned per second'\n";
  }
  const std::string command = "gnuplot '" + script.string() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0 && std::filesystem::exists(image);
}

}  // namespace playtest

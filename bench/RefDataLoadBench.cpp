// Loading a config table of 10,000 rows and ten columns, from its file into records; parsing a table whose
// field line is far wider than its rows.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/core/EnumTable.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "framework/refdata/BaseRefDataMgr.h"

namespace {

TIDEWELL_ENUM(BenchKind, int, A = 0, B, C, D, E)

class RefBenchRow : public RefBase {
 public:
  // Each member has its own column in TableText, and between them they cover text, enum, whole
  // number, two widths of floating point and bool, so a load goes through each of those getters.
  int Index = 0;
  std::string Name;
  BenchKind Type = BenchKind::A;
  int Level = 0;
  double Price = 0;
  double Cost = 0;
  float Speed = 0;
  float Multiple = 0;
  bool Unlocked = false;
  std::string Icon;

  // TableText numbers this column from 1 upwards without repeats, so the loaded table's size can
  // be compared directly with the number of rows written.
  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override {
    // The getters below are given only a column name, so the base has to receive the row before
    // the first of them is called.
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    Name = GetString("Name");
    Type = GetEnum<BenchKind>("Type");
    Level = GetInt("Level");
    Price = GetDouble("Price");
    Cost = GetDouble("Cost");
    Speed = GetFloat("Speed");
    Multiple = GetFloat("Multiple");
    Unlocked = GetBool("Unlocked");
    Icon = GetString("Icon");
  }
};

// Puts a title on the first line, the field names on the second and data from the third on. The
// names must match those LoadByLine asks for.
std::string TableText(int rows) {
  std::string text = "ten columns\nIndex\tName\tType\tLevel\tPrice\tCost\tSpeed\tMultiple\tUnlocked\tIcon\n";
  const char* kinds[] = {"A", "B", "C", "D", "E"};
  for (int i = 1; i <= rows; ++i) {
    const std::string n = std::to_string(i);
    // Row 1234 gets kind E (1234 % 5 = 4), level 34, price 1234.25, cost 334K (1234 % 900),
    // multiple 0.4 and "false", so a suffixed number is parsed as well as plain ones.
    text += n + "\tAttraction " + n + "\t" + kinds[i % 5] + "\t" + std::to_string(i % 50) + "\t" + n + ".25\t" +
            std::to_string(i % 900) + "K\t1.5\t0." + std::to_string(i % 10) + "\t" + (i % 2 ? "TRUE" : "false") +
            "\ticon_" + n + "\n";
  }
  return text;
}

void BM_LoadTenThousandRows(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("tidewell-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(root / "Refdata");
  // The unnamed stream closes at the end of this statement, so the file is complete before SetRoot
  // indexes the folder and the loop reads it.
  std::ofstream(root / "Refdata" / "Bench.txt", std::ios::binary) << TableText(10'000);
  engine::Resources::SetRoot(root);
  for (auto _ : state) {
    RefDictionary<int, RefBenchRow> table;
    BaseRefDataMgr::LoadTableNow(table, "Refdata/Bench");
    if (table.Size() != 10'000) state.SkipWithError("rows lost");
    benchmark::DoNotOptimize(table);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_LoadTenThousandRows)->Unit(benchmark::kMillisecond);

// A field line of 50,000 columns over 2,000 rows of two cells: about 110 KB of text.
void BM_ParseWideFieldLine(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  std::string text = "wide\nIndex";
  // Two characters for each of 50,000 columns make up about 100 KB of the text, while the rows add
  // only about 13 KB. A parser that visited each column for each row would take some 100 million
  // steps.
  for (int i = 0; i < 50'000; ++i) text += "\tc";
  text += '\n';
  for (int i = 1; i <= 2'000; ++i) text += std::to_string(i) + "\tn\n";
  for (auto _ : state) {
    ParsedTable table = D2TableMgr::LoadTableByText("wide", text, 2, 3);
    if (table.Size() != 2'000) state.SkipWithError("rows lost");
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_ParseWideFieldLine)->Unit(benchmark::kMillisecond);

}  // namespace

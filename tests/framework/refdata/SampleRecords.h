/*
 * Provides one record class for each kind of key: int, enumeration and text. Each LoadByLine calls
 * the base version first, because the getters read from the row it sets up, and then fills the
 * fields by column name.
 */
#pragma once
// Record classes shared by the table tests.

#include <stdexcept>
#include <string>

#include "engine/core/EnumTable.h"
#include "framework/refdata/RefBase.h"

namespace Tidewell {

// Values count up from None, so Slide is 1, Pool 2 and Car 3; tests use the text 3 for Car.
TIDEWELL_ENUM(SampleKind, int, None = 0, Slide, Pool, Car)

class RefSample : public RefBase {
 public:
  int Index = 0;
  std::string Name;
  double Price = 0;
  // LoadByLine leaves Open and Kind at these defaults.
  bool Open = false;
  SampleKind Kind = SampleKind::None;

  std::string_view GetFirstKeyName() const override { return "Index"; }
  void LoadByLine(const TableRow& row, int rowLine) override {
    RefBase::LoadByLine(row, rowLine);
    Index = GetInt("Index");
    Name = GetString("Name");
    Price = GetDouble("Price");
    // Throws after the fields are filled, so a test can check that a half-loaded record stays out
    // of the table.
    if (Name == "explode") throw std::runtime_error("bad sample row");
  }
};

// Keyed by an enumeration, like the block table.
class RefKindSample : public RefBase {
 public:
  SampleKind Type = SampleKind::None;
  int Seats = 0;

  std::string_view GetFirstKeyName() const override { return "Type"; }
  void LoadByLine(const TableRow& row, int rowLine) override {
    RefBase::LoadByLine(row, rowLine);
    Type = GetEnum<SampleKind>("Type");
    Seats = GetInt("Seats");
  }
};

class RefNamed : public RefBase {
 public:
  std::string Id;
  std::string_view GetFirstKeyName() const override { return "Id"; }
  void LoadByLine(const TableRow& row, int rowLine) override {
    RefBase::LoadByLine(row, rowLine);
    Id = GetString("Id");
  }
};

}  // namespace Tidewell

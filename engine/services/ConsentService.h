#pragma once
// Stand-in for the ad network's consent API: a stored consent status readable at once, an update of the
// consent information and a consent form shown only when required, each answering once on a later frame.
//
// Answers come from the "consent" section of the simulator settings:
//   "status"            the status stored before the first run (default "Unknown");
//   "statusAfterUpdate" what an update finds (default: the stored status when it is Obtained or
//                       NotRequired, else "NotRequired", a user outside the consent regions);
//   "updateError"       error message of the update; empty for success;
//   "formStatus"        the status once the form is dismissed (default "Obtained");
//   "formError"         error message of the form; empty for none;
//   "latencySeconds"    unscaled seconds before each answer (default 0.2);
//   "neverAnswers"      neither call ever answers (default false).
// Like the real SDK it keeps the status across runs, in "consent.json" in the data folder.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/EnumTable.h"

namespace engine {

TIDEWELL_ENUM(ConsentStatus, std::int32_t, Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3)

struct ConsentQuery {
  bool TagForUnderAgeOfConsent = false;
};

class ConsentService {
 public:
  // Receives the error message, or none.
  using Completion = std::function<void(const std::optional<std::string>& error)>;

  static ConsentStatus Status();
  static void RequestStatus(const ConsentQuery& parameters, Completion completion);
  // Shows the form when the status is Required; otherwise answers at once (on a later frame) without error.
  static void LoadAndShowConsentFormIfRequired(Completion completion);

  // What was asked, for tests.
  static int UpdateCount();
  static int FormsShown();
  // Forgets the status read and the counts; for tests.
  static void Reset();
};

}  // namespace engine

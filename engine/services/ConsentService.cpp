/*
 * Keeps one process-wide consent state, filled on first use from the stored file or the settings,
 * and answers requests through MainThreadQueue. The counts rise at the call, while a new status is
 * stored only when the posted answer runs, just before the completion is called. Whether a form is
 * needed is decided from the status at the call, so an update must have answered before its result
 * can lead to a form.
 */
#include "engine/services/ConsentService.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/SimulatorSettings.h"

namespace engine {
namespace {

constexpr std::string_view kSection = "consent";
constexpr const char* kStateFile = "consent.json";

struct ConsentState {
  // Empty until the first read; after that the file is not read again until Reset().
  std::optional<ConsentStatus> status;
  int updates = 0;
  int forms = 0;
};

ConsentState& State() {
  static ConsentState state;
  return state;
}

ConsentStatus SettingStatus(std::string_view field, ConsentStatus fallback) {
  const std::string text = SimulatorSettings::Value<std::string>(kSection, field, EnumName(fallback));
  if (const auto status = ParseEnum<ConsentStatus>(text)) return *status;
  Log::Warning("Simulator setting consent." + std::string(field) + " is no consent status: " + text);
  return fallback;
}

ConsentStatus StoredStatus() {
  std::ifstream in(DataFolder::Get() / kStateFile);
  if (in) {
    // With exceptions turned off, broken JSON comes back as a discarded value, which fails
    // is_object() and ends at the warning below.
    const nlohmann::json stored = nlohmann::json::parse(in, nullptr, false);
    if (stored.is_object() && stored.contains("status") && stored["status"].is_string()) {
      if (const auto status = ParseEnum<ConsentStatus>(stored["status"].get<std::string>())) return *status;
    }
    Log::Warning("Stored consent state cannot be read; using the simulator's");
  }
  return SettingStatus("status", ConsentStatus::Unknown);
}

void Store(ConsentStatus status) {
  // Memory is set first, so a failed write loses the status only for later runs.
  State().status = status;
  std::ofstream out(DataFolder::Get() / kStateFile, std::ios::trunc);
  out << nlohmann::json{{"status", EnumName(status)}}.dump() << '\n';
  if (!out) Log::Warning("Consent state cannot be written");
}

std::optional<std::string> SettingError(std::string_view field) {
  std::string message = SimulatorSettings::Value<std::string>(kSection, field, "");
  if (message.empty()) return std::nullopt;
  return message;
}

void Answer(std::function<void()> answer) {
  // The answer is dropped unposted, so the completion never runs and the status stays as it was.
  if (SimulatorSettings::Value<bool>(kSection, "neverAnswers", false)) return;
  MainThreadQueue::Post(std::move(answer), SimulatorSettings::Value<double>(kSection, "latencySeconds", 0.2));
}

}  // namespace

ConsentStatus ConsentService::Status() {
  ConsentState& state = State();
  if (!state.status) state.status = StoredStatus();
  return *state.status;
}

void ConsentService::RequestStatus(const ConsentQuery&, Completion completion) {
  ++State().updates;
  Answer([completion = std::move(completion)] {
    if (auto error = SettingError("updateError")) {
      completion(error);
      return;
    }
    const ConsentStatus stored = Status();
    // Obtained stays Obtained, while Unknown and Required both turn into NotRequired unless
    // "statusAfterUpdate" names another status.
    const bool settled = stored == ConsentStatus::Obtained || stored == ConsentStatus::NotRequired;
    Store(SettingStatus("statusAfterUpdate", settled ? stored : ConsentStatus::NotRequired));
    completion(std::nullopt);
  });
}

void ConsentService::LoadAndShowConsentFormIfRequired(Completion completion) {
  if (Status() != ConsentStatus::Required) {
    Answer([completion = std::move(completion)] { completion(std::nullopt); });
    return;
  }
  ++State().forms;
  Answer([completion = std::move(completion)] {
    auto error = SettingError("formError");
    // After a form error the status is still Required, so a later call shows the form again.
    if (!error) Store(SettingStatus("formStatus", ConsentStatus::Obtained));
    completion(error);
  });
}

int ConsentService::UpdateCount() { return State().updates; }

int ConsentService::FormsShown() { return State().forms; }

// The file stays, so the next Status() picks up the last stored status.
void ConsentService::Reset() { State() = ConsentState{}; }

}  // namespace engine

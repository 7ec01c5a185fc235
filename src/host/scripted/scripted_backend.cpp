/*
 * Plays a time-ordered script of input against a virtual clock that moves only when polled or told
 * to sleep. Scheduling inserts events into the script, and a cursor separates those delivered from
 * those still to come. Polls and waits share one delivery step, which moves due events into the
 * queue. Time of day is the configured start plus the virtual clock, so no reading depends on the
 * real time.
 */
#include "host/scripted/scripted_backend.h"

#include <algorithm>
#include <cmath>

#include "host/scripted/png_file.h"
#include "pc/compositor.h"
#include "pc/cp437.h"
#include "pc/machine.h"
#include "pc/video.h"

namespace platform {
namespace {

constexpr uint64_t kNanosPerDay = 86400ull * 1000000000ull;

uint64_t MsToNanos(double ms) {
  return static_cast<uint64_t>(std::llround(ms * 1e6));
}

}  // namespace

ScriptedBackend::ScriptedBackend() {
  SetStartTime(12, 0, 0, 0);
}
ScriptedBackend::~ScriptedBackend() = default;

void ScriptedBackend::SetStartTime(int hours, int minutes, int seconds, int hundredths) {
  // Noon, for example, becomes 43200 seconds, or 43200000000000 nanoseconds.
  startOfDayNanos_ =
      ((static_cast<uint64_t>(hours) * 60 + minutes) * 60 + seconds) * 1000000000ull +
      static_cast<uint64_t>(hundredths) * 10000000ull;
}

void ScriptedBackend::Schedule(double ms, const InputEvent& event) {
  // Stamped with its moment, as a host stamps its events.
  Scheduled s{MsToNanos(ms), event};
  s.event.stampNanos = s.at;
  // The search starts at the cursor, so an event scheduled for a moment already past becomes next
  // instead of landing among the delivered ones. The upper bound puts it after others of the same
  // time.
  auto pos = std::upper_bound(script_.begin() + static_cast<std::ptrdiff_t>(next_), script_.end(),
                              s.at, [](uint64_t at, const Scheduled& e) { return at < e.at; });
  script_.insert(pos, s);
}

void ScriptedBackend::MoveTo(double ms, int x, int y) {
  InputEvent e;
  e.kind = InputKind::kPointerMoveModePixels;
  e.x = x;
  e.y = y;
  Schedule(ms, e);
}

void ScriptedBackend::Press(double ms, MouseButton button) {
  InputEvent e;
  e.kind = InputKind::kButtonDown;
  e.button = button;
  Schedule(ms, e);
}

void ScriptedBackend::Release(double ms, MouseButton button) {
  InputEvent e;
  e.kind = InputKind::kButtonUp;
  e.button = button;
  Schedule(ms, e);
}

void ScriptedBackend::Click(double ms, int x, int y, MouseButton button) {
  // All three share one time, so the order of these calls is the order of delivery.
  MoveTo(ms, x, y);
  Press(ms, button);
  Release(ms, button);
}

void ScriptedBackend::Key(double ms, uint8_t code) {
  InputEvent e;
  e.kind = InputKind::kKey;
  e.code = code;
  Schedule(ms, e);
}

void ScriptedBackend::Type(double ms, std::string_view utf8) {
  size_t pos = 0;
  while (pos < utf8.size()) {
    // The loop relies on this call to move pos forward; a negative result types nothing.
    const int code = NextCp437Byte(utf8, pos);
    if (code >= 0) Key(ms, static_cast<uint8_t>(code));
  }
}

void ScriptedBackend::OpenScreen(const char* title) {
  title_ = title ? title : "";
  screenOpen_ = true;
}

void ScriptedBackend::Present(const ComposedFrame&) {
  ++presents_;
}

TimeOfDay ScriptedBackend::LocalTime() {
  // The remainder wraps past midnight, which also keeps the hours below 24.
  uint64_t t = (startOfDayNanos_ + now_) % kNanosPerDay;
  uint64_t centis = t / 10000000ull;
  TimeOfDay d;
  d.hundredths = static_cast<uint8_t>(centis % 100);
  d.seconds = static_cast<uint8_t>(centis / 100 % 60);
  d.minutes = static_cast<uint8_t>(centis / 6000 % 60);
  d.hours = static_cast<uint8_t>(centis / 360000);
  return d;
}

bool ScriptedBackend::DeliverDue(InputQueue& queue) {
  const size_t first = next_;
  // A full queue ends the delivery early; the cursor stays put, so the remaining due events go out
  // on a later call.
  while (next_ < script_.size() && script_[next_].at <= now_ && !queue.Full()) {
    queue.Push(script_[next_].event);
    ++next_;
  }
  return next_ != first;
}

bool ScriptedBackend::PollEvents(InputQueue& queue) {
  now_ += pollStepNanos;
  // The end needs an empty queue as well, so delivered input is consumed first. With the default
  // grace, a last event at 5 s lets polls go on until the clock reaches 7 s.
  if (ScriptUsedUp() && queue.Empty()) {
    uint64_t last = script_.empty() ? 0 : script_.back().at;
    if (now_ >= last + endGraceNanos) throw ScriptEnded{};
  }
  return DeliverDue(queue);
}

// Leaves the clock where it is and ignores the deadline.
bool ScriptedBackend::WaitEvents(InputQueue& queue, uint64_t) {
  return DeliverDue(queue);
}

void ScriptedBackend::SleepUntil(uint64_t deadlineNanos) {
  // A deadline already past must not turn the clock back.
  now_ = std::max(now_, deadlineNanos);
}

bool ScriptedBackend::WriteScreenPng(const char* path) const {
  const VideoState& v = Video();
  if (v.mode == kTextMode) return false;
  std::vector<uint8_t> rgb(static_cast<size_t>(v.width) * v.height * 3);
  IndicesToRgb(CurrentColours(), v.pixels, v.width * v.height, rgb.data());
  return WriteRgbPng(path, v.width, v.height, rgb.data());
}

ScriptedMachine::ScriptedMachine() {
  ResetMachine();
  SetBackend(&backend_);
}

// Runs before the backend member is destroyed, so the machine is not left pointing at it.
ScriptedMachine::~ScriptedMachine() {
  SetBackend(nullptr);
}

namespace {

bool CopyFolder(const std::string& folder, char* path, size_t size) {
  // The size must exceed the length to leave room for the terminator, which copy() does not add;
  // on false the buffer is untouched.
  if (folder.empty() || folder.size() >= size) return false;
  folder.copy(path, folder.size());
  path[folder.size()] = '\0';
  return true;
}

}  // namespace

bool ScriptedBackend::InstalledPicturesFolder(char* path, size_t size) {
  return CopyFolder(installedPicturesFolder, path, size);
}

bool ScriptedBackend::PlayerFilesFolder(char* path, size_t size) {
  return CopyFolder(playerFilesFolder, path, size);
}

}  // namespace platform

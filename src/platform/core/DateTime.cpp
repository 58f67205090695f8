/*
 * Implements the calendar on top of a single tick count from 0001-01-01 plus a kind. Constructors
 * and Unix conversions turn their input into clamped ticks, and the field getters derive year,
 * month and day back from them on demand through the civil-date helpers. Converting between Utc
 * and Local shifts the ticks by one process-wide offset, which is also what ToIso8601 prints and
 * Parse applies. Sums saturate first and are then clamped by the DateTime constructor, so
 * arithmetic near either end stops there instead of wrapping.
 */
#include "platform/core/DateTime.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

namespace platform::core {
namespace {

constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86400;
// Days from 0001-01-01 to 1970-01-01.
constexpr std::int64_t kUnixEpochDays = 719162;
// Comes to 621,355,968,000,000,000 ticks, the distance between the Unix epoch and tick 0.
constexpr std::int64_t kUnixEpochTicks = kUnixEpochDays * kTicksPerDay;

// Read from the system once at static initialization; a later daylight-saving change has no effect
// until SetLocalOffsetMinutes is called. Atomic, so conversions on other threads can read it while
// it is set.
std::atomic<int> gLocalOffsetMinutes{SystemLocalOffsetMinutes()};

std::int64_t ClampTicks(std::int64_t t) { return std::clamp<std::int64_t>(t, DateTime::kMinTicks, DateTime::kMaxTicks); }

std::int64_t SaturatingAdd(std::int64_t a, std::int64_t b) {
  std::int64_t r;
  // A sum can overflow only when both operands have the same sign, so the sign of b tells which
  // end was passed.
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  return r;
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080, and 4 *
  // 146097 + 135080 - 719468 gives 0.
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

struct Civil {
  int year;
  int month;
  int day;
};

// The inverse of DaysFromCivil, again with March-based years. Day 0 gives era 4, doe 135080, yoe
// 369, doy 306 and mp 10, which is January 1; the final step adds one to the year for January and
// February, giving 1970.
Civil CivilFromDays(std::int64_t z) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
int DaysInMonth(int y, int m) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // The table is indexed by month - 1, so callers must bring the month into 1..12 first.
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// DateTime ticks are never negative, so the division rounds down to the start of the day.
Civil CivilOf(std::int64_t ticks) { return CivilFromDays(ticks / kTicksPerDay - kUnixEpochDays); }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  if (std::isnan(seconds)) return TimeSpan(0);
  const double ticks = seconds * static_cast<double>(kTicksPerSecond);
  constexpr double kMax = 9.2e18;  // inside the int64 range
  // llround has no defined result outside the int64 range, so large values and infinities are
  // caught before it.
  if (ticks >= kMax) return TimeSpan(std::numeric_limits<std::int64_t>::max());
  if (ticks <= -kMax) return TimeSpan(std::numeric_limits<std::int64_t>::min() + 1);
  return TimeSpan(static_cast<std::int64_t>(std::llround(ticks)));
}

TimeSpan TimeSpan::operator-() const {
  // The smallest int64 has no positive counterpart; negating it gives the maximum instead of
  // overflowing.
  return TimeSpan(ticks_ == std::numeric_limits<std::int64_t>::min() ? std::numeric_limits<std::int64_t>::max() : -ticks_);
}
TimeSpan TimeSpan::operator+(TimeSpan o) const { return TimeSpan(SaturatingAdd(ticks_, o.ticks_)); }
TimeSpan TimeSpan::operator-(TimeSpan o) const { return *this + (-o); }

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ClampTicks(ticks)), kind_(kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : kind_(kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Must follow the year and month clamps, since the month's length depends on both: 2023-02-31
  // becomes 2023-02-28.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  millisecond = std::clamp(millisecond, 0, 999);
  const std::int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDays;
  ticks_ = days * kTicksPerDay + (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * kTicksPerSecond +
           static_cast<std::int64_t>(millisecond) * 10'000;
}

DateTime DateTime::FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind) {
  // Clamp before multiplying so huge inputs saturate instead of overflowing.
  constexpr std::int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / 10'000;
  constexpr std::int64_t kMinMs = -kUnixEpochTicks / 10'000;
  ms = std::clamp(ms, kMinMs, kMaxMs);
  return DateTime(kUnixEpochTicks + ms * 10'000, kind);
}

DateTime DateTime::FromUnixSeconds(std::int64_t s, DateTimeKind kind) {
  constexpr std::int64_t kMaxS = (kMaxTicks - kUnixEpochTicks) / kTicksPerSecond;
  constexpr std::int64_t kMinS = -kUnixEpochTicks / kTicksPerSecond;
  // Clamped before the multiplication, as in FromUnixMilliseconds, so huge inputs cannot overflow.
  s = std::clamp(s, kMinS, kMaxS);
  return DateTime(kUnixEpochTicks + s * kTicksPerSecond, kind);
}

int DateTime::Year() const { return CivilOf(ticks_).year; }
int DateTime::Month() const { return CivilOf(ticks_).month; }
int DateTime::Day() const { return CivilOf(ticks_).day; }
int DateTime::Hour() const { return static_cast<int>((ticks_ % kTicksPerDay) / (kTicksPerSecond * 3600)); }
// A day is a whole number of minutes, so the day part need not be removed first.
int DateTime::Minute() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 60)) % 60); }
int DateTime::Second() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
int DateTime::Millisecond() const { return static_cast<int>((ticks_ / 10'000) % 1000); }
DayOfWeek DateTime::GetDayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<DayOfWeek>((ticks_ / kTicksPerDay + 1) % 7);
}
int DateTime::DayOfYear() const {
  const Civil c = CivilOf(ticks_);
  // Subtracts the day number of January 1 and adds one, so January 1 is day 1 and December 31 is
  // 365 or 366.
  return static_cast<int>(ticks_ / kTicksPerDay - (DaysFromCivil(c.year, 1, 1) + kUnixEpochDays)) + 1;
}
DateTime DateTime::Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay, kind_); }
TimeSpan DateTime::TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }

DateTime DateTime::Add(TimeSpan span) const { return DateTime(SaturatingAdd(ticks_, span.Ticks()), kind_); }

DateTime DateTime::ToUniversalTime() const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // The constructor clamps the shifted ticks, so a time within the offset of either end of the
  // range may not convert back to itself.
  return DateTime(SaturatingAdd(ticks_, -static_cast<std::int64_t>(LocalOffsetMinutes()) * 60 * kTicksPerSecond),
                  DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
  if (kind_ == DateTimeKind::Local) return *this;
  return DateTime(SaturatingAdd(ticks_, static_cast<std::int64_t>(LocalOffsetMinutes()) * 60 * kTicksPerSecond),
                  DateTimeKind::Local);
}

std::int64_t DateTime::ToUnixMilliseconds() const {
  // Unspecified is left unshifted here, unlike in ToUniversalTime, which treats it as local.
  const DateTime u = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
  const std::int64_t t = u.ticks_ - kUnixEpochTicks;
  return t / 10'000;  // truncated toward zero
}

std::int64_t DateTime::ToUnixSeconds() const {
  const DateTime u = kind_ == DateTimeKind::Local ? ToUniversalTime() : *this;
  // Division truncates toward zero, so 1.5 seconds before the epoch gives -1, not -2.
  return (u.ticks_ - kUnixEpochTicks) / kTicksPerSecond;
}

std::string DateTime::ToIso8601() const {
  const Civil c = CivilOf(ticks_);
  char buf[64];
  int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", c.year, c.month, c.day, Hour(), Minute(), Second());
  std::string out(buf, static_cast<std::size_t>(n));
  int fraction = static_cast<int>(ticks_ % kTicksPerSecond);
  if (fraction != 0) {
    std::snprintf(buf, sizeof buf, ".%07d", fraction);
    std::string f(buf);
    while (f.back() == '0') f.pop_back();
    out += f;
  }
  if (kind_ == DateTimeKind::Utc) {
    out += 'Z';
  } else if (kind_ == DateTimeKind::Local) {
    const int off = LocalOffsetMinutes();
    // The sign is printed separately, since dividing a negative offset would give negative parts:
    // -210 becomes "-03:30".
    const int a = off < 0 ? -off : off;
    std::snprintf(buf, sizeof buf, "%c%02d:%02d", off < 0 ? '-' : '+', a / 60, a % 60);
    out += buf;
  }
  return out;
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
  auto digits = [&](std::size_t pos, std::size_t count, int& value) {
    // The bounds check makes short input fail here instead of reading past the end.
    if (pos + count > s.size()) return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
      if (s[i] < '0' || s[i] > '9') return false;
      value = value * 10 + (s[i] - '0');
    }
    return true;
  };
  int y, mo, d, h = 0, mi = 0, se = 0;
  // The length test has to come before the separators are indexed.
  if (!digits(0, 4, y) || s.size() < 10 || s[4] != '-' || !digits(5, 2, mo) || s[7] != '-' || !digits(8, 2, d)) return std::nullopt;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo)) return std::nullopt;
  std::size_t pos = 10;
  std::int64_t fraction = 0;
  if (pos < s.size() && (s[pos] == 'T' || s[pos] == ' ')) {
    if (!digits(pos + 1, 2, h) || pos + 3 >= s.size() || s[pos + 3] != ':' || !digits(pos + 4, 2, mi)) return std::nullopt;
    pos += 6;
    if (pos < s.size() && s[pos] == ':') {
      if (!digits(pos + 1, 2, se)) return std::nullopt;
      pos += 3;
    }
    if (h > 23 || mi > 59 || se > 59) return std::nullopt;
    if (pos < s.size() && s[pos] == '.') {
      ++pos;
      int count = 0;
      while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') {
        // Digits after the seventh are consumed but dropped, as they are finer than a tick.
        if (count < 7) fraction = fraction * 10 + (s[pos] - '0');
        ++count;
        ++pos;
      }
      if (count == 0) return std::nullopt;
      // Scales short fractions up to ticks: ".25" reads as 25 with two digits and becomes
      // 2,500,000.
      for (int i = count; i < 7; ++i) fraction *= 10;
    }
  }
  const DateTime base(y, mo, d, h, mi, se, 0, DateTimeKind::Unspecified);
  const std::int64_t ticks = base.ticks_ + fraction;
  if (pos == s.size()) return DateTime(ticks, DateTimeKind::Unspecified);
  if (s[pos] == 'Z' && pos + 1 == s.size()) return DateTime(ticks, DateTimeKind::Utc);
  if ((s[pos] == '+' || s[pos] == '-') && s.size() == pos + 6 && s[pos + 3] == ':') {
    int oh, om;
    if (!digits(pos + 1, 2, oh) || !digits(pos + 4, 2, om) || oh > 14 || om > 59) return std::nullopt;
    // The offset is subtracted to reach UTC: 10:00+02:00 is 08:00 UTC.
    const std::int64_t offset = (static_cast<std::int64_t>(oh) * 60 + om) * 60 * kTicksPerSecond * (s[pos] == '-' ? -1 : 1);
    // An instant with an offset becomes local time in this process's zone.
    return DateTime(ticks - offset, DateTimeKind::Utc).ToLocalTime();
  }
  // Reached when text is left over that is neither a final Z nor a complete offset.
  return std::nullopt;
}

// Limited to 14 hours either way, so the offset that ToIso8601 writes stays within what Parse
// accepts.
void SetLocalOffsetMinutes(int minutes) { gLocalOffsetMinutes.store(std::clamp(minutes, -14 * 60, 14 * 60)); }
int LocalOffsetMinutes() { return gLocalOffsetMinutes.load(); }

int SystemLocalOffsetMinutes() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  // tm_gmtoff is in seconds east of UTC with daylight saving included, so 7200 becomes 120.
  return static_cast<int>(local.tm_gmtoff / 60);
}

}  // namespace platform::core

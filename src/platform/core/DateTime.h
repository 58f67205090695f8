#pragma once
// Calendar date-times and time spans, in 100-ns ticks like the designer tools' format.
//
// DateTime keeps its kind (Utc, Local, Unspecified) and covers 0001-01-01 to 9999-12-31. Min and Max
// can be subtracted from each other without overflow. Arithmetic clamps to [Min, Max] instead of
// failing. Local time is UTC plus the process's local offset (SetLocalOffset, injectable for tests;
// by default the system's offset at start-up).
//
// ISO 8601 text: "yyyy-MM-ddTHH:mm:ss[.fffffff]" followed by "Z" for Utc, "+hh:mm" for Local and
// nothing for Unspecified; trailing zero fraction digits are left out. Parse(ToIso8601(x)) == x.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::core {

inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

// A signed duration in ticks. Built from seconds it saturates at the int64 range.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(std::int64_t ticks) : ticks_(ticks) {}

  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double ms) { return FromSeconds(ms / 1000.0); }
  static TimeSpan FromMinutes(double m) { return FromSeconds(m * 60.0); }
  static TimeSpan FromHours(double h) { return FromSeconds(h * 3600.0); }
  static TimeSpan FromDays(double d) { return FromSeconds(d * 86400.0); }
  static constexpr TimeSpan Zero() { return TimeSpan(0); }

  constexpr std::int64_t Ticks() const { return ticks_; }
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / 10'000.0; }
  double TotalMinutes() const { return TotalSeconds() / 60.0; }
  double TotalHours() const { return TotalSeconds() / 3600.0; }
  double TotalDays() const { return TotalSeconds() / 86400.0; }
  // Components, truncated toward zero like the designer tools: Days any, Hours -23..23, ...
  std::int64_t Days() const { return ticks_ / (kTicksPerSecond * 86400); }
  int Hours() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 3600)) % 24); }
  int Minutes() const { return static_cast<int>((ticks_ / (kTicksPerSecond * 60)) % 60); }
  int Seconds() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }
  int Milliseconds() const { return static_cast<int>((ticks_ / 10'000) % 1000); }

  TimeSpan operator-() const;
  TimeSpan operator+(TimeSpan o) const;
  TimeSpan operator-(TimeSpan o) const;
  auto operator<=>(const TimeSpan&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

enum class DayOfWeek { Sunday = 0, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

class DateTime {
 public:
  static constexpr std::int64_t kMinTicks = 0;
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31T23:59:59.9999999

  constexpr DateTime() = default;  // Min, Unspecified
  DateTime(std::int64_t ticks, DateTimeKind kind);
  // Civil fields; out-of-range fields are clamped into the valid calendar.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime MinValue() { return DateTime(); }
  static DateTime MaxValue() { return DateTime(kMaxTicks, DateTimeKind::Unspecified); }
  static DateTime FromUnixMilliseconds(std::int64_t ms, DateTimeKind kind = DateTimeKind::Utc);
  static DateTime FromUnixSeconds(std::int64_t s, DateTimeKind kind = DateTimeKind::Utc);

  std::int64_t Ticks() const { return ticks_; }
  DateTimeKind Kind() const { return kind_; }
  DateTime WithKind(DateTimeKind kind) const { return DateTime(ticks_, kind); }

  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const;
  int Minute() const;
  int Second() const;
  int Millisecond() const;
  DayOfWeek GetDayOfWeek() const;
  int DayOfYear() const;
  DateTime Date() const;  // midnight of the same day, same kind
  TimeSpan TimeOfDay() const;

  DateTime Add(TimeSpan span) const;  // clamped
  DateTime AddSeconds(double s) const { return Add(TimeSpan::FromSeconds(s)); }
  DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
  DateTime AddMinutes(double m) const { return Add(TimeSpan::FromMinutes(m)); }
  DateTime AddHours(double h) const { return Add(TimeSpan::FromHours(h)); }
  DateTime AddDays(double d) const { return Add(TimeSpan::FromDays(d)); }

  // Kind conversions with the local offset. Unspecified counts as Local for ToUniversalTime and as
  // Utc for ToLocalTime, as the designer tools do.
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  // Unix time of the instant (Unspecified is taken as UTC). Milliseconds are truncated.
  std::int64_t ToUnixMilliseconds() const;
  std::int64_t ToUnixSeconds() const;

  std::string ToIso8601() const;
  static std::optional<DateTime> Parse(std::string_view text);

  // Differences and comparisons look at ticks only, as the designer tools do.
  TimeSpan operator-(const DateTime& o) const { return TimeSpan(ticks_ - o.ticks_); }
  DateTime operator+(TimeSpan s) const { return Add(s); }
  DateTime operator-(TimeSpan s) const { return Add(-s); }
  bool operator==(const DateTime& o) const { return ticks_ == o.ticks_; }
  auto operator<=>(const DateTime& o) const { return ticks_ <=> o.ticks_; }
  // Same ticks and same kind (round-trip checks).
  bool Identical(const DateTime& o) const { return ticks_ == o.ticks_ && kind_ == o.kind_; }

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

// The local time zone as a fixed offset from UTC, in minutes.
void SetLocalOffsetMinutes(int minutes);
int LocalOffsetMinutes();
// Reads the system's current offset (used at start-up).
int SystemLocalOffsetMinutes();

}  // namespace platform::core

/*
 * Turns the text of a script into checked steps, or into one line that says what is wrong.
 * LoadScript reads the file and ParseScript walks the array; for each element ReadStep finds the
 * action in the Kinds() table and lets a StepReader check the values. An error is built from the
 * inside out: the reader puts the action in front, ParseScript the step number, LoadScript the
 * file name. The result is all or nothing, since one faulty step discards the steps read before
 * it.
 */
#include "app/Script.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/core/DataFolder.h"

namespace app {
namespace {

using Json = nlohmann::json;
using Kind = ScriptStep::Kind;

// About 31 years: far enough for any test of offline time, near enough to keep the wall clock a date.
constexpr double kMaxClockJump = 1e9;
// A gesture runs its frames one after another; an hour is far beyond any real hold or swipe.
constexpr double kMaxGestureSeconds = 3600.0;

// Describes the keys of the step object itself. Keys inside an action's value, such as the
// "seconds" of a swipe, are not listed here; StepReader::Object checks those.
struct KindInfo {
  Kind kind;
  std::string_view key;
  std::set<std::string_view> extraKeys;  // keys allowed beside the action key
};

// Built once, on the first call, and kept for the whole run, so pointers and views into it stay
// valid. A new kind needs a row here, a case in ReadStep and its handling in ScriptRunner.
const std::vector<KindInfo>& Kinds() {
  static const std::vector<KindInfo> kinds = {
      {Kind::Tap, "tap", {}},
      {Kind::TapAt, "tapAt", {}},
      {Kind::Hold, "hold", {"seconds"}},
      {Kind::Swipe, "swipe", {}},
      {Kind::Wait, "wait", {}},
      {Kind::WaitFor, "waitFor", {"timeout"}},
      {Kind::Focus, "focus", {}},
      {Kind::Pause, "pause", {}},
      {Kind::JumpClock, "jumpClock", {}},
      {Kind::Screenshot, "screenshot", {}},
      {Kind::DumpUi, "dumpUi", {}},
      {Kind::ExpectText, "expectText", {}},
      {Kind::Quit, "quit", {}},
  };
  return kinds;
}

// Where and why a text is not JSON, found without exceptions.
struct SyntaxProbe : nlohmann::json_sax<Json> {
  // Stays empty unless parse_error is called.
  std::string message;
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  // Returning false stops the parse, so the first fault is the one reported; the other callbacks
  // return true to go on.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    message = e.what();
    return false;
  }
};

// Parses the text a second time, because the parse without exceptions in ParseScript tells only
// that it failed, not where. The result starts with ": " so that it can be appended directly, and
// is empty when there is no message.
std::string SyntaxError(std::string_view text) {
  SyntaxProbe probe;
  Json::sax_parse(text, &probe, nlohmann::detail::input_format_t::json, /*strict=*/true);
  return probe.message.empty() ? "" : ": " + OneLine(probe.message);
}

// Reads the values of one step. The first fault is kept as the step's error; later reads of a
// faulty step return harmless defaults.
class StepReader {
 public:
  // Keeps only a view of the action key; ReadStep passes one from the static Kinds() table, which
  // outlives the reader.
  explicit StepReader(std::string_view kind) : kind_(kind) {}

  bool Failed() const { return !error_.empty(); }
  const std::string& Error() const { return error_; }
  // The text starts with a space and the action, so that "step 3" in front of it gives "step 3
  // (hold): ...".
  void Fail(const std::string& what) {
    if (error_.empty()) error_ = " (" + std::string(kind_) + "): " + what;
  }

  // Fail returns nothing, so the comma expression records the fault and then yields the default
  // value. The other readers use the same form.
  std::string Path(const Json& v, std::string_view what) {
    if (!v.is_string() || v.get_ref<const std::string&>().empty())
      return Fail(Quoted(what) + " must be a non-empty text"), "";
    return v.get<std::string>();
  }
  // Unlike Path, accepts an empty text: an "expectText" that contains "" passes for whatever text
  // the object shows.
  std::string Text(const Json& v, std::string_view what) {
    if (!v.is_string()) return Fail(Quoted(what) + " must be a text"), "";
    return v.get<std::string>();
  }
  double Number(const Json& v, std::string_view what) {
    if (!v.is_number()) return Fail(Quoted(what) + " must be a number"), 0.0;
    const double d = v.get<double>();
    if (!std::isfinite(d)) return Fail(Quoted(what) + " must be a finite number"), 0.0;
    return d;
  }
  double Positive(const Json& v, std::string_view what) {
    const double d = Number(v, what);
    // The Failed() test keeps the range check away from the 0 that Number returns for a value of
    // the wrong type.
    if (!Failed() && !(d > 0.0)) Fail(Quoted(what) + " must be a number above 0");
    return d;
  }
  // A gesture's length: above 0 and at most an hour (its frames are run one after another).
  double Gesture(const Json& v, std::string_view what) {
    const double d = Positive(v, what);
    if (!Failed() && d > kMaxGestureSeconds) Fail(Quoted(what) + " must be at most 3600 seconds for a gesture");
    return d;
  }
  // Accepts 0, so {"wait": 0} is a valid step that ends in the same call that starts it.
  double NotNegative(const Json& v, std::string_view what) {
    const double d = Number(v, what);
    if (!Failed() && d < 0.0) Fail(Quoted(what) + " must be a number of at least 0");
    return d;
  }
  bool Bool(const Json& v, std::string_view what) {
    if (!v.is_boolean()) return Fail(Quoted(what) + " must be true or false"), false;
    return v.get<bool>();
  }
  glm::vec2 Point(const Json& v, std::string_view what) {
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
      return Fail(Quoted(what) + " must be a point [x, y]"), glm::vec2(0.0f);
    const double x = v[0].get<double>(), y = v[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y))
      return Fail(Quoted(what) + " must be a point of finite numbers"), glm::vec2(0.0f);
    return {static_cast<float>(x), static_cast<float>(y)};
  }
  // True when v is an object with every required key and no key outside required and optional.
  bool Object(const Json& v, std::string_view what, const std::set<std::string_view>& required,
              const std::set<std::string_view>& optional) {
    // A true result is what allows the caller to use at() on the required keys without an
    // exception.
    if (!v.is_object()) return Fail(Quoted(what) + " must be an object"), false;
    // Unknown keys are looked for before missing ones, so a misspelt key is named itself: a swipe
    // with "from" and "too" reports the unknown key "too", not that "to" is needed.
    for (const auto& [key, _] : v.items()) {
      if (!required.contains(key) && !optional.contains(key))
        return Fail("unknown key " + Quoted(key) + " in " + Quoted(what)), false;
    }
    for (std::string_view key : required) {
      if (!v.contains(key)) return Fail(Quoted(what) + " needs " + Quoted(key)), false;
    }
    return true;
  }

  static std::string Quoted(std::string_view s) { return "\"" + OneLine(std::string(s)) + "\""; }

 private:
  std::string_view kind_;
  std::string error_;
};

// One step, or an error text that follows "step N".
bool ReadStep(const Json& j, ScriptStep& s, std::string& error) {
  if (!j.is_object()) {
    error = ": a step must be an object like {\"tap\": \"path\"}";
    return false;
  }
  const KindInfo* info = nullptr;
  // Goes through the whole table even after a match, to catch a second action in the step. The two
  // are named in table order, not in the order of the file.
  for (const auto& k : Kinds()) {
    if (!j.contains(k.key)) continue;
    if (info) {
      error = ": two actions in one step (\"" + std::string(info->key) + "\" and \"" + std::string(k.key) + "\")";
      return false;
    }
    info = &k;
  }
  if (!info) {
    // This list is written out by hand and does not follow Kinds(); a new action has to be added
    // to it too.
    error =
        ": no action (expected one of tap, tapAt, hold, swipe, wait, waitFor, focus, pause, jumpClock, "
        "screenshot, dumpUi, expectText, quit)";
    return false;
  }
  StepReader r(info->key);
  // Runs before the values are read, so an unknown key is reported ahead of a bad value. The
  // switch still runs after such a fault, but the reader keeps the first error.
  for (const auto& [key, _] : j.items()) {
    if (key != info->key && !info->extraKeys.contains(key)) r.Fail("unknown key " + StepReader::Quoted(key));
  }

  s.kind = info->kind;
  const std::string_view key = info->key;
  const Json& v = j.at(std::string(key));
  switch (s.kind) {
    case Kind::Tap:
      s.path = r.Path(v, key);
      break;
    case Kind::TapAt:
      s.from = r.Point(v, key);
      break;
    case Kind::Hold:
      s.path = r.Path(v, key);
      // The "seconds" of a hold stands beside the action key, while a swipe has it inside its own
      // object.
      s.seconds = j.contains("seconds") ? r.Gesture(j.at("seconds"), "seconds") : 1.0;
      break;
    case Kind::Swipe:
      if (r.Object(v, key, {"from", "to"}, {"seconds"})) {
        s.from = r.Point(v.at("from"), "from");
        s.to = r.Point(v.at("to"), "to");
        s.seconds = v.contains("seconds") ? r.Gesture(v.at("seconds"), "seconds") : 0.3;
      }
      break;
    case Kind::Wait:
      s.seconds = r.NotNegative(v, key);
      break;
    case Kind::WaitFor:
      s.path = r.Path(v, key);
      // The timeout shares the field seconds. It must be above 0 but, unlike a gesture's length,
      // has no upper limit.
      s.seconds = j.contains("timeout") ? r.Positive(j.at("timeout"), "timeout") : 10.0;
      break;
    case Kind::Focus:
    case Kind::Pause:
      s.flag = r.Bool(v, key);
      break;
    case Kind::JumpClock:
      s.seconds = r.Number(v, key);
      // The limit holds in both directions: -3600 turns the clock back an hour, and exactly 1e9 is
      // still accepted.
      if (!r.Failed() && std::abs(s.seconds) > kMaxClockJump)
        r.Fail("\"jumpClock\" must be at most 1e9 seconds either way");
      break;
    case Kind::Screenshot:
    case Kind::DumpUi:
      s.file = r.Path(v, key);
      break;
    case Kind::ExpectText:
      if (r.Object(v, key, {"path", "contains"}, {})) {
        s.path = r.Path(v.at("path"), "path");
        s.text = r.Text(v.at("contains"), "contains");
      }
      break;
    case Kind::Quit:
      // {"quit": false} is an error, not a step that is skipped.
      if (!v.is_boolean() || !v.get<bool>()) r.Fail("\"quit\" must be true");
      break;
  }
  // The one place where value faults are collected. The step may be half filled by then;
  // ParseScript drops it.
  if (r.Failed()) {
    error = r.Error();
    return false;
  }
  return true;
}

}  // namespace

std::string OneLine(std::string text) {
  // The cast matters: where char is signed, the bytes of non-ASCII UTF-8 letters are negative and
  // would count as control characters. Each character is replaced one for one, so "a\r\nb" gets
  // two spaces.
  for (char& c : text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  return text;
}

std::string_view KindName(ScriptStep::Kind kind) {
  for (const auto& k : Kinds())
    if (k.kind == kind) return k.key;
  return "?";
}

ParsedScript ParseScript(std::string_view text) {
  ParsedScript out;
  const Json doc = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (doc.is_discarded()) {
    out.error = "not valid JSON" + SyntaxError(text);
    return out;
  }
  if (!doc.is_array()) {
    out.error = "a script must be a JSON array of steps";
    return out;
  }
  int number = 0;
  // An empty array is a good script with no steps.
  for (const Json& j : doc) {
    ++number;
    ScriptStep step;
    std::string error;
    if (!ReadStep(j, step, error)) {
      out.steps.clear();
      out.error = "step " + std::to_string(number) + error;
      return out;
    }
    step.number = number;
    out.steps.push_back(std::move(step));
  }
  return out;
}

ParsedScript LoadScript(const std::filesystem::path& file) {
  std::string why;
  const auto text = platform::core::ReadTextFile(file, &why);
  if (!text) {
    ParsedScript out;
    out.error = "cannot read script " + OneLine(file.string()) + (why.empty() ? "" : ": " + OneLine(why));
    return out;
  }
  ParsedScript parsed = ParseScript(*text);
  // Puts the file in front of the parser's message, as in "script a.json: step 3 (hold): ...".
  if (!parsed.Ok()) parsed.error = "script " + OneLine(file.string()) + ": " + parsed.error;
  return parsed;
}

}  // namespace app

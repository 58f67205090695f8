/*
 * Sends one HTTP GET per lookup and turns the answer into cleaned country texts. GetIpGeoData
 * creates a handler whose constructor sends the request; the client's callback completes
 * response_, and the Await coroutine behind RequestGeoDataAsync takes the result from there, so
 * the answer may arrive before or after someone awaits it. Await stores a parsed answer in
 * geoData_, which the getters of handler and manager read. Until an Await has got that far the
 * getters see no answer, even if the response is already in.
 */
#include "frame/GeolocationManager.h"

#include <exception>
#include <map>
#include <utility>

#include "platform/core/Log.h"
#include "platform/json/Readers.h"

namespace game::frame {

namespace core = platform::core;
namespace log = platform::log;
namespace tasks = platform::tasks;

// ---- the answer

std::optional<GeolocationManager::GeoDataInternal> GeolocationManager::GeoDataInternal::Parse(std::string_view body,
                                                                                              std::string& error) {
  std::map<std::string, std::string> fields;
  const platform::json::Status status = platform::json::ReadStringFields(body, {"country", "countryCode"}, fields);
  if (!status) {
    error = status.Error().ToString();
    return std::nullopt;
  }
  GeoDataInternal answer;
  // A member missing from the map leaves its optional empty, which the manager's Country tells
  // apart from a text that is present but empty.
  if (auto it = fields.find("country"); it != fields.end()) answer.country = CleanText(it->second);
  if (auto it = fields.find("countryCode"); it != fields.end()) answer.countryCode = CleanText(it->second);
  return answer;
}

std::string GeolocationManager::CleanText(std::string_view text) {
  std::string out;
  // Counts code points, not bytes: 64 characters may take up to 256 bytes of output.
  std::size_t characters = 0;
  std::size_t i = 0;
  while (i < text.size() && characters < kMaxTextCharacters) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the sequence length; 0 marks a byte that cannot start a character, such
    // as a stray continuation byte.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    // The length check comes first, so the loop below does not read past the end when the text
    // stops in the middle of a character.
    bool whole = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) whole = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
    if (!whole) {  // a broken byte: dropped
      // Skips one byte rather than the announced length, so a good character behind a broken one
      // survives: E2 41 loses E2 and keeps "A".
      ++i;
      continue;
    }
    // Masks off the length bits of the lead byte, then adds six bits per continuation byte. For C3
    // A9 the mask is 1F, leaving 3, and 3 << 6 | 29 gives E9.
    std::uint32_t code = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    // A code that would fit a shorter form is refused: C0 AF decodes to 2F, which is below 80.
    const bool overlong =
        (length == 2 && code < 0x80) || (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {  // not UTF-8: dropped
      ++i;
      continue;
    }
    // Control characters are skipped whole and do not count toward the limit.
    const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
    if (!control) {
      out.append(text.substr(i, length));
      ++characters;
    }
    i += length;
  }
  return out;
}

// ---- one lookup

GeolocationManager::GeoDataHandler::GeoDataHandler(core::IHttpClient& client, const std::string& url) {
  if (url.empty()) {
    // Completing the response here sends the missing address through the same error path in Await
    // as a network failure.
    response_.TrySetResult(core::HttpResult::Network("no address is configured (IP_GEO_API_URL)"));
    return;
  }
  // The callback holds a copy of the completion source, which shares its state with response_, and
  // not the handler itself. An answer can therefore arrive after the handler has been replaced and
  // released.
  tasks::TaskCompletionSource<core::HttpResult> response = response_;
  client.Get(url, kTimeout, [response](core::HttpResult result) { response.TrySetResult(std::move(result)); });
}

tasks::Task<std::shared_ptr<const IGeoData>> GeolocationManager::GeoDataHandler::RequestGeoDataAsync() {
  // The shared pointer passed by value lives in the coroutine, so the handler outlasts the wait
  // even if GetIpGeoData replaces it meanwhile. The handler must be owned by a shared_ptr, as
  // GetIpGeoData makes it.
  return Await(shared_from_this());
}

tasks::Task<std::shared_ptr<const IGeoData>> GeolocationManager::GeoDataHandler::Await(
    std::shared_ptr<GeoDataHandler> self) {
  const core::HttpResult result = co_await self->response_.GetTask();
  std::string error;
  if (result.kind == core::HttpResult::Kind::Ok && result.status == 200) {
    if (std::optional<GeoDataInternal> answer = GeoDataInternal::Parse(result.body, error)) {
      self->geoData_ = std::make_shared<const GeoDataInternal>(std::move(*answer));
      co_return self->geoData_;
    }
    error = "the answer is not the expected JSON: " + error;
  } else if (result.kind == core::HttpResult::Kind::Ok || result.kind == core::HttpResult::Kind::HttpError) {
    error = result.statusText.empty() ? "HTTP status " + std::to_string(result.status) : result.statusText;
  } else {
    error = result.error;
  }
  log::Info("IP region lookup failed: {}", error);
  co_return self->geoData_;
}

std::optional<std::string> GeolocationManager::GeoDataHandler::CountryMember() const {
  if (!geoData_) return std::string(kNotAvailable);
  return geoData_->country;
}

std::optional<std::string> GeolocationManager::GeoDataHandler::CountryCodeMember() const {
  if (!geoData_) return std::string(kNotAvailable);
  return geoData_->countryCode;
}

std::string GeolocationManager::GeoDataHandler::Country() const { return CountryMember().value_or(""); }
std::string GeolocationManager::GeoDataHandler::CountryCode() const { return CountryCodeMember().value_or(""); }

// ---- the manager

namespace {

std::unique_ptr<core::IHttpClient> LookupClient() {
  core::HttpClient::Options options;
  options.maxBodyBytes = GeolocationManager::kMaxBodyBytes;
  options.plainHttpOnlyToLoopback = true;
  return std::make_unique<core::HttpClient>(options);
}

}  // namespace

GeolocationManager::GeolocationManager(std::string url) : GeolocationManager(std::move(url), LookupClient()) {}

GeolocationManager::GeolocationManager(std::string url, std::unique_ptr<core::IHttpClient> client)
    : url_(std::move(url)), client_(std::move(client)) {}

// The client goes first: a request still pending is answered "cancelled" while the handlers live.
GeolocationManager::~GeolocationManager() { client_.reset(); }

std::shared_ptr<IGeoDataAsyncHandler> GeolocationManager::GetIpGeoData() {
  // A new handler starts without an answer, so the getters lose the earlier country until the new
  // lookup has been awaited.
  geoData_ = std::make_shared<GeoDataHandler>(*client_, url_);
  return geoData_;
}

std::string GeolocationManager::Country() const {
  if (!geoData_) return kNotAvailable;
  return geoData_->CountryMember().value_or(kNotAvailable);
}

std::string GeolocationManager::CountryCode() const {
  if (!geoData_) return "";
  // The handler's "n/a" comes through here while a lookup has no answer; "" means that no lookup
  // was started or that the answer has no code.
  return geoData_->CountryCodeMember().value_or("");
}

}  // namespace game::frame

#pragma once
// The IP region lookup: the player's country from the device's public address, by one HTTP GET to an
// IP-geolocation service answering a JSON object with "country" and "countryCode" (other members are
// ignored). Its one user is the support e-mail (its "Region" line). Not the consent's region lookup.
//
// GetIpGeoData() starts a new lookup (a new GeoDataHandler, which sends its request at once), keeps it
// in place of the earlier one and returns it. The handler's RequestGeoDataAsync awaits the answer:
//   - 200 with a JSON object whose two members are texts (or absent, or null): the parsed answer,
//     kept for the rest of the process; each text is cut to 64 characters and control characters
//     are dropped;
//   - anything else (no network, a refused connection, another status, not JSON, a member of another
//     kind, a body over 16 KB, no complete answer within 20 s, an address that is not https, no
//     address configured): logged, and the handler's earlier answer (null after a first failure).
// Texts: the handler gives its answer's member, "n/a" while it has no answer; the manager gives
// CountryCode "" and Country "n/a" when there is no handler or the answer lacks the member.
//
// The address is the setting IP_GEO_API_URL (GeolocationSettings). It is empty by default: the lookup
// then fails at once and asks no outside service. The manager owns its HTTP client (certificate checks,
// its own deadline on a worker thread; plain http only to this machine, for tests). The answer's
// continuation runs on the main thread. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "frame/IGeoData.h"
#include "platform/core/Http.h"
#include "platform/tasks/TaskCompletionSource.h"

namespace game::frame {

class GeolocationManager : public IGeoData {
 public:
  static constexpr std::size_t kMaxBodyBytes = 16 * 1024;
  static constexpr std::chrono::milliseconds kTimeout{20'000};
  static constexpr std::size_t kMaxTextCharacters = 64;
  static constexpr const char* kNotAvailable = "n/a";

  // The answer record: "country" and "countryCode", each absent when the answer lacks it.
  struct GeoDataInternal final : IGeoData {
    std::optional<std::string> country;
    std::optional<std::string> countryCode;

    std::string Country() const override { return country.value_or(""); }
    std::string CountryCode() const override { return countryCode.value_or(""); }

    // Reads an answer body; nothing (and `error` says why) when it is not the expected JSON.
    static std::optional<GeoDataInternal> Parse(std::string_view body, std::string& error);
  };

  class GeoDataHandler final : public IGeoDataAsyncHandler,
                               public IGeoData,
                               public std::enable_shared_from_this<GeoDataHandler> {
   public:
    // Sends the request at once; an empty url fails at once.
    GeoDataHandler(platform::core::IHttpClient& client, const std::string& url);

    platform::tasks::Task<std::shared_ptr<const IGeoData>> RequestGeoDataAsync() override;
    // The answer's member ("" when the answer lacks it), "n/a" while there is no answer.
    std::string Country() const override;
    std::string CountryCode() const override;
    // The same, but nothing when the answer lacks the member.
    std::optional<std::string> CountryMember() const;
    std::optional<std::string> CountryCodeMember() const;

   private:
    static platform::tasks::Task<std::shared_ptr<const IGeoData>> Await(std::shared_ptr<GeoDataHandler> self);

    platform::tasks::TaskCompletionSource<platform::core::HttpResult> response_;
    std::shared_ptr<const GeoDataInternal> geoData_;
  };

  // With the game's HTTP client for the lookup (the limits above).
  explicit GeolocationManager(std::string url);
  // With the given client (tests).
  GeolocationManager(std::string url, std::unique_ptr<platform::core::IHttpClient> client);
  ~GeolocationManager() override;
  GeolocationManager(const GeolocationManager&) = delete;
  GeolocationManager& operator=(const GeolocationManager&) = delete;

  std::shared_ptr<IGeoDataAsyncHandler> GetIpGeoData();

  std::string Country() const override;
  std::string CountryCode() const override;

  // Cuts a text to kMaxTextCharacters characters (UTF-8) and drops control characters and broken bytes.
  static std::string CleanText(std::string_view text);

 private:
  std::string url_;
  std::unique_ptr<platform::core::IHttpClient> client_;
  std::shared_ptr<GeoDataHandler> geoData_;
};

}  // namespace game::frame

/*
 * Keeps HTTP responses in a list ordered by last use and drops them from the tail when their
 * bodies or their number exceed a limit. Find, FindFresh and Store look entries up through Use,
 * which moves a match to the front. Lifetime reads the response's headers to decide whether Store
 * keeps it and how long FindFresh may return it.
 */
#include "net/http_cache.h"

#include <algorithm>
#include <chrono>
#include <list>

#include "base/immortal.h"
#include "base/strings.h"

namespace rivelane {
namespace {

using Clock = std::chrono::steady_clock;

// 32 MiB, counting bodies only.
constexpr std::size_t kMaxTotalSize = 32 << 20;
// Bounds the entries whose bodies are small or empty, which the total size hardly notices.
constexpr std::size_t kMaxEntries = 1024;

struct Entry {
  std::string url;
  Shared<HttpResponse> response;
  // From this moment on FindFresh passes the entry over, while Find still returns it.
  Clock::time_point fresh_until;
};

struct CacheState {
  // Find, FindFresh and Store do not look at this; callers ask IsEnabled.
  bool enabled = false;
  std::list<Entry> entries;  // The most recently used comes first.
  // Remove subtracts the body's size as it is then, so a held body must keep its length.
  std::size_t total_size = 0;
};

CacheState& State() { return Immortal<CacheState>(); }

// Finding an entry counts as using it.
const Entry* Use(const std::string& url) {
  auto& entries = State().entries;
  const auto found = std::ranges::find(entries, url, &Entry::url);
  if (found == entries.end()) return nullptr;
  // Splicing relinks the node without copying it, so `found` stays valid.
  entries.splice(entries.begin(), entries, found);
  return &*found;
}

void Remove(std::list<Entry>::iterator entry) {
  State().total_size -= entry->response->body.size();
  State().entries.erase(entry);
}

// How long the server lets us use the answer without asking again; nothing if we may not keep it.
std::optional<std::chrono::seconds> Lifetime(const HttpResponse& response) {
  constexpr std::string_view kMaxAge = "max-age=";
  const std::string control = ToLower(response.Header("Cache-Control"));
  if (response.status != HttpResponse::kOk || Contains(control, "no-store")) return std::nullopt;

  std::chrono::seconds lifetime(0);
  // Zero still stores the answer, but it is never fresh and has to be validated first.
  if (Contains(control, "no-cache")) return lifetime;
  const auto seconds = [](std::string_view text) {
    return std::chrono::seconds(ParseNumber<std::uint32_t>(text).value_or(0));
  };
  for (std::string_view directive : Split(control, ",")) {
    directive = Trim(directive);
    if (directive.starts_with(kMaxAge)) lifetime = seconds(directive.substr(kMaxAge.size()));
  }
  // A max-age of 600 with an Age of 200 leaves 400 seconds. A negative result is stored as already
  // stale.
  return lifetime - seconds(response.Header("Age"));
}

}  // namespace

bool HttpCache::IsEnabled() { return State().enabled; }

void HttpCache::SetEnabled(bool enabled) { State().enabled = enabled; }

Shared<HttpResponse> HttpCache::Find(const std::string& url) {
  const Entry* entry = Use(url);
  return entry ? entry->response : nullptr;
}

Shared<HttpResponse> HttpCache::FindFresh(const std::string& url) {
  const Entry* entry = Use(url);
  return entry && Clock::now() < entry->fresh_until ? entry->response : nullptr;
}

void HttpCache::Store(const std::string& url, const Shared<HttpResponse>& response) {
  CacheState& state = State();
  // Use has just moved the old entry to the front. It goes even if the new answer may not be kept.
  if (Use(url)) Remove(state.entries.begin());
  const auto lifetime = Lifetime(*response);
  if (!lifetime || response->body.size() > kMaxTotalSize) return;

  state.entries.push_front({url, response, Clock::now() + *lifetime});
  state.total_size += response->body.size();
  // The new entry is at the front and fits by itself, so the loop stops before reaching it.
  while (state.total_size > kMaxTotalSize || state.entries.size() > kMaxEntries) {
    Remove(std::prev(state.entries.end()));
  }
}

HttpHeaders HttpCache::Validators(const HttpResponse& held) {
  HttpHeaders validators = {{"If-None-Match", held.Header("ETag")},
                            {"If-Modified-Since", held.Header("Last-Modified")}};
  std::erase_if(validators, [](const auto& header) { return header.second.empty(); });
  return validators;
}

}  // namespace rivelane

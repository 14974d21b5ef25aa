#include "foundation/crash/crash_report_sender.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <vector>

#include "base/settings.h"
#include "foundation/debug.h"

namespace rivelane {
namespace {

constexpr std::string_view kLoggerPath = "/logger/logger.php";
constexpr std::chrono::milliseconds kPause(100);

void Pause(const std::stop_token& quit) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any().wait_for(lock, quit, kPause, [] { return false; });
}

}  // namespace

std::string CrashReportSender::SERVER_URL() {
  std::string url = Settings::GetText("crash_logger");
  if (url.ends_with('/')) url.pop_back();
  return url.empty() ? url : url.append(kLoggerPath);
}

void CrashReportSender::Start() {
  if (SERVER_URL().empty() || m_bThreadworking.exchange(true)) return;
  if (loop_.joinable()) loop_.join();
  loop_ = std::jthread([this](const std::stop_token& quit) {
    if (!Guarded([&] { thSending(quit); })) m_bSending = m_bThreadworking = false;
  });
}

void CrashReportSender::thSending(const std::stop_token& quit) {
  for (; !quit.stop_requested(); Pause(quit)) {
    if (m_bSending || SendToServer()) continue;
    m_bThreadworking = false;
    // A record added just now may have seen the loop as running, and so not started another.
    if (!list_.GetFirst() || m_bThreadworking.exchange(true)) return;
  }
}

bool CrashReportSender::SendToServer() {
  const std::vector<CrashReportInfoList::Record> records = list_.GetAll();
  if (records.empty()) return false;
  // Asked after the records were taken, so that one still waiting for its screenshot never leaves.
  if (handling_) return true;

  CrashReportInfoList::Record record;
  {
    const std::scoped_lock lock(waits_mutex_);
    // Records that have left the list by another way, as the oldest past the limit.
    std::erase_if(waits_,
                  [&](const auto& wait) { return !std::ranges::count(records, wait.first); });
    const auto due = std::ranges::find_if(records, [&](const CrashReportInfoList::Record& each) {
      const auto wait = waits_.find(each);
      return wait == waits_.end() || wait->second.until <= now_;
    });
    if (due == records.end()) return true;
    record = *due;
  }

  // The form is made from a copy, since it reads and encodes the screenshot.
  CrashReportInfo copy = list_.Locked([&] { return *record; });
  auto form = copy.GetHttpParamList(list_.ReadScreenshot(copy.m_imgPath));
  list_.Locked([&] {
    record->m_occuredTime = copy.m_occuredTime;
    record->m_serverTime = copy.m_serverTime;
  });

  m_bSending = true;
  upload_ = Downloader::DownloadWebAsync(
      SERVER_URL(),
      [this, record](bool success, const Downloader::RequestSet& set, const std::any&) {
        OnSendResult(success, set.m_failure, record);
      },
      std::move(form), record);
  return true;
}

void CrashReportSender::OnSendResult(bool success, const std::string& failure,
                                     const CrashReportInfoList::Record& record) {
  if (success) {
    {
      const std::scoped_lock lock(waits_mutex_);
      waits_.erase(record);
    }
    list_.RemoveItem(record);
    list_.Save();
  } else {
    double delay = 0;
    {
      const std::scoped_lock lock(waits_mutex_);
      Wait& wait = waits_[record];
      delay = wait.delay = NextDelay(wait.delay);
      wait.until = now_ + delay;
    }
    Debug::LogWarning(
        Format("The crash logger did not take a record ({0}); it waits {1} s", failure, delay));
  }
  m_bSending = false;
}

}  // namespace rivelane
